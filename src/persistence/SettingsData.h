#pragma once

#include <optional>

#include "platform/Json.h"

namespace rr {

// The player's own switches, stored under a key of their own beside the progress.
struct SettingsData {
    bool sound = true;
    bool vibration = true;
    // Whether shakes, flashes and bounces are left out; absent until the player chooses, so
    // that the system's own preference applies until then.
    std::optional<bool> reducedMotion;

    bool operator==(const SettingsData&) const = default;
};

void to_json(Json& j, const SettingsData& v);
// Members the text lacks keep their defaults; a member of the wrong kind makes the text
// unreadable.
void from_json(const Json& j, SettingsData& v);

}  // namespace rr
