#pragma once

namespace rr {

// Where a text stands relative to its anchor point.
enum class HAlign { Left, Center, Right };
// Top: the anchor is the top of the first line; Middle: the middle of the whole block;
// Baseline: the first line's baseline.
enum class VAlign { Top, Middle, Baseline };

}  // namespace rr
