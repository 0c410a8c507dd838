/*
 * Pins down the exact strings that NumberFormatter makes of counts and percentages. Two tests walk
 * tables of input and expected text and print the input when a row fails; the last one swaps the
 * separators.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ui/NumberFormatter.h"

namespace rr {
namespace {

TEST(NumberFormatter, ShortFormatKeepsThreeSignificantDigitsTruncated) {
    struct Case {
        std::int64_t num;
        const char* shown;
    };
    // Digits past the third are cut, not rounded: 1999 gives 1.99K. Trailing zeros after the point
    // go too, so 1005 is 1K. B is the largest unit, so 1234567890123 keeps its digits 123 and
    // fills up with a zero: 1230B.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {100, "100"},
        {999, "999"},
        {1000, "1K"},
        {1005, "1K"},
        {1234, "1.23K"},
        {1999, "1.99K"},
        {12345, "12.3K"},
        {123456, "123K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1234567, "1.23M"},
        {999999999, "999M"},
        {std::numeric_limits<std::int32_t>::max(), "2.14B"},
        {1234567890123, "1230B"},
        {std::numeric_limits<std::int64_t>::max(), "9220000000B"},
        // Negatives keep every digit and show their groups.
        {-5, "-5"},
        {-5000, "-5,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    const NumberFormatter formatter;
    for (const Case& c : cases)
        EXPECT_EQ(formatter.FormatNumber(c.num), c.shown) << c.num;
}

TEST(NumberFormatter, GainsRoundToWholePercentsAndToTenthsBelowOne) {
    struct Case {
        float percent;
        const char* shown;
    };
    // The choice between tenths and wholes has to allow for rounding up: 0.96 would be 1.0 in
    // tenths and shows as +1%. A loss is shown as +0%.
    const Case cases[] = {{6.6667f, "+7%"}, {10.0f, "+10%"}, {6.4f, "+6%"},
                          {9.96f, "+10%"},  {0.96f, "+1%"},  {0.4f, "+0.4%"},
                          {0.04f, "+0%"},   {-3.0f, "+0%"},  {250.0f, "+250%"}};
    const NumberFormatter formatter;
    for (const Case& c : cases)
        EXPECT_EQ(formatter.FormatGain(c.percent), c.shown) << c.percent;
    EXPECT_EQ(NumberFormatter(NumberSeparators{",", "."}).FormatPercent(0.4f), "0,4%");
}

TEST(NumberFormatter, UsesTheLocaleSeparators) {
    // The first separator marks decimals, the second groups digits.
    const NumberFormatter formatter(NumberSeparators{",", "."});
    EXPECT_EQ(formatter.FormatNumber(1234), "1,23K");
    EXPECT_EQ(formatter.FormatNumber(2000), "2K");
    EXPECT_EQ(formatter.FormatNumber(-5000), "-5.000");
}

}  // namespace
}  // namespace rr
