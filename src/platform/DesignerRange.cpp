#include "platform/DesignerRange.h"

#include <cmath>

#include <fmt/format.h>

namespace rr {

bool DesignerRange::Contains(double value) const {
    if (!std::isfinite(value) || value > max || value < min || (minExcluded && value == min))
        return false;
    return !whole || std::floor(value) == value;
}

std::string DesignerRange::Expected(double found) const {
    const char* kind = whole ? "a whole number" : "a number";
    // Designer numbers are floats or 32-bit integers: shown in their own precision, -1.2
    // reads as written rather than as the double nearest its float.
    const std::string value =
        std::isfinite(found) && std::floor(found) == found && std::fabs(found) < 1e15
            ? fmt::format("{}", static_cast<long long>(found))
            : fmt::format("{}", static_cast<float>(found));
    if (minExcluded)
        return fmt::format("expected {} above {} and at most {}, not {}", kind, min, max, value);
    return fmt::format("expected {} from {} to {}, not {}", kind, min, max, value);
}

}  // namespace rr
