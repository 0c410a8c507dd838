#pragma once

#include <cstdint>
#include <string>

#include "platform/NumberSeparators.h"

namespace rr {

// The short number format of gold and prices: three significant digits, truncated, with K, M
// or B for thousands, millions and billions ("1.23K"). It keeps the locale's separators,
// read once at start, so that every label shows numbers the same way.
class NumberFormatter {
  public:
    explicit NumberFormatter(NumberSeparators separators = {})
        : separators_(std::move(separators)) {}

    std::string FormatNumber(std::int64_t num) const { return FormatNumber(num, separators_); }
    static std::string FormatNumber(std::int64_t num, const NumberSeparators& separators);
    // A share in percent as the rules show it: "7%", rounded to a whole percent, or to a tenth
    // below 1 %, so that a small gain does not read as none; negative shares read as 0.
    std::string FormatPercent(float percent) const;
    // The same as a gain, as the upgrade buttons show it: "+7%".
    std::string FormatGain(float percent) const;

  private:
    NumberSeparators separators_;
};

}  // namespace rr
