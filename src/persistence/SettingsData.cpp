#include "persistence/SettingsData.h"

#include "platform/JsonRules.h"

namespace rr {

namespace {

// False when the text lacks the member (or holds null), which keeps its default.
bool ReadFlag(const Json& j, const char* name, bool& value) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null())
        return false;
    if (!it->is_boolean())
        throw JsonShapeError(std::string("the settings member \"") + name +
                             "\" must be true or false");
    value = it->get<bool>();
    return true;
}

constexpr const char* kHold = "hold";
constexpr const char* kTap = "tap";

void ReadDrive(const Json& j, bool& tap) {
    const auto it = j.find("drive");
    if (it == j.end() || it->is_null())
        return;
    if (!it->is_string() || (*it != kHold && *it != kTap))
        throw JsonShapeError("the settings member \"drive\" must be \"hold\" or \"tap\"");
    tap = *it == kTap;
}

}  // namespace

void to_json(Json& j, const SettingsData& v) {
    j = Json{{"sound", v.sound}, {"vibration", v.vibration}};
    // Written only once chosen, so a save of the switches that came before it stays the same.
    if (v.reducedMotion)
        j["reducedMotion"] = *v.reducedMotion;
    // Holding is the default, which a record without the member means.
    if (v.tapToDrive)
        j["drive"] = kTap;
}

void from_json(const Json& j, SettingsData& v) {
    if (!j.is_object())
        throw JsonShapeError("the settings record must be a JSON object");
    ReadFlag(j, "sound", v.sound);
    ReadFlag(j, "vibration", v.vibration);
    bool reducedMotion = false;
    if (ReadFlag(j, "reducedMotion", reducedMotion))
        v.reducedMotion = reducedMotion;
    ReadDrive(j, v.tapToDrive);
}

}  // namespace rr
