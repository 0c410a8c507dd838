#pragma once

#include <optional>

#include "platform/Json.h"
#include "platform/StoredRecord.h"

namespace rr {

// The player's own switches, stored under a key of their own beside the progress.
struct SettingsData {
    bool sound = true;
    bool vibration = true;
    // Whether shakes, flashes and bounces are left out; absent until the player chooses, so
    // that the system's own preference applies until then.
    std::optional<bool> reducedMotion;
    // Stored as "drive": "tap" starts the train with one tap and stops it with the next;
    // without the member (or "hold") it runs while the drive control is held.
    bool tapToDrive = false;
    // Stored as "textSize": "normal" or "large"; a save without it has normal text.
    bool largeText = false;

    bool operator==(const SettingsData&) const = default;
};

// The stored form of the switches. "drive" and "textSize" follow them, written by to_json and
// read by from_json, since a flag stored by name has no row of its own yet.
constexpr auto StoredMembers(RecordTag<SettingsData>) {
    return std::tuple{
        Stored("sound", &SettingsData::sound),
        Stored("vibration", &SettingsData::vibration),
        // Written only once chosen, so a save of the switches that came before it stays the same.
        Stored("reducedMotion", &SettingsData::reducedMotion),
    };
}

void to_json(Json& j, const SettingsData& v);
// Members the text lacks keep their defaults; a member of the wrong kind makes the text
// unreadable.
void from_json(const Json& j, SettingsData& v);

}  // namespace rr
