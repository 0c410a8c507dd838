#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace rr {

// A cell index or a grid step: x along world x, y along world z.
struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Int2() = default;
    constexpr Int2(std::int32_t x, std::int32_t y) : x(x), y(y) {}

    // Length of the vector, as stored texts carry it.
    float magnitude() const {
        return std::sqrt(static_cast<float>(x) * static_cast<float>(x) +
                         static_cast<float>(y) * static_cast<float>(y));
    }

    constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
    constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
    constexpr Int2 operator-() const { return {-x, -y}; }
    constexpr Int2 operator*(std::int32_t k) const { return {x * k, y * k}; }
    constexpr bool operator==(const Int2&) const = default;
    // Ordering for ordered containers: by x, then y.
    constexpr bool operator<(Int2 o) const { return x < o.x || (x == o.x && y < o.y); }
};

struct Int2Hash {
    std::size_t operator()(Int2 v) const noexcept {
        return std::hash<std::uint64_t>{}(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) |
            static_cast<std::uint32_t>(v.y));
    }
};

}  // namespace rr

template <>
struct std::hash<rr::Int2> : rr::Int2Hash {};
