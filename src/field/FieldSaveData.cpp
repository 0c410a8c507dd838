#include "field/FieldSaveData.h"

#include "field/StoredTextReading.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_set>

namespace rr {

namespace {

using stored_text::ReadList;
using stored_text::ReadValue;
using stored_text::RequireObject;

// Keeps the first record of every cell: the change operations only ever find the
// first, so a later one would linger with stale contents.
template <typename T, typename IndexOf>
void DropDuplicates(std::vector<T>& list, IndexOf indexOf, std::string_view source,
                    const char* name, std::vector<std::string>* warnings) {
    std::unordered_set<Int2> seen;
    std::vector<T> kept;
    kept.reserve(list.size());
    for (const auto& item : list) {
        const Int2 index = indexOf(item);
        if (seen.insert(index).second) {
            kept.push_back(item);
        } else if (warnings) {
            warnings->push_back(fmt::format("{}: duplicate {} record of cell ({}, {}) dropped",
                                            source, name, index.x, index.y));
        }
    }
    list = std::move(kept);
}

// The first index in the text that lies outside the text's own grid, if any.
std::string FindOutsideIndex(const FieldSaveData& data) {
    const FieldProperty& p = *data.fieldProperty;
    std::string found;
    auto check = [&](Int2 i, const char* what) {
        if (!found.empty())
            return;
        if (i.x < 0 || i.y < 0 || i.x >= p.GridsizeX || i.y >= p.GridsizeY)
            found = fmt::format("{} ({}, {}) lies outside the {}x{} grid", what, i.x, i.y,
                                p.GridsizeX, p.GridsizeY);
    };
    const auto& cells = data.CellsData;
    for (const auto& i : cells.fakes)
        check(i, "fakes cell");
    for (const auto& i : cells.pendings)
        check(i, "pendings cell");
    for (const auto& r : cells.rails) {
        check(r.index, "rails cell");
        check(r.NextNeighborIndex, "rails NextNeighborIndex");
        check(r.PrevNeighborIndex, "rails PrevNeighborIndex");
    }
    for (const auto& b : cells.bordrs)
        check(b.index, "bordrs cell");
    return found;
}

}  // namespace

void to_json(Json& j, const RailSaveData& v) {
    j = Json{{"index", v.index},
             {"NextNeighborIndex", v.NextNeighborIndex},
             {"PrevNeighborIndex", v.PrevNeighborIndex}};
}

void from_json(const Json& j, RailSaveData& v) {
    RequireObject(j, "a rails record");
    v.index = ReadValue(j, "index", Int2{});
    v.NextNeighborIndex = ReadValue(j, "NextNeighborIndex", Int2{});
    v.PrevNeighborIndex = ReadValue(j, "PrevNeighborIndex", Int2{});
}

void to_json(Json& j, const BorderSaveData& v) {
    j = Json{{"index", v.index}, {"enemyCount", v.enemyCount}};
}

void from_json(const Json& j, BorderSaveData& v) {
    RequireObject(j, "a bordrs record");
    v.index = ReadValue(j, "index", Int2{});
    v.enemyCount = ReadValue<std::int32_t>(j, "enemyCount", 0);
}

void to_json(Json& j, const CellsData& v) {
    j = Json{
        {"fakes", v.fakes}, {"pendings", v.pendings}, {"rails", v.rails}, {"bordrs", v.bordrs}};
}

void from_json(const Json& j, CellsData& v) {
    RequireObject(j, "CellsData");
    ReadList(j, "fakes", v.fakes);
    ReadList(j, "pendings", v.pendings);
    ReadList(j, "rails", v.rails);
    ReadList(j, "bordrs", v.bordrs);
}

void to_json(Json& j, const FieldProperty& v) {
    j = Json{{"GridsizeX", v.GridsizeX},
             {"GridsizeY", v.GridsizeY},
             {"CellSize", v.CellSize},
             {"StartPose", v.StartPose},
             {"offset", v.offset}};
}

void from_json(const Json& j, FieldProperty& v) {
    RequireObject(j, "fieldProperty");
    const FieldProperty defaults;
    v.GridsizeX = ReadValue<std::int32_t>(j, "GridsizeX", defaults.GridsizeX);
    v.GridsizeY = ReadValue<std::int32_t>(j, "GridsizeY", defaults.GridsizeY);
    v.CellSize = ReadValue<float>(j, "CellSize", defaults.CellSize);
    v.StartPose = ReadValue<Vec2>(j, "StartPose", defaults.StartPose);
    v.offset = ReadValue<Vec2>(j, "offset", defaults.offset);
}

void to_json(Json& j, const FieldSaveData& v) {
    j = Json{{"fieldProperty", v.fieldProperty ? *v.fieldProperty : FieldProperty{}},
             {"CellsData", v.CellsData}};
}

void from_json(const Json& j, FieldSaveData& v) {
    RequireObject(j, "the field");
    v.fieldProperty =
        std::make_shared<FieldProperty>(ReadValue(j, "fieldProperty", FieldProperty{}));
    v.CellsData = ReadValue(j, "CellsData", rr::CellsData{});
}

FieldSaveDataParse ParseFieldSaveData(std::string_view text, std::string_view source,
                                      std::vector<std::string>* warnings) {
    FieldSaveDataParse result;
    auto data = stored_text::Parse<FieldSaveData>(text, source, "field", result.error);
    if (!data)
        return result;
    auto& cells = data->CellsData;
    const auto self = [](Int2 i) { return i; };
    DropDuplicates(cells.fakes, self, source, "fakes", warnings);
    DropDuplicates(cells.pendings, self, source, "pendings", warnings);
    DropDuplicates(
        cells.rails, [](const RailSaveData& r) { return r.index; }, source, "rails", warnings);
    DropDuplicates(
        cells.bordrs, [](const BorderSaveData& b) { return b.index; }, source, "bordrs", warnings);
    if (auto outside = FindOutsideIndex(*data); !outside.empty()) {
        result.error = fmt::format("{}: the field text is not a valid field: {}", source, outside);
        return result;
    }
    result.data = std::move(data);
    return result;
}

std::string SerializeFieldSaveData(const FieldSaveData& data) {
    return Json(data).dump();
}

}  // namespace rr
