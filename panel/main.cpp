// Entry point of Tarnvale.
#include "editors/Install.h"
#include "panel/operations/AppMain.h"

int main(int argc, char** argv) {
    InstallEditors();
    return RunTarnvale(argc, argv);
}
