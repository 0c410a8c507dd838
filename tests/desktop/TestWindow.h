#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/desktop/DesktopWindow.h"

namespace rr::test {

// A portrait window for the backend tests: offscreen whatever display the machine has,
// unpaced so that tests run at full speed. Nullptr, with the reason in why, when this machine
// cannot make a GL ES 3.0 context.
inline std::unique_ptr<DesktopWindow> OpenTestWindow(std::string& why) {
    // Always offscreen: a real X server would send focus and pointer events of the window's
    // mapping at a time of its own, into the middle of a test.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowSettings settings;
    settings.title = "railring test";
    settings.frameCap = 0;
    DesktopWindow::OpenResult opened = DesktopWindow::Open(settings);
    why = opened.error;
    return std::move(opened.window);
}

}  // namespace rr::test
