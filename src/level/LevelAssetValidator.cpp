/*
 * Turns the two texts of a level into parsed data or into the first error met, which names the
 * file, the member and what was expected. Validate goes from the field text to its grid size, the
 * loop, the start data and the waves, because later checks use the grid and rails that earlier
 * ones have passed. CheckLoop follows the rails by their links and then takes the direction of
 * travel from the order it walked. The zone type and the par times are not looked at here.
 */
#include "level/LevelAssetValidator.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "platform/DesignerRange.h"

namespace rr {

namespace {

std::string Cell(Int2 i) {
    return fmt::format("({}, {})", i.x, i.y);
}

// Leaves a border one cell wide: a 10 x 10 grid accepts 1 to 8 on both axes, and a 3 x 3 grid only
// (1, 1).
bool Inside(const FieldProperty& p, Int2 i) {
    return i.x >= 1 && i.y >= 1 && i.x <= p.gridSizeX - 2 && i.y <= p.gridSizeY - 2;
}

// Unlike Inside, accepts the edge cells, so 0 to 9 on a grid 10 wide.
bool OnGrid(const FieldProperty& p, Int2 i) {
    return i.x >= 0 && i.y >= 0 && i.x < p.gridSizeX && i.y < p.gridSizeY;
}

// An empty result means the value is in range. Integer counts and floats both widen to double
// without loss.
std::optional<AssetError> OutOfRange(const std::string& file, const std::string& member,
                                     double value, const DesignerRange& range) {
    if (range.Contains(value))
        return std::nullopt;
    return AssetError{file, member, range.Expected(value)};
}

// Sums the steps along both axes, so a diagonal neighbour gives 2 and the cell itself 0, and both
// are refused.
bool Adjacent(Int2 a, Int2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

}  // namespace

// Needs field.fieldProperty to be set, since it is dereferenced at once. The checks run from
// single rails to links to the whole loop, and the first failure is returned.
std::optional<std::string> LevelAssetValidator::CheckLoop(const FieldSaveData& field) {
    const auto& rails = field.cellsData.rails;
    const FieldProperty& prop = *field.fieldProperty;
    // The smallest loop of side-by-side cells is a 2 x 2 block. This also keeps rails[0] valid
    // below when the list is empty.
    if (rails.size() < 4)
        return fmt::format("the start loop has {} rails; a closed loop needs at least 4",
                           rails.size());

    // Links name cells, not list positions, so the walk needs this map from a cell to its rail's
    // index.
    std::unordered_map<Int2, std::size_t> byCell;
    for (std::size_t i = 0; i < rails.size(); ++i) {
        // emplace keeps the first entry and reports false when the cell is already taken.
        if (!byCell.emplace(rails[i].index, i).second)
            return fmt::format("the start loop has two rails on {}", Cell(rails[i].index));
        if (!Inside(prop, rails[i].index))
            return fmt::format(
                "the rail at {} lies on or beyond the grid's edge ({} x {}); rails must stay one "
                "cell inside",
                Cell(rails[i].index), prop.gridSizeX, prop.gridSizeY);
    }

    // Walk the loop by its next links, at most once round.
    std::size_t at = 0;
    std::vector<Int2> order;
    order.reserve(rails.size());
    std::unordered_set<Int2> seen;
    for (std::size_t step = 0; step < rails.size(); ++step) {
        const RailSaveData& r = rails[at];
        order.push_back(r.index);
        seen.insert(r.index);
        auto next = byCell.find(r.nextNeighborIndex);
        if (next == byCell.end())
            return fmt::format(
                "the start loop is not closed: the rail at {} names {} as next, which holds no "
                "rail",
                Cell(r.index), Cell(r.nextNeighborIndex));
        if (!Adjacent(r.index, r.nextNeighborIndex))
            return fmt::format(
                "the start loop is not closed: the rail at {} names {} as next, which is not "
                "beside it",
                Cell(r.index), Cell(r.nextNeighborIndex));
        // Since a rail names just one previous cell, two rails cannot both pass with the same
        // next. The walk can therefore come back only to its starting rail, never into the middle
        // of its own path.
        if (rails[next->second].prevNeighborIndex != r.index)
            return fmt::format(
                "the start loop is not closed: the rail at {} names {} as next, but that rail "
                "names {} as previous",
                Cell(r.index), Cell(r.nextNeighborIndex),
                Cell(rails[next->second].prevNeighborIndex));
        at = next->second;
        // Stopping on the first return leaves order shorter than rails when some rails belong to
        // another loop.
        if (at == 0)
            break;
    }
    // Two separate squares of 4 rails pass every link check, but the walk returns after 4 of 8 and
    // is refused here.
    if (at != 0 || order.size() != rails.size())
        return fmt::format(
            "the start loop is not closed: walking from {} returns after {} of its {} rails",
            Cell(rails[0].index), order.size(), rails.size());

    // Twice the signed area of the loop's cells in travel order: negative means the
    // loop turns clockwise seen from above, which puts the outside on the left.
    long long area2 = 0;
    // The cells (1, 1), (1, 2), (2, 2), (2, 1) go up, right and down; their terms 1, -2, -2 and 1
    // sum to -2, so this clockwise loop passes. Walked the other way they sum to 2.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Int2 a = order[i];
        // The modulo pairs the last cell with the first, which closes the polygon.
        const Int2 b = order[(i + 1) % order.size()];
        area2 += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    if (area2 >= 0)
        return std::string(
            "the start loop runs the wrong way round: its travel must have the outside on its left "
            "(clockwise seen from above)");
    return std::nullopt;
}

AssetResult<ValidatedLevel> LevelAssetValidator::Validate(const std::string& file,
                                                          const LevelData& level) {
    std::vector<std::string> warnings;
    // A parse can give both data and warnings; below, the first warning is enough to refuse the
    // asset.
    FieldSaveDataParse field =
        ParseFieldSaveData(level.saveFieldData, file + " saveFieldData", &warnings);
    if (!field.data)
        return AssetError{file, "saveFieldData", "expected a field text: " + field.error};
    if (!warnings.empty())
        return AssetError{file, "saveFieldData", "expected each cell once: " + warnings.front()};
    const FieldProperty& prop = *field.data->fieldProperty;
    const std::string propMember = "saveFieldData.fieldProperty";
    // Must come before the loop, ring and total checks, which all take their limits from these
    // sizes.
    if (prop.gridSizeX < 3 || prop.gridSizeY < 3 || prop.gridSizeX > kMaxGridSize ||
        prop.gridSizeY > kMaxGridSize)
        return AssetError{file, propMember,
                          fmt::format("expected a grid of 3 x 3 to {} x {} cells, not {} x {}",
                                      kMaxGridSize, kMaxGridSize, prop.gridSizeX, prop.gridSizeY)};
    // An exact comparison works because 1 has an exact float form; a near value such as 0.999 is
    // refused.
    if (prop.cellSize != 1.0f)
        return AssetError{file, propMember + ".CellSize",
                          "expected 1 (rails are laid one world unit apart)"};
    const DesignerRange place = DesignerRange::From(-kMaxPlace, kMaxPlace);
    for (const auto& [name, value] :
         {std::pair{"StartPose.x", prop.startPose.x}, std::pair{"StartPose.y", prop.startPose.y},
          std::pair{"offset.x", prop.offset.x}, std::pair{"offset.y", prop.offset.y}}) {
        if (auto bad = OutOfRange(file, propMember + "." + name, value, place))
            return *bad;
    }
    // Here a text means failure and an empty result means the loop is sound.
    if (auto loop = CheckLoop(*field.data))
        return AssetError{file, "saveFieldData", *loop};
    // The field text's own reading has put every cell on the grid.
    const CellsData& cells = field.data->cellsData;
    // The same 0 to 1000 range serves the border cells here and enemiesPerCell of the waves below.
    const DesignerRange perCell = DesignerRange::Whole(0, kMaxEnemiesPerCell);
    for (std::size_t i = 0; i < cells.borders.size(); ++i) {
        if (auto bad =
                OutOfRange(file, fmt::format("saveFieldData.CellsData.bordrs[{}].enemyCount", i),
                           cells.borders[i].enemyCount, perCell))
            return *bad;
    }

    // Parsed only now because its cells are measured against the checked grid and rails.
    LevelStartDataParse start =
        ParseLevelStartData(level.startBorderData, file + " startborderData");
    if (!start.data)
        return AssetError{file, "startborderData", "expected a start-data text: " + start.error};
    const std::vector<Int2>& ignored = start.data->startIgnoreCells;
    // Ignored cells may lie on the grid's edge, while the wave positions below may not: (0, 5) can
    // pass here but fails there.
    for (std::size_t i = 0; i < ignored.size(); ++i) {
        if (!OnGrid(prop, ignored[i]))
            return AssetError{file, fmt::format("startborderData.StartIgnoreCells[{}]", i),
                              fmt::format("expected a cell of the {} x {} grid, not {}",
                                          prop.gridSizeX, prop.gridSizeY, Cell(ignored[i]))};
    }
    for (Int2 c : start.data->startWavePositions) {
        if (!Inside(prop, c))
            return AssetError{
                file, "startborderData.StartWavePositions",
                fmt::format("expected cells one inside the grid's edge; {} is on or beyond it",
                            Cell(c))};
    }
    // The train has to start on a cell that holds a rail, so its cell is compared with each rail's
    // index.
    bool trainOnRail = false;
    for (const auto& r : field.data->cellsData.rails)
        trainOnRail = trainOnRail || r.index == start.data->startTrainCell;
    if (!trainOnRail)
        return AssetError{file, "startborderData.startTraincell",
                          fmt::format("expected a rail of the start loop; {} holds none",
                                      Cell(start.data->startTrainCell))};

    // The waves and the wave totals are bounded one list at a time; their lengths are not compared
    // with each other.
    if (level.waves.empty())
        return AssetError{file, "waves", "expected at least one wave"};
    if (level.enemiesPerWave.empty())
        return AssetError{file, "enemiesPerwaves", "expected at least one wave total"};
    if (level.waves.size() > kMaxWaves)
        return AssetError{
            file, "waves",
            fmt::format("expected at most {} waves, not {}", kMaxWaves, level.waves.size())};
    if (level.enemiesPerWave.size() > kMaxWaves)
        return AssetError{file, "enemiesPerwaves",
                          fmt::format("expected at most {} wave totals, not {}", kMaxWaves,
                                      level.enemiesPerWave.size())};
    // Rings past the grid's larger side hold no cell; growing them would only cost time.
    const DesignerRange rings =
        DesignerRange::Whole(1, static_cast<double>(std::max(prop.gridSizeX, prop.gridSizeY)));
    // On a 20 x 30 grid a wave may take 1 to 30 rings. Zero rings are refused, but zero enemies
    // per cell are allowed.
    for (std::size_t i = 0; i < level.waves.size(); ++i) {
        if (auto bad = OutOfRange(file, fmt::format("waves[{}].WaveCellOffset", i),
                                  level.waves[i].waveCellOffset, rings))
            return *bad;
        if (auto bad = OutOfRange(file, fmt::format("waves[{}].enemiesPerCell", i),
                                  level.waves[i].enemiesPerCell, perCell))
            return *bad;
    }
    // No wave holds more zombies than every cell of the grid at the most a cell holds.
    const DesignerRange totals = DesignerRange::Whole(
        0, static_cast<double>(prop.gridSizeX) * prop.gridSizeY * kMaxEnemiesPerCell);
    // The largest grid, 256 x 256, allows 65,536,000 zombies a wave; the product is taken in
    // double because its first factor is cast.
    for (std::size_t i = 0; i < level.enemiesPerWave.size(); ++i) {
        if (auto bad = OutOfRange(file, fmt::format("enemiesPerwaves[{}]", i),
                                  level.enemiesPerWave[i], totals))
            return *bad;
    }
    // Hands on the data parsed above, so a caller need not read the texts again.
    return ValidatedLevel{field.data, start.data};
}

}  // namespace rr
