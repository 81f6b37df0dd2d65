// Entry point of Tarnvale.
#include "panel/AppMain.h"

int main(int argc, char** argv) { return RunTarnvale(argc, argv); }
