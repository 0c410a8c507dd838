#pragma once

#include <memory>
#include <string>

#include "engine/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "main/CommandLine.h"
#include "main/HudPainter.h"
#include "platform/ILog.h"

namespace rr {

// The desktop window and what draws in it: the renderer with the game's looks and the fonts of
// the head-up display.
class WindowedDisplay {
  public:
    struct OpenResult {
        std::unique_ptr<WindowedDisplay> display;
        // False when no window could be opened; error then says why.
        bool opened = false;
        std::string error;
        // Set when the window opened but the drawing cannot start; the reason is printed.
        int exitCode = 0;
    };

    // Opens the window of the options' size and starts the renderer in it.
    static OpenResult Open(const Options& options, ILog& log);

    // The head-up display and then the scene, at the window's drawable size.
    void Draw(HudPainter& hud, SceneGraph& scene, Int2 size);

    std::unique_ptr<DesktopWindow> window;
    Renderer renderer;
    HudPainter::Fonts fonts;
};

}  // namespace rr
