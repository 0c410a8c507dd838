#pragma once

#include <cstdint>

namespace rr {

// The size the game's texts are drawn at: the layout's own, or larger for easier reading.
enum class TextSize : std::uint8_t { Normal, Large };

}  // namespace rr
