/*
 * Checks how raw 32-bit draws become numbers in a range, and that a seed fixes the sequence. The
 * mappings are static functions fed with chosen draws, so the edges are hit exactly instead of by
 * luck. Seeded generators then confirm the same limits over ordinary draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Random.h"

namespace rr {
namespace {

constexpr std::uint32_t kMaxDraw = std::numeric_limits<std::uint32_t>::max();

TEST(RandomTest, IntegerMappingCoversTheRangeWithoutItsUpperBound) {
    struct Case {
        std::uint32_t draw;
        std::int32_t a, b, expected;
    };
    // The draw is scaled over the width, not taken modulo it: 0x40000000 is a quarter of the
    // 32-bit range, a quarter of the width 4 is 1, and 3 + 1 gives 4, where a modulo would give 3.
    // The last two rows have a width of 2^32 - 1, too large for a signed 32-bit value.
    const Case cases[] = {
        {0, 3, 7, 3},
        {kMaxDraw, 3, 7, 6},  // the largest draw stays below b
        {0x40000000u, 3, 7, 4},
        {0x80000000u, -2, 2, 0},
        {kMaxDraw, 5, 5, 5},  // empty range gives a
        {kMaxDraw, 9, 2, 9},  // reversed range gives a
        {0, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::min()},
        {kMaxDraw, std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max() - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Random::MapInt(c.draw, c.a, c.b), c.expected)
            << c.draw << " in [" << c.a << ", " << c.b << ")";
    }

    Random random(11);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, -4), 4);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        const std::int32_t v = random.Range(10, 13);
        // These two stop the test before v - 10 could index outside the three counters.
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 13);
        ++seen[static_cast<std::size_t>(v - 10)];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
}

TEST(RandomTest, FloatMappingReachesBothEnds) {
    struct Case {
        std::uint32_t draw;
        float a, b, expected;
    };
    // Unlike the integer mapping, a reversed range does not collapse to a: from 2 to -2 the
    // largest draw gives -2.
    const Case cases[] = {
        {0, -1.5f, 2.5f, -1.5f},         {kMaxDraw, -1.5f, 2.5f, 2.5f},
        {0x80000000u, 0.0f, 1.0f, 0.5f}, {kMaxDraw, 0.3f, 0.3f, 0.3f},
        {0, 2.0f, -2.0f, 2.0f},          {kMaxDraw, 2.0f, -2.0f, -2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Random::MapFloat(c.draw, c.a, c.b), c.expected)
            << c.draw << " in [" << c.a << ", " << c.b << "]";
    }
    // Exactly the ends, not merely near them.
    EXPECT_EQ(Random::MapFloat(0, 0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random::MapFloat(kMaxDraw, 0.1f, 0.7f), 0.7f);

    Random random(3);
    for (int i = 0; i < 200; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random a(1234), b(1234), other(1235);
    std::vector<float> first, second, third;
    for (int i = 0; i < 50; ++i) {
        first.push_back(static_cast<float>(a.Range(0, 1000)) + a.Range(0.0f, 1.0f));
        second.push_back(static_cast<float>(b.Range(0, 1000)) + b.Range(0.0f, 1.0f));
        third.push_back(static_cast<float>(other.Range(0, 1000)) + other.Range(0.0f, 1.0f));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);

    a.Seed(1234);
    EXPECT_EQ(static_cast<float>(a.Range(0, 1000)) + a.Range(0.0f, 1.0f), first[0]);
    // The standard engine's first output for the default seed is fixed by the language.
    Random fixed;
    // A width of 2^30 is a quarter of the draw's range, so both sides come to 3499211612 / 4 =
    // 874802903.
    EXPECT_EQ(Random::MapInt(3499211612u, 0, 1 << 30), fixed.Range(0, 1 << 30));
}

}  // namespace
}  // namespace rr
