/*
 * Shortens a snapshot version to its eight date digits for display.
 */
#include "ui/GameCredits.h"

#include <cctype>

namespace rr {

std::string GameCredits::ShortVersion(const std::string& version) {
    const std::string mark = "~git";
    const std::size_t at = version.find(mark);
    // Without the mark this unsigned sum wraps harmlessly, as the npos test returns before it is
    // used.
    const std::size_t date = at + mark.size();
    if (at == std::string::npos || version.size() < date + 8)
        return version;
    for (std::size_t i = date; i < date + 8; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(version[i])))
            return version;
    }
    return "git " + version.substr(date, 8);
}

}  // namespace rr
