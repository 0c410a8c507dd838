#pragma once

#include <string>

namespace rr {

// The separators numbers are shown with, taken from the program's locale at start.
struct NumberSeparators {
    std::string decimal = ".";
    std::string group = ",";
};

}  // namespace rr
