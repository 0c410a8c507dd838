/*
 * Converts the settings record to and from a JSON object, leaving a missing or null flag at the
 * value the caller's struct already had.
 */
#include "persistence/SettingsData.h"

#include "platform/JsonRules.h"

namespace rr {

namespace {

void ReadFlag(const Json& j, const char* name, bool& value) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null())
        return;
    // Numbers are not converted: {"sound": 1} throws instead of counting as true.
    if (!it->is_boolean())
        throw JsonShapeError(std::string("the settings member \"") + name +
                             "\" must be true or false");
    value = it->get<bool>();
}

}  // namespace

void to_json(Json& j, const SettingsData& v) {
    j = Json{{"sound", v.sound}, {"vibration", v.vibration}};
}

void from_json(const Json& j, SettingsData& v) {
    if (!j.is_object())
        throw JsonShapeError("the settings record must be a JSON object");
    ReadFlag(j, "sound", v.sound);
    ReadFlag(j, "vibration", v.vibration);
}

}  // namespace rr
