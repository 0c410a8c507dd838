#include "field/FieldSaveData.h"

#include "field/StoredTextReading.h"
#include "platform/JsonRules.h"
#include "platform/JsonWriter.h"
#include "savekeys/SaveBounds.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace rr {

namespace {

// The lists of a text, written back into a record's own members.
template <typename T>
void ReadListInto(const Json& j, const char* name, std::vector<T>& out, std::size_t maxCount) {
    out = ReadList<T>(j, name, maxCount);
}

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

// The members and their order are those of the to_json functions below, which stay for the
// records built as trees (level texts and tests).
void WriteCells(JsonWriter& w, const std::vector<Int2>& cells) {
    w.BeginArray();
    for (const Int2& cell : cells)
        w.Cell(cell);
    w.EndArray();
}

void WriteField(JsonWriter& w, const FieldSaveData& v) {
    static const FieldProperty kNoProperty;
    const FieldProperty& p = v.fieldProperty ? *v.fieldProperty : kNoProperty;
    w.BeginObject();
    w.Key("fieldProperty").BeginObject();
    w.Key("GridsizeX").Int(p.GridsizeX);
    w.Key("GridsizeY").Int(p.GridsizeY);
    w.Key("CellSize").Number(p.CellSize);
    w.Key("StartPose").Vector(p.StartPose);
    w.Key("offset").Vector(p.offset);
    w.EndObject();
    const CellsData& cells = v.CellsData;
    w.Key("CellsData").BeginObject();
    w.Key("fakes");
    WriteCells(w, cells.fakes);
    w.Key("pendings");
    WriteCells(w, cells.pendings);
    w.Key("rails").BeginArray();
    for (const RailSaveData& r : cells.rails) {
        w.BeginObject();
        w.Key("index").Cell(r.index);
        w.Key("NextNeighborIndex").Cell(r.NextNeighborIndex);
        w.Key("PrevNeighborIndex").Cell(r.PrevNeighborIndex);
        w.EndObject();
    }
    w.EndArray();
    w.Key("bordrs").BeginArray();
    for (const BorderSaveData& b : cells.bordrs) {
        w.BeginObject();
        w.Key("index").Cell(b.index);
        w.Key("enemyCount").Int(b.enemyCount);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    w.EndObject();
}

std::string CellText(Int2 i) {
    return fmt::format("({}, {})", i.x, i.y);
}

}  // namespace

std::string FindOutOfBounds(const FieldSaveData& data) {
    const FieldProperty& p = *data.fieldProperty;
    auto outside = [](const std::string& member, auto value, auto min, auto max) {
        return fmt::format("member \"{}\" is {}, expected {} to {}", member, value, min, max);
    };
    // A grid is allocated cell by cell, so its size is checked before anything is built.
    if (p.GridsizeX < 1 || p.GridsizeX > SaveBounds::kMaxGridSize)
        return outside("fieldProperty.GridsizeX", p.GridsizeX, 1, SaveBounds::kMaxGridSize);
    if (p.GridsizeY < 1 || p.GridsizeY > SaveBounds::kMaxGridSize)
        return outside("fieldProperty.GridsizeY", p.GridsizeY, 1, SaveBounds::kMaxGridSize);
    if (!(p.CellSize >= SaveBounds::kMinCellSize && p.CellSize <= SaveBounds::kMaxCellSize))
        return outside("fieldProperty.CellSize", p.CellSize, SaveBounds::kMinCellSize,
                       SaveBounds::kMaxCellSize);
    const auto& bordrs = data.CellsData.bordrs;
    for (std::size_t i = 0; i < bordrs.size(); ++i) {
        if (bordrs[i].enemyCount < 0 || bordrs[i].enemyCount > SaveBounds::kMaxBorderEnemies)
            return outside(fmt::format("CellsData.bordrs[{}].enemyCount", i), bordrs[i].enemyCount,
                           0, SaveBounds::kMaxBorderEnemies);
    }
    return {};
}

std::string FindBrokenLoop(const CellsData& cells) {
    const auto& rails = cells.rails;
    if (rails.size() < 4)
        return fmt::format("the loop has {} rails; a closed loop needs at least 4", rails.size());
    std::unordered_map<Int2, std::size_t> byCell;
    for (std::size_t i = 0; i < rails.size(); ++i) {
        if (!byCell.emplace(rails[i].index, i).second)
            return fmt::format("two rails lie on {}", CellText(rails[i].index));
    }
    // Walk the loop by its next links, at most once round: every rail must be met.
    std::size_t at = 0;
    std::size_t walked = 0;
    do {
        const RailSaveData& r = rails[at];
        const auto next = byCell.find(r.NextNeighborIndex);
        if (next == byCell.end())
            return fmt::format("the rail on {} names {} as next, which holds no rail",
                               CellText(r.index), CellText(r.NextNeighborIndex));
        if (std::abs(r.index.x - r.NextNeighborIndex.x) +
                std::abs(r.index.y - r.NextNeighborIndex.y) !=
            1)
            return fmt::format("the rail on {} names {} as next, which is not beside it",
                               CellText(r.index), CellText(r.NextNeighborIndex));
        if (rails[next->second].PrevNeighborIndex != r.index)
            return fmt::format(
                "the rail on {} names {} as next, but that rail names {} as previous",
                CellText(r.index), CellText(r.NextNeighborIndex),
                CellText(rails[next->second].PrevNeighborIndex));
        at = next->second;
        ++walked;
    } while (at != 0 && walked < rails.size());
    if (at != 0 || walked != rails.size())
        return fmt::format(
            "the rails are not one closed loop: walking from {} returns after {} of "
            "{} rails",
            CellText(rails[0].index), walked, rails.size());
    return {};
}

void to_json(Json& j, const RailSaveData& v) {
    j = Json{{"index", v.index},
             {"NextNeighborIndex", v.NextNeighborIndex},
             {"PrevNeighborIndex", v.PrevNeighborIndex}};
}

void from_json(const Json& j, RailSaveData& v) {
    v.index = ReadMember(j, "index", Int2{});
    v.NextNeighborIndex = ReadMember(j, "NextNeighborIndex", Int2{});
    v.PrevNeighborIndex = ReadMember(j, "PrevNeighborIndex", Int2{});
}

void to_json(Json& j, const BorderSaveData& v) {
    j = Json{{"index", v.index}, {"enemyCount", v.enemyCount}};
}

void from_json(const Json& j, BorderSaveData& v) {
    v.index = ReadMember(j, "index", Int2{});
    v.enemyCount = ReadMember<std::int32_t>(j, "enemyCount", 0);
}

void to_json(Json& j, const CellsData& v) {
    j = Json{
        {"fakes", v.fakes}, {"pendings", v.pendings}, {"rails", v.rails}, {"bordrs", v.bordrs}};
}

void from_json(const Json& j, CellsData& v) {
    // No list can hold more records than the largest grid has cells.
    constexpr auto kMaxCells =
        static_cast<std::size_t>(SaveBounds::kMaxGridSize) * SaveBounds::kMaxGridSize;
    ReadListInto(j, "fakes", v.fakes, kMaxCells);
    ReadListInto(j, "pendings", v.pendings, kMaxCells);
    ReadListInto(j, "rails", v.rails, kMaxCells);
    ReadListInto(j, "bordrs", v.bordrs, kMaxCells);
}

void to_json(Json& j, const FieldProperty& v) {
    j = Json{{"GridsizeX", v.GridsizeX},
             {"GridsizeY", v.GridsizeY},
             {"CellSize", v.CellSize},
             {"StartPose", v.StartPose},
             {"offset", v.offset}};
}

void from_json(const Json& j, FieldProperty& v) {
    const FieldProperty defaults;
    v.GridsizeX = ReadMember<std::int32_t>(j, "GridsizeX", defaults.GridsizeX);
    v.GridsizeY = ReadMember<std::int32_t>(j, "GridsizeY", defaults.GridsizeY);
    v.CellSize = ReadMember<float>(j, "CellSize", defaults.CellSize);
    v.StartPose = ReadMember<Vec2>(j, "StartPose", defaults.StartPose);
    v.offset = ReadMember<Vec2>(j, "offset", defaults.offset);
}

void to_json(Json& j, const FieldSaveData& v) {
    j = Json{{"fieldProperty", v.fieldProperty ? *v.fieldProperty : FieldProperty{}},
             {"CellsData", v.CellsData}};
}

void from_json(const Json& j, FieldSaveData& v) {
    v.fieldProperty =
        std::make_shared<FieldProperty>(ReadMember(j, "fieldProperty", FieldProperty{}));
    v.CellsData = ReadMember(j, "CellsData", rr::CellsData{});
}

std::string MendFieldSaveData(FieldSaveData& data, std::string_view source,
                              std::vector<std::string>* warnings) {
    auto& cells = data.CellsData;
    const auto self = [](Int2 i) { return i; };
    DropDuplicates(cells.fakes, self, source, "fakes", warnings);
    DropDuplicates(cells.pendings, self, source, "pendings", warnings);
    DropDuplicates(
        cells.rails, [](const RailSaveData& r) { return r.index; }, source, "rails", warnings);
    DropDuplicates(
        cells.bordrs, [](const BorderSaveData& b) { return b.index; }, source, "bordrs", warnings);
    return FindOutsideIndex(data);
}

FieldSaveDataParse ParseFieldSaveData(std::string_view text, std::string_view source,
                                      std::vector<std::string>* warnings) {
    FieldSaveDataParse result;
    auto data = stored_text::Parse<FieldSaveData>(text, source, "field", result.error);
    if (!data)
        return result;
    if (auto fault = MendFieldSaveData(*data, source, warnings); !fault.empty()) {
        result.error = fmt::format("{}: the field text is not a valid field: {}", source, fault);
        return result;
    }
    result.data = std::move(data);
    return result;
}

std::string SerializeFieldSaveData(const FieldSaveData& data) {
    std::string text;
    AppendFieldSaveData(text, data);
    return text;
}

void AppendFieldSaveData(std::string& out, const FieldSaveData& data) {
    JsonWriter writer(out);
    WriteField(writer, data);
}

}  // namespace rr
