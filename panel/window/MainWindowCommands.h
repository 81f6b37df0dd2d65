// What the main window raises and leaves to others to decide: the operations fill these in when
// they take the window on; one left empty does nothing.
#pragma once

#include <functional>

struct MainWindowCommands {
    std::function<void()> Unload; // the window closes: the program's exit
    std::function<void()> Detach; // the window goes: whoever watches its controls lets go first
    // Hot-area events. Press is MouseDown with the left button or DblClick; mouseButton is the
    // event's Button argument (1 left, 2 right, 4 middle); x and y in the hot area's own pixels.
    std::function<void(int button)> ButtonPress;
    std::function<void(int button, int x, int y)> ButtonMove;
    std::function<void(int button, int mouseButton)> ButtonRelease;
};
