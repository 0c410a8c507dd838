/*
 * Builds a playable level around a rectangular loop, in the serialized form that level assets
 * carry.
 */
#include "support/TestLevels.h"

#include "field/FieldSaveData.h"
#include "field/LevelStartData.h"
#include "level/RectangleLoop.h"

namespace rr {

// The border ring lies one cell outside the loop, so it fits the grid only if min is at least 1
// and max at most size - 2 on both axes.
LevelData MakeRectLevel(const std::string& id, int sizeX, int sizeY, Int2 min, Int2 max,
                        LevelZoneType zone, int waves, int enemiesPerCell) {
    const float cellSize = 1.0f;
    const Vec2 offset(0.5f * cellSize + cellSize * static_cast<float>((sizeX - 1) / 2),
                      0.5f * cellSize + cellSize * static_cast<float>((sizeY - 1) / 2));
    auto prop = std::make_shared<FieldProperty>(sizeX, sizeY, cellSize, Vec2(0.0f, 0.0f), offset);
    auto rails = RectangleLoop(min, max);
    // The cells round the loop are the first wave's border; their records carry the
    // wave's count, which the wave creation takes over the computed one.
    std::vector<BorderSaveData> borders;
    for (const auto& r : RectangleLoop({min.x - 1, min.y - 1}, {max.x + 1, max.y + 1}))
        borders.emplace_back(r.index, enemiesPerCell);
    FieldSaveData field(prop, CellsData({}, {}, rails, borders));
    LevelStartData start;
    start.startTrainCell = rails.front().index;
    for (const auto& r : rails)
        start.startWavePositions.push_back(r.index);
    // Both bounds are inclusive, so the loop and its interior are ignored: (2, 2) to (5, 4) gives
    // 4 x 3 = 12 cells.
    for (int x = min.x; x <= max.x; ++x)
        for (int y = min.y; y <= max.y; ++y)
            start.startIgnoreCells.push_back({x, y});
    LevelData level;
    level.levelId = id;
    level.saveFieldData = SerializeFieldSaveData(field);
    level.startBorderData = SerializeLevelStartData(start);
    level.levelZoneType = zone;
    for (int w = 0; w < waves; ++w) {
        level.waves.push_back(WaveData{1, enemiesPerCell});
        // The count grows linearly with the wave: 2 enemies per cell give 16, 32, 48.
        level.enemiesPerWave.push_back(enemiesPerCell * 8 * (w + 1));
    }
    return level;
}

}  // namespace rr
