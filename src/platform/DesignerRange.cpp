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
    if (minExcluded)
        return fmt::format("expected {} above {} and at most {}, not {}", kind, min, max, found);
    return fmt::format("expected {} from {} to {}, not {}", kind, min, max, found);
}

}  // namespace rr
