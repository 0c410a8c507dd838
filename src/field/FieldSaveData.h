#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field/CellsData.h"
#include "field/FieldProperty.h"
#include "platform/Json.h"
#include "platform/StoredRecord.h"
#include "savekeys/SaveBounds.h"

namespace rr {

// The whole field of a level in one object graph: the level asset's starting field
// and the player's saved progress share this form.
class FieldSaveData {
  public:
    FieldSaveData() = default;
    FieldSaveData(FieldPropertyPtr fieldProperty, rr::CellsData cellsData)
        : fieldProperty(std::move(fieldProperty)), cellsData(std::move(cellsData)) {}

    FieldPropertyPtr fieldProperty;
    rr::CellsData cellsData;
};

using FieldSaveDataPtr = std::shared_ptr<FieldSaveData>;

// A field text read back: the field, or nothing and a message that names the
// source and says what is wrong with it.
struct FieldSaveDataParse {
    FieldSaveDataPtr data;
    std::string error;
};

// Reads a field text. Besides broken JSON, a text whose records point at cells
// outside its own grid is refused, since every service that rebuilds the field
// would index the grid with them. Duplicate records of one cell are dropped after
// the first, which is the one every change operation works on; each drop is
// reported as one line in `warnings`, so the caller can log it.
FieldSaveDataParse ParseFieldSaveData(std::string_view text, std::string_view source,
                                      std::vector<std::string>* warnings = nullptr);

// The checks of ParseFieldSaveData on a field already read: drops duplicate
// records (reported in `warnings`) and returns why the field is unusable, or an
// empty text when it is fine.
std::string MendFieldSaveData(FieldSaveData& data, std::string_view source,
                              std::vector<std::string>* warnings);

// Why a stored field holds a number the game cannot play (a grid past the largest,
// a cell size out of range, a border count past the bound), naming the member, or an
// empty text. Level files have ranges of their own, checked by the level validator.
std::string FindOutOfBounds(const FieldSaveData& data);

// Why the rails of cells are not one closed loop the train can run on (fewer than
// four, two on one cell, a link to a cell without a rail or not beside it, links that
// do not agree both ways, more than one loop), or an empty text when they are.
std::string FindBrokenLoop(const CellsData& cells);

// The stored text of a field.
std::string SerializeFieldSaveData(const FieldSaveData& data);
// The same text written onto the end of out, whose capacity a repeated save reuses.
void AppendFieldSaveData(std::string& out, const FieldSaveData& data);

// The stored form of the field's dimensions. A grid is allocated cell by cell, so a saved
// field's size is checked before anything is built.
constexpr auto StoredMembers(RecordTag<FieldProperty>) {
    return std::tuple{
        Stored("GridsizeX", &FieldProperty::gridSizeX).SaveWithin(1, SaveBounds::kMaxGridSize),
        Stored("GridsizeY", &FieldProperty::gridSizeY).SaveWithin(1, SaveBounds::kMaxGridSize),
        Stored("CellSize", &FieldProperty::cellSize)
            .SaveWithin(SaveBounds::kMinCellSize, SaveBounds::kMaxCellSize),
        Stored("StartPose", &FieldProperty::startPose),
        Stored("offset", &FieldProperty::offset),
    };
}

// The stored form of a whole field; a field without its dimensions is written with the
// default ones.
constexpr auto StoredMembers(RecordTag<FieldSaveData>) {
    return std::tuple{
        Stored("fieldProperty", &FieldSaveData::fieldProperty),
        Stored("CellsData", &FieldSaveData::cellsData),
    };
}

void to_json(Json& j, const FieldProperty& v);
void from_json(const Json& j, FieldProperty& v);
void to_json(Json& j, const FieldSaveData& v);
void from_json(const Json& j, FieldSaveData& v);

}  // namespace rr
