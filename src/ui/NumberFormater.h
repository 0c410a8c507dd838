#pragma once

#include <cstdint>
#include <string>

#include "platform/NumberSeparators.h"

namespace rr {

// The short number format of gold and prices: three significant digits, truncated, with K, M
// or B for thousands, millions and billions ("1.23K"). It keeps the locale's separators,
// read once at start, so that every label shows numbers the same way.
class NumberFormater {
  public:
    explicit NumberFormater(NumberSeparators separators = {})
        : separators_(std::move(separators)) {}

    std::string FormatNumber(std::int64_t num) const { return FormatNumber(num, separators_); }
    static std::string FormatNumber(std::int64_t num, const NumberSeparators& separators);

  private:
    NumberSeparators separators_;
};

}  // namespace rr
