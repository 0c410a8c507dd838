#include "field/LevelStartData.h"

#include "field/StoredTextReading.h"

namespace rr {

using stored_text::ReadList;

void to_json(Json& j, const LevelStartData& v) {
    j = Json{{"StartWavePositions", v.StartWavePositions},
             {"StartIgnoreCells", v.StartIgnoreCells},
             {"startTraincell", v.startTraincell}};
}

void from_json(const Json& j, LevelStartData& v) {
    stored_text::RequireObject(j, "the start data");
    ReadList(j, "StartWavePositions", v.StartWavePositions);
    ReadList(j, "StartIgnoreCells", v.StartIgnoreCells);
    v.startTraincell = stored_text::ReadValue(j, "startTraincell", Int2{0, 0});
}

LevelStartDataParse ParseLevelStartData(std::string_view text, std::string_view source) {
    LevelStartDataParse result;
    auto data = stored_text::Parse<LevelStartData>(text, source, "start data", result.error);
    if (!data)
        return result;
    result.data = std::move(data);
    return result;
}

std::string SerializeLevelStartData(const LevelStartData& data) {
    return Json(data).dump();
}

}  // namespace rr
