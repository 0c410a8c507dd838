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
    std::int32_t Range(std::int32_t a, std::int32_t b) {
        if (b <= a) return a;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
        const std::uint64_t r = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
        return static_cast<std::int32_t>(a + static_cast<std::int64_t>(r));
    }

    // A float in [a, b], both ends included.
    float Range(float a, float b) {
        const double u = static_cast<double>(engine_()) / 4294967295.0;
        return static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * u);
    }

    // A float in [0, 1], both ends included.
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

}  // namespace rr
