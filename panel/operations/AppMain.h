// The program's start: builds the application object and runs the main window.
#pragma once

int RunTarnvale(int argc, char** argv);
