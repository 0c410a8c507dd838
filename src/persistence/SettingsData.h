#pragma once

#include "platform/Json.h"

namespace rr {

// The player's own switches, stored under a key of their own beside the progress.
struct SettingsData {
    bool sound = true;
    bool vibration = true;

    bool operator==(const SettingsData&) const = default;
};

void to_json(Json& j, const SettingsData& v);
// Members the text lacks keep their defaults; a member of the wrong kind makes the text
// unreadable.
void from_json(const Json& j, SettingsData& v);

}  // namespace rr
