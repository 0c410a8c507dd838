#pragma once

#include <string>

#include "main/WindowModuleEntry.h"

namespace rr {

// The window front end's module, loaded beside the executable when a window is wanted.
class WindowModule {
  public:
    struct OpenResult {
        RunDesktopGameEntry run = nullptr;
        // Why the module could not be loaded, with the path it was looked for at.
        std::string error;
    };

    // The module's file name; it is looked for in the executable's own folder.
    static constexpr const char* kFileName = "railring-window.so";

    // Loads the module and finds its entry. The module stays loaded until the process ends:
    // the game it runs may leave objects whose code lives in it until the very end.
    static OpenResult Open();
};

}  // namespace rr
