/*
 * Turns a recipe into a complete level by building its field headless and reading the results
 * back. CheckRecipe first refuses numbers the later steps can't take. Generate then lays the rail
 * loop, loads the field and has FillStartData derive the start data from the built grid. Wave
 * creation follows, as it needs that start data, and leaves zombie counts in the border cells and
 * the wave table. Those counts go into the level, and LevelChecker passes judgement on the result
 * before it is returned.
 */
#include "LevelGenerator.h"

#include <algorithm>

#include <fmt/format.h>

#include "HeadlessField.h"
#include "LevelChecker.h"
#include "grid/DirectionHelper.h"
#include "level/RectangleLoop.h"

namespace rr {

namespace {

// A null cell counts as no enemy ground, so a lookup that finds no cell can be passed straight in.
bool Enemy(const GridCell* cell) {
    return cell && (cell->GetCellState() == CellState::Enemy ||
                    cell->GetCellState() == CellState::EnemyBorder);
}

// Keeps the order of first insertion; the linear search compares the new index with what the list
// already holds.
void AddOnce(std::vector<Int2>& list, Int2 index) {
    if (std::find(list.begin(), list.end(), index) == list.end())
        list.push_back(index);
}

// Returns the first rule broken, or nothing when the recipe can be built. The rules work together:
// a start rectangle needs two cells each way plus a free cell on both sides, so the smallest grid
// to pass them is 4 x 4, with the start from 1,1 to 2,2.
std::optional<AssetError> CheckRecipe(const std::string& file, const LevelRecipe& r) {
    auto fail = [&](const char* member, std::string expected) {
        return AssetError{file, member, std::move(expected)};
    };
    if (r.gridSize.x < 3 || r.gridSize.y < 3)
        return fail("grid", "expected a grid of at least 3 x 3 cells");
    if (r.startMax.x <= r.startMin.x || r.startMax.y <= r.startMin.y)
        return fail("startMax", "expected a corner above and right of startMin");
    if (r.startMin.x < 1 || r.startMin.y < 1 || r.startMax.x > r.gridSize.x - 2 ||
        r.startMax.y > r.gridSize.y - 2)
        return fail("startMin", "expected the start rectangle one cell inside the grid's edge");
    if (r.waves.empty())
        return fail("waves", "expected at least one wave");
    for (const WaveData& w : r.waves) {
        if (w.waveCellOffset < 1 || w.enemiesPerCell < 1)
            return fail("waves", "expected at least one ring and one zombie per cell a wave");
    }
    return std::nullopt;
}

// Every rail once for each of its sides that faces enemy ground, and every rail and
// territory cell next to the loop as cells no wave may take.
void FillStartData(LevelStartData& start, const GridData& grid,
                   const std::vector<RailSaveData>& rails, std::size_t trainRail) {
    for (const RailSaveData& rail : rails) {
        for (Direction d : kOrthogonalDirections) {
            // Deliberately without AddOnce: a corner rail with enemy ground on two sides goes in
            // twice.
            if (Enemy(grid.At(rail.index + DirectionHelper::GetDirection(d))))
                start.startWavePositions.push_back(rail.index);
        }
        AddOnce(start.startIgnoreCells, rail.index);
    }
    for (const RailSaveData& rail : rails) {
        // The 3 x 3 block takes in diagonal neighbours too. Blocks of adjacent rails overlap,
        // which is why the cells go through AddOnce.
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            for (std::int32_t dy = -1; dy <= 1; ++dy) {
                const Int2 n = rail.index + Int2(dx, dy);
                const GridCell* cell = grid.At(n);
                if (cell && cell->GetCellState() == CellState::Player)
                    AddOnce(start.startIgnoreCells, n);
            }
        }
    }
    start.startTrainCell = rails[trainRail].index;
}

}  // namespace

AssetResult<LevelData> LevelGenerator::Generate(const LevelRecipe& recipe) {
    const std::string file = recipe.levelId;
    if (auto bad = CheckRecipe(file, recipe))
        return *bad;

    const float half = 0.5f;
    // The halving is in whole numbers before the half is added, so a side of 10 cells gives 4.5
    // and a side of 11 gives 5.5.
    auto property = std::make_shared<FieldProperty>(
        recipe.gridSize.x, recipe.gridSize.y, 1.0f, Vec2(0.0f, 0.0f),
        Vec2(half + static_cast<float>((recipe.gridSize.x - 1) / 2),
             half + static_cast<float>((recipe.gridSize.y - 1) / 2)));
    const std::vector<RailSaveData> rails = RectangleLoop(recipe.startMin, recipe.startMax);
    auto field = std::make_shared<FieldSaveData>(property, CellsData({}, {}, rails, {}));

    LevelData level;
    level.levelId = recipe.levelId;
    level.levelZoneType = recipe.zone;
    level.waves = recipe.waves;

    // The start data is read from the built field; the wave creator reads it later.
    HeadlessField built;
    auto start = std::make_shared<LevelStartData>();
    built.Load(field, start);
    // The train starts halfway up the loop's first column, heading along the loop.
    FillStartData(*start, built.Grid(), rails,
                  static_cast<std::size_t>((recipe.startMax.y - recipe.startMin.y) / 2));
    // The play-field creation recorded every border cell with the count it held then,
    // which is none; without records the rings keep the counts they computed.
    std::vector<BorderSaveData> borders = field->cellsData.borders;
    field->cellsData.borders.clear();
    built.CreateWaves(level);
    for (BorderSaveData& b : borders)
        b.enemyCount = built.Grid().At(b.index)->enemyCount;

    // Walks the waves by number so that enemiesPerWave[w] belongs to waves[w]; a wave missing from
    // the table, or left with no zombies, ends the generation.
    for (std::size_t w = 0; w < level.waves.size(); ++w) {
        auto it = built.Table().find(static_cast<std::int32_t>(w));
        if (it == built.Table().end() || it->second.enemyLeft <= 0)
            return AssetError{file, fmt::format("waves[{}]", w),
                              fmt::format("expected wave {}'s rings to reach enemy ground; they "
                                          "lie beyond the grid's edge (grow the grid or take "
                                          "fewer rings)",
                                          w)};
        level.enemiesPerWave.push_back(it->second.enemyLeft);
    }
    // Serializes a fresh field from the same property and rails, since the borders of the built
    // one were cleared above.
    level.saveFieldData =
        SerializeFieldSaveData(FieldSaveData(property, CellsData({}, {}, rails, borders)));
    level.startBorderData = SerializeLevelStartData(*start);

    auto checked = LevelChecker::CheckLevel(file, level);
    if (!checked.ok())
        return checked.error();
    return level;
}

}  // namespace rr
