// What the link layer and the shared windows need of the main panel and the editors, which sit
// above them. The panel and the editors fill these in when they are created; an empty hook does nothing.
#pragma once

#include <functional>

struct PanelHooks {
    // Panel buttons and hot areas (message dialog, link failures).
    std::function<void()> StopButtonRepeatMode;
    std::function<void()> DisableQuarnArea;
    std::function<void()> EnableQuarnArea;
    // Ends pressed rows in the open memory preference, program preference or service window.
    std::function<void()> StopAllButtonDown;
    // Save and restore the enabled state of the panel's four timers.
    std::function<void()> SuspendMainTimers;
    std::function<void()> ResumeMainTimers;
    // Link failure reporting of the panel.
    std::function<void()> CommError;
    std::function<void()> CommError2;
    // The scanning picture CpicScanning shows image (1 to 15) of the scanning strip of display
    // pattern; repaintNow paints it at once, since the link's wait loops run no event loop.
    std::function<void(int pattern, int image, bool repaintNow)> ShowScanningImage;
};

// The one instance, filled in by the panel.
PanelHooks& Hooks();

// Calls a hook when it is set.
template <typename F, typename... Args> void CallHook(const F& hook, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}
