#include "persistence/SettingsData.h"

#include "platform/JsonRules.h"

namespace rr {

namespace {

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
    j = RecordToJson(v);
    // Holding is the default, which a record without the member means.
    if (v.tapToDrive)
        j["drive"] = kTap;
}

void from_json(const Json& j, SettingsData& v) {
    ReadRecord(j, v);
    ReadDrive(j, v.tapToDrive);
}

}  // namespace rr
