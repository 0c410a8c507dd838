#include "level/LevelAssetValidator.h"

#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

namespace rr {

namespace {

std::string Cell(Int2 i) {
    return fmt::format("({}, {})", i.x, i.y);
}

bool Inside(const FieldProperty& p, Int2 i) {
    return i.x >= 1 && i.y >= 1 && i.x <= p.GridsizeX - 2 && i.y <= p.GridsizeY - 2;
}

bool Adjacent(Int2 a, Int2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

}  // namespace

std::optional<std::string> LevelAssetValidator::CheckLoop(const FieldSaveData& field) {
    const auto& rails = field.CellsData.rails;
    const FieldProperty& prop = *field.fieldProperty;
    if (rails.size() < 4)
        return fmt::format("the start loop has {} rails; a closed loop needs at least 4",
                           rails.size());

    std::unordered_map<Int2, std::size_t> byCell;
    for (std::size_t i = 0; i < rails.size(); ++i) {
        if (!byCell.emplace(rails[i].index, i).second)
            return fmt::format("the start loop has two rails on {}", Cell(rails[i].index));
        if (!Inside(prop, rails[i].index))
            return fmt::format(
                "the rail at {} lies on or beyond the grid's edge ({} x {}); rails must stay one "
                "cell inside",
                Cell(rails[i].index), prop.GridsizeX, prop.GridsizeY);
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
        auto next = byCell.find(r.NextNeighborIndex);
        if (next == byCell.end())
            return fmt::format(
                "the start loop is not closed: the rail at {} names {} as next, which holds no "
                "rail",
                Cell(r.index), Cell(r.NextNeighborIndex));
        if (!Adjacent(r.index, r.NextNeighborIndex))
            return fmt::format(
                "the start loop is not closed: the rail at {} names {} as next, which is not "
                "beside it",
                Cell(r.index), Cell(r.NextNeighborIndex));
        if (rails[next->second].PrevNeighborIndex != r.index)
            return fmt::format(
                "the start loop is not closed: the rail at {} names {} as next, but that rail "
                "names {} as previous",
                Cell(r.index), Cell(r.NextNeighborIndex),
                Cell(rails[next->second].PrevNeighborIndex));
        at = next->second;
        if (at == 0)
            break;
    }
    if (at != 0 || order.size() != rails.size())
        return fmt::format(
            "the start loop is not closed: walking from {} returns after {} of its {} rails",
            Cell(rails[0].index), order.size(), rails.size());

    // Twice the signed area of the loop's cells in travel order: negative means the
    // loop turns clockwise seen from above, which puts the outside on the left.
    long long area2 = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Int2 a = order[i];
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
    FieldSaveDataParse field =
        ParseFieldSaveData(level.saveFieldData, file + " saveFieldData", &warnings);
    if (!field.data)
        return AssetError{file, "saveFieldData", "expected a field text: " + field.error};
    if (!warnings.empty())
        return AssetError{file, "saveFieldData", "expected each cell once: " + warnings.front()};
    const FieldProperty& prop = *field.data->fieldProperty;
    if (prop.GridsizeX < 3 || prop.GridsizeY < 3)
        return AssetError{file, "saveFieldData.fieldProperty",
                          "expected a grid of at least 3 x 3 cells"};
    if (prop.CellSize != 1.0f)
        return AssetError{file, "saveFieldData.fieldProperty.CellSize",
                          "expected 1 (rails are laid one world unit apart)"};
    if (auto loop = CheckLoop(*field.data))
        return AssetError{file, "saveFieldData", *loop};

    LevelStartDataParse start =
        ParseLevelStartData(level.startborderData, file + " startborderData");
    if (!start.data)
        return AssetError{file, "startborderData", "expected a start-data text: " + start.error};
    for (Int2 c : start.data->StartWavePositions) {
        if (!Inside(prop, c))
            return AssetError{
                file, "startborderData.StartWavePositions",
                fmt::format("expected cells one inside the grid's edge; {} is on or beyond it",
                            Cell(c))};
    }
    bool trainOnRail = false;
    for (const auto& r : field.data->CellsData.rails)
        trainOnRail = trainOnRail || r.index == start.data->startTraincell;
    if (!trainOnRail)
        return AssetError{file, "startborderData.startTraincell",
                          fmt::format("expected a rail of the start loop; {} holds none",
                                      Cell(start.data->startTraincell))};

    if (level.waves.empty())
        return AssetError{file, "waves", "expected at least one wave"};
    if (level.enemiesPerwaves.empty())
        return AssetError{file, "enemiesPerwaves", "expected at least one wave total"};
    for (std::size_t i = 0; i < level.waves.size(); ++i) {
        if (level.waves[i].WaveCellOffset < 1)
            return AssetError{file, fmt::format("waves[{}].WaveCellOffset", i),
                              "expected at least 1 ring"};
        if (level.waves[i].enemiesPerCell < 0)
            return AssetError{file, fmt::format("waves[{}].enemiesPerCell", i),
                              "expected 0 or more"};
    }
    for (std::size_t i = 0; i < level.enemiesPerwaves.size(); ++i) {
        if (level.enemiesPerwaves[i] < 0)
            return AssetError{file, fmt::format("enemiesPerwaves[{}]", i), "expected 0 or more"};
    }
    return ValidatedLevel{field.data, start.data};
}

}  // namespace rr
