/*
 * Converts a level's start data to JSON and back. The to_json and from_json functions share the
 * same three keys, so a key renamed in one must be renamed in the other.
 */
#include "field/LevelStartData.h"

#include "field/StoredTextReading.h"
#include "platform/JsonRules.h"
#include "platform/StoredJson.h"

namespace rr {

void to_json(Json& j, const LevelStartData& v) {
    j = Json{{"StartWavePositions", v.StartWavePositions},
             {"StartIgnoreCells", v.StartIgnoreCells},
             {"startTraincell", v.startTraincell}};
}

void from_json(const Json& j, LevelStartData& v) {
    v.StartWavePositions = ReadList<Int2>(j, "StartWavePositions");
    v.StartIgnoreCells = ReadList<Int2>(j, "StartIgnoreCells");
    v.startTraincell = ReadMember(j, "startTraincell", Int2{0, 0});
}

LevelStartDataParse ParseLevelStartData(std::string_view text, std::string_view source) {
    LevelStartDataParse result;
    // A null pointer here means the text was not accepted; the result then goes back with data
    // empty and error as the parser left it.
    auto data = stored_text::Parse<LevelStartData>(text, source, "start data", result.error);
    if (!data)
        return result;
    result.data = std::move(data);
    return result;
}

std::string SerializeLevelStartData(const LevelStartData& data) {
    return StoredJson::ToText(Json(data));
}

}  // namespace rr
