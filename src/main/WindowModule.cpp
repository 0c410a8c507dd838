#include "main/WindowModule.h"

#include <filesystem>
#include <system_error>

#include <dlfcn.h>

namespace rr {

WindowModule::OpenResult WindowModule::Open() {
    OpenResult result;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        result.error = "cannot find the game's own folder: " + ec.message();
        return result;
    }
    const std::string path = (self.parent_path() / kFileName).string();
    // Every symbol is bound at once, so a module that does not fit this executable fails here
    // with a message rather than in the middle of a game.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        result.error = why ? why : "cannot load " + path;
        return result;
    }
    void* entry = dlsym(handle, kRunDesktopGameSymbol);
    if (!entry) {
        result.error = path + " has no " + kRunDesktopGameSymbol;
        dlclose(handle);
        return result;
    }
    result.run = reinterpret_cast<RunDesktopGameEntry>(entry);
    return result;
}

}  // namespace rr
