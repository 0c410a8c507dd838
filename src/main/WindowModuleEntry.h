#pragma once

#include "main/CommandLine.h"
#include "main/GameFiles.h"
#include "platform/ILog.h"

namespace rr {

// The window front end lives in a module of its own beside the executable, so that a headless
// run never loads the window system, GL and sound libraries it would not use. The module
// exports this one function; it plays the game as RunDesktopGame does, taking over files.
using RunDesktopGameEntry = int (*)(const Options& options, GameFiles& files, ILog& log);

// The name the module exports the entry under.
inline constexpr const char* kRunDesktopGameSymbol = "RailringRunDesktopGame";

}  // namespace rr
