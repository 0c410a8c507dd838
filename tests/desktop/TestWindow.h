#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/desktop/DesktopWindow.h"

namespace rr::test {

// A portrait window for the backend tests: offscreen unless the caller chose a video driver,
// unpaced so that tests run at full speed. Nullptr, with the reason in why, when this machine
// cannot make a GL ES 3.0 context.
inline std::unique_ptr<DesktopWindow> OpenTestWindow(std::string& why) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings;
    settings.title = "railring test";
    settings.frameCap = 0;
    DesktopWindow::OpenResult opened = DesktopWindow::Open(settings);
    why = opened.error;
    return std::move(opened.window);
}

}  // namespace rr::test
