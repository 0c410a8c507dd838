#pragma once

#include <string>

namespace rr {

// The values a designer number may take, so that data the game cannot play (hit points
// below 1, a negative speed, a ring count past the grid) stops the start with a line that
// says what was expected, instead of misbehaving in play.
struct DesignerRange {
    double min = 0.0;
    double max = 0.0;
    // When set, min itself is outside: "above 0" rather than "0 or more".
    bool minExcluded = false;
    // Whole numbers only.
    bool whole = false;

    static DesignerRange Above(double min, double max) { return {min, max, true, false}; }
    static DesignerRange From(double min, double max) { return {min, max, false, false}; }
    static DesignerRange Whole(double min, double max) { return {min, max, false, true}; }

    // False for values outside, not finite, or with a fraction where a whole number is asked.
    bool Contains(double value) const;
    // What the range asks for, as it follows "expected" in an error line, with the value
    // that was found: "a number above 0 and at most 1000000, not -1".
    std::string Expected(double found) const;
};

}  // namespace rr
