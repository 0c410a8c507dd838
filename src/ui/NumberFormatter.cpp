#include "ui/NumberFormatter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace rr {

namespace {

// The value with at most two decimals and no trailing zeros.
std::string Short(double value, const char* suffix, const NumberSeparators& separators) {
    std::string digits = fmt::format("{:.2f}", value);
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.')
        digits.pop_back();
    const std::size_t point = digits.find('.');
    if (point != std::string::npos)
        digits.replace(point, 1, separators.decimal);
    return digits + suffix;
}

// The whole number with its digits grouped in threes.
std::string Grouped(std::int64_t num, const NumberSeparators& separators) {
    // Unsigned, so that the most negative value has a magnitude too.
    const std::uint64_t magnitude =
        num < 0 ? ~static_cast<std::uint64_t>(num) + 1u : static_cast<std::uint64_t>(num);
    const std::string digits = fmt::format("{}", magnitude);
    std::string out = num < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separators.group;
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string NumberFormatter::FormatNumber(std::int64_t num, const NumberSeparators& separators) {
    if (num > 0) {
        const double exponent = std::max(0.0, std::log10(static_cast<double>(num)) - 2.0);
        std::int64_t step = 1;
        for (int i = static_cast<int>(exponent); i > 0; --i)
            step *= 10;
        num = num / step * step;
    }
    if (num >= 1'000'000'000)
        return Short(static_cast<double>(num) / 1e9, "B", separators);
    if (num >= 1'000'000)
        return Short(static_cast<double>(num) / 1e6, "M", separators);
    if (num >= 1000)
        return Short(static_cast<double>(num) / 1e3, "K", separators);
    return Grouped(num, separators);
}

std::string NumberFormatter::FormatPercent(float percent) const {
    const long tenths = std::lround(std::max(percent, 0.0f) * 10.0f);
    if (tenths >= 10 || tenths == 0)
        return fmt::format("{}%", (tenths + 5) / 10);
    return fmt::format("0{}{}%", separators_.decimal, tenths);
}

std::string NumberFormatter::FormatGain(float percent) const {
    // Written through the formatter: g++ 12 misreads "+" + std::string as an overlapping copy.
    return fmt::format("+{}", FormatPercent(percent));
}

}  // namespace rr
