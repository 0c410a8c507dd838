#pragma once

#include <cstddef>

namespace rr {

// The sounds the game asks for by name; the platform decides how each one sounds.
enum class SoundKind {
    Shot,
    Hit,
    ZombieFall,
    Coin,
    Capture,
    WaveComplete,
    LevelComplete,
    ButtonPress,
    CannotBuy,
    // A bought upgrade, and the merge of two carriages into a stronger one.
    Purchase,
    Merge,
};

// How many kinds there are, for tables indexed by kind.
inline constexpr std::size_t kSoundKindCount = static_cast<std::size_t>(SoundKind::Merge) + 1;

}  // namespace rr
