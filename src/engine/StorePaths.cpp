#include "engine/StorePaths.h"

#include <cstdlib>

namespace rr {

std::filesystem::path StorePaths::DefaultSavePath() {
    return DefaultSavePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path StorePaths::DefaultSavePath(const char* xdgDataHome, const char* home) {
    const std::filesystem::path tail = std::filesystem::path("railring") / "save.db";
    if (xdgDataHome != nullptr && *xdgDataHome != '\0') {
        const std::filesystem::path base(xdgDataHome);
        if (base.is_absolute())
            return base / tail;
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / tail;
    }
    return tail;
}

}  // namespace rr
