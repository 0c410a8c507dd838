#pragma once

#include <string>

#include "main/CommandLine.h"
#include "main/GameFiles.h"
#include "platform/ILog.h"

namespace rr {

// What a windowed run ended with.
struct WindowedRunResult {
    // False when no window could be opened; the game has not started then.
    bool opened = false;
    // Why the window could not be opened.
    std::string error;
    int exitCode = 0;
};

// Builds the game in a desktop window and runs it on real frame time, drawing the scene and
// the head-up display every frame, until the player closes the window or the frame or level
// limit is reached; then the game hears that it is quitting (it saves) and the window closes.
// files are left untouched when the window cannot be opened, so the caller may try another way.
WindowedRunResult RunWindowedGame(const Options& options, GameFiles& files, ILog& log);

// The game as `make play` starts it: in a window where there is a display; where there is none
// (no DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER, or the window does not open) it says so in
// one line and runs the same game offscreen, playing by itself for a while, printing its
// progress and writing a screenshot of its last frame. Returns the process exit code.
int RunDesktopGame(Options options, GameFiles files, ILog& log);

}  // namespace rr
