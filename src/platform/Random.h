#pragma once

#include <cstdint>
#include <random>

namespace rr {

// The one random generator of the game, seedable so a run can be repeated.
// The sequence depends only on the seed (mt19937 and our own mapping), never on
// the standard library's distributions, so it is the same with every compiler.
class Random {
  public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // An integer in [a, b); an empty range gives a.
    std::int32_t Range(std::int32_t a, std::int32_t b) { return MapInt(Next(), a, b); }

    // A float in [a, b], both ends included.
    float Range(float a, float b) { return MapFloat(Next(), a, b); }

    // A float in [0, 1], both ends included.
    float Value() { return Range(0.0f, 1.0f); }

    // How one raw 32-bit draw becomes an integer in [a, b): the draw scaled to the
    // span, so every value of the span is reached and none beyond it.
    static std::int32_t MapInt(std::uint32_t draw, std::int32_t a, std::int32_t b) {
        if (b <= a)
            return a;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
        const std::uint64_t r = (static_cast<std::uint64_t>(draw) * span) >> 32;
        return static_cast<std::int32_t>(a + static_cast<std::int64_t>(r));
    }

    // How one raw draw becomes a float in [a, b]: draw 0 gives a, the largest draw gives b.
    static float MapFloat(std::uint32_t draw, float a, float b) {
        const double u = static_cast<double>(draw) / 4294967295.0;
        return static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * u);
    }

  private:
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

    std::mt19937 engine_;
};

}  // namespace rr
