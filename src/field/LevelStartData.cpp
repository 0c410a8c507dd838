/*
 * Start data goes to and from JSON text through the member list in StoredMembers, so a member left
 * out there is neither written nor read back.
 */
#include "field/LevelStartData.h"

#include "field/StoredTextReading.h"
#include "platform/JsonRules.h"
#include "platform/StoredJson.h"

namespace rr {

void to_json(Json& j, const LevelStartData& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, LevelStartData& v) {
    ReadRecord(j, v);
}

LevelStartDataParse ParseLevelStartData(std::string_view text, std::string_view source) {
    LevelStartDataParse result;
    // Parse puts its message in result.error; without data, the caller gets that and a null
    // pointer.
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
