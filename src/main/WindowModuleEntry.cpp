#include "main/WindowModuleEntry.h"

#include <utility>

#include "main/WindowedGame.h"

// Unmangled, so that the executable can find it by name.
extern "C" int RailringRunDesktopGame(const rr::Options& options, rr::GameFiles& files,
                                      rr::ILog& log) {
    return rr::RunDesktopGame(options, std::move(files), log);
}

namespace rr {
namespace {

// The module's entry must keep the type the executable calls it through.
[[maybe_unused]] constexpr RunDesktopGameEntry kEntryChecked = &RailringRunDesktopGame;

}  // namespace
}  // namespace rr
