#pragma once

#include <optional>
#include <string>

#include "balance/BalanceData.h"
#include "level/LevelData.h"
#include "platform/AssetError.h"

namespace rr {

// Checks that a balance lets a level be played through when it is played first: every
// level starts with no gold, one carriage of level 0 and every upgrade at 0, and the first
// has nothing before it. Each refusal is one line naming the balance member to change.
//
// A balance is refused when no zombie of the level pays any gold (nothing could ever be
// bought), when even every zombie of the level together does not pay for the first added
// carriage, or when the train at its starting speed does not move in a frame (its parameter,
// a 32-bit float, stays where it is at the end of a rail), so it never reaches the cells
// beyond the reach of its one cannon.
class BalanceChecker {
  public:
    // The frame the check moves the train by: the game's target frame rate.
    static constexpr float kFrameTime = 1.0f / 60.0f;

    static std::optional<AssetError> Check(const std::string& balanceFile,
                                           const BalanceData& balance, const std::string& levelFile,
                                           const LevelData& level);
};

}  // namespace rr
