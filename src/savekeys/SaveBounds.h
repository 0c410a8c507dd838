#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace rr {

// What a stored number may be for the game to play it. A value outside is corrupt
// like a text that does not parse: one error line naming the key and the member, a
// copy kept aside, the slot treated as absent. docs/assets.md lists the same bounds.
struct SaveBounds {
    // "Level" counts levels played, past the end of the list too; "Wave" is the wave
    // within the level. Both stay far below where level * waves would overflow.
    static constexpr std::int32_t kMaxLevel = 100000;
    static constexpr std::int32_t kMaxWave = 1000;
    // "Tutor" is 1 once the tutorial was done.
    static constexpr std::int32_t kMaxTutor = 1;
    // The speed and damage upgrades stop at 40. Adding and merging have no limit of their own:
    // their level counts purchases, and their price saturates at the largest gold amount (the
    // formula in floats stays below 2.2e20 for every level, far inside float's range), so
    // every level a 32-bit counter holds is one the game can write and price.
    static constexpr std::int32_t kMaxSpeedDamageLevel = 40;
    static constexpr std::int32_t kMaxCarriageUpgradeLevel =
        std::numeric_limits<std::int32_t>::max();
    // The head's parameter on its rail is below 1 after every move, but a save of an older
    // build kept the rails a fast train still had to pass in it. Up to 2^24 every whole
    // number is a float, so each rail passed takes exactly 1 off and the head arrives.
    static constexpr float kMaxTrainT = 16777216.0f;
    // Merging stops at this carriage level, and the train never grows past this count.
    static constexpr std::int32_t kMaxCarriageLevel = 14;
    static constexpr std::size_t kMaxCarriages = 12;
    // Zombies a border cell still holds, and zombies on the field at once (twice the
    // hundred the enemy controller ever puts in play).
    static constexpr std::int32_t kMaxBorderEnemies = 10000;
    static constexpr std::size_t kMaxEnemiesInField = 200;
    // Cells along each side of the grid, and the side of one cell in world units.
    static constexpr std::int32_t kMaxGridSize = 256;
    static constexpr float kMinCellSize = 0.01f;
    static constexpr float kMaxCellSize = 100.0f;
    // "Records" holds one record per level of the list, which holds at most a thousand. A
    // time is above 0 and at most a thousand hours of game time: no level lasts that long, and
    // the bound keeps out what would not print or sort as a time.
    static constexpr std::size_t kMaxRecordLevels = 1000;
    static constexpr double kMaxRecordSeconds = 3600.0 * 1000.0;
    // The shortest best time: the smallest number above 0 a double holds, so that 0 is out.
    static constexpr double kMinRecordSeconds = std::numeric_limits<double>::denorm_min();
    static constexpr std::int32_t kMaxStars = 3;
};

}  // namespace rr
