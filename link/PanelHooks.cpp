// The single set of panel hooks.
#include "link/PanelHooks.h"

PanelHooks& Hooks() {
    static PanelHooks hooks;
    return hooks;
}
