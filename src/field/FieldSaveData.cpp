/*
 * Turns a field into its stored text and back, and checks what was read. ParseFieldSaveData reads
 * the text, then MendFieldSaveData drops repeated records and looks for cells outside the grid;
 * the result carries either the field or an error. FindOutOfBounds and FindBrokenLoop are separate
 * checks that parsing does not call itself, so a caller that needs them must ask for them. The
 * checks report a fault as text, with an empty text meaning that none was found.
 */
#include "field/FieldSaveData.h"

#include "field/StoredTextReading.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace rr {

namespace {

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
        // insert reports false for a cell already seen, so records of cells A, B, A leave the
        // first A and B, in their original order.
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
    // The field must have its dimensions here; the pointer is followed without a test.
    const FieldProperty& p = *data.fieldProperty;
    std::string found;
    auto check = [&](Int2 i, const char* what) {
        // Once a fault is found the later checks do nothing, so the message names the first one in
        // the order of the loops below.
        if (!found.empty())
            return;
        // Indices count from zero: a 5x8 grid takes x from 0 to 4 and y from 0 to 7, so (5, 0)
        // lies outside.
        if (i.x < 0 || i.y < 0 || i.x >= p.gridSizeX || i.y >= p.gridSizeY)
            found = fmt::format("{} ({}, {}) lies outside the {}x{} grid", what, i.x, i.y,
                                p.gridSizeX, p.gridSizeY);
    };
    const auto& cells = data.cellsData;
    for (const auto& i : cells.fakes)
        check(i, "fakes cell");
    for (const auto& i : cells.pendings)
        check(i, "pendings cell");
    for (const auto& r : cells.rails) {
        check(r.index, "rails cell");
        // The links are held to the same bounds as the rail's own cell, so a rail cannot use an
        // outside index to mean that it has no neighbour.
        check(r.nextNeighborIndex, "rails NextNeighborIndex");
        check(r.prevNeighborIndex, "rails PrevNeighborIndex");
    }
    for (const auto& b : cells.borders)
        check(b.index, "bordrs cell");
    return found;
}

std::string CellText(Int2 i) {
    return fmt::format("({}, {})", i.x, i.y);
}

}  // namespace

std::string FindOutOfBounds(const FieldSaveData& data) {
    return FindSaveRangeFault(data);
}

std::string FindBrokenLoop(const CellsData& cells) {
    const auto& rails = cells.rails;
    // Four is the smallest ring on a square grid, the cells of a 2x2 block.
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
    // The test comes after the step because the walk starts on rail 0, which is also where it has
    // to end.
    do {
        const RailSaveData& r = rails[at];
        const auto next = byCell.find(r.nextNeighborIndex);
        if (next == byCell.end())
            return fmt::format("the rail on {} names {} as next, which holds no rail",
                               CellText(r.index), CellText(r.nextNeighborIndex));
        // The distances along both axes must add up to 1: from (2, 3) to (2, 4) gives 1, while the
        // diagonal (3, 4) gives 2 and a rail naming itself gives 0.
        if (std::abs(r.index.x - r.nextNeighborIndex.x) +
                std::abs(r.index.y - r.nextNeighborIndex.y) !=
            1)
            return fmt::format("the rail on {} names {} as next, which is not beside it",
                               CellText(r.index), CellText(r.nextNeighborIndex));
        // With links agreeing both ways, two rails cannot share a next one: it has a single
        // previous link, so one of the two fails here. The walk therefore cannot run into a ring
        // that leaves out its start.
        if (rails[next->second].prevNeighborIndex != r.index)
            return fmt::format(
                "the rail on {} names {} as next, but that rail names {} as previous",
                CellText(r.index), CellText(r.nextNeighborIndex),
                CellText(rails[next->second].prevNeighborIndex));
        at = next->second;
        ++walked;
    } while (at != 0 && walked < rails.size());
    // Catches separate rings: with eight rails in two rings of four, the walk is back at rail 0
    // after 4 steps, and 4 is not 8.
    if (at != 0 || walked != rails.size())
        return fmt::format(
            "the rails are not one closed loop: walking from {} returns after {} of "
            "{} rails",
            CellText(rails[0].index), walked, rails.size());
    return {};
}

// This pair and the ones below only forward to the shared record code; the stored names and ranges
// of a type belong in its StoredMembers list, not here.
void to_json(Json& j, const RailSaveData& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, RailSaveData& v) {
    ReadRecord(j, v);
}

void to_json(Json& j, const BorderSaveData& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, BorderSaveData& v) {
    ReadRecord(j, v);
}

void to_json(Json& j, const CellsData& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, CellsData& v) {
    ReadRecord(j, v);
}

void to_json(Json& j, const FieldProperty& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, FieldProperty& v) {
    ReadRecord(j, v);
}

void to_json(Json& j, const FieldSaveData& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, FieldSaveData& v) {
    ReadRecord(j, v);
}

// Duplicates go first, so a repeated record with an outside index is dropped with a warning and
// does not make the whole field unusable. The lists stay thinned out even when a fault is
// returned.
std::string MendFieldSaveData(FieldSaveData& data, std::string_view source,
                              std::vector<std::string>* warnings) {
    auto& cells = data.cellsData;
    const auto self = [](Int2 i) { return i; };
    DropDuplicates(cells.fakes, self, source, "fakes", warnings);
    DropDuplicates(cells.pendings, self, source, "pendings", warnings);
    DropDuplicates(
        cells.rails, [](const RailSaveData& r) { return r.index; }, source, "rails", warnings);
    DropDuplicates(
        cells.borders, [](const BorderSaveData& b) { return b.index; }, source, "bordrs", warnings);
    return FindOutsideIndex(data);
}

FieldSaveDataParse ParseFieldSaveData(std::string_view text, std::string_view source,
                                      std::vector<std::string>* warnings) {
    FieldSaveDataParse result;
    auto data = stored_text::Parse<FieldSaveData>(text, source, "field", result.error);
    if (!data)
        return result;
    // The field is handed over only after this check, so a result with an error never carries
    // data.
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

// Adds to what out already holds and does not clear it; a caller reusing the buffer has to empty
// it first.
void AppendFieldSaveData(std::string& out, const FieldSaveData& data) {
    AppendRecord(out, data);
}

}  // namespace rr
