#include "persistence/SettingsData.h"

#include "platform/JsonRules.h"

namespace rr {

namespace {

constexpr const char* kHold = "hold";
constexpr const char* kTap = "tap";
constexpr const char* kNormal = "normal";
constexpr const char* kLarge = "large";

// Reads a member that names one of two choices; an absent or null member leaves the default.
void ReadChoice(const Json& j, const char* name, const char* off, const char* on, bool& value) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null())
        return;
    if (!it->is_string() || (*it != off && *it != on))
        throw JsonShapeError(std::string("the settings member \"") + name + "\" must be \"" + off +
                             "\" or \"" + on + "\"");
    value = *it == on;
}

}  // namespace

void to_json(Json& j, const SettingsData& v) {
    j = RecordToJson(v);
    // Holding is the default, which a record without the member means.
    if (v.tapToDrive)
        j["drive"] = kTap;
    // Written only when large, so a save of the switches that came before it stays the same.
    if (v.largeText)
        j["textSize"] = kLarge;
}

void from_json(const Json& j, SettingsData& v) {
    ReadRecord(j, v);
    ReadChoice(j, "drive", kHold, kTap, v.tapToDrive);
    ReadChoice(j, "textSize", kNormal, kLarge, v.largeText);
}

}  // namespace rr
