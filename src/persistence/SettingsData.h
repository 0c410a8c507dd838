#pragma once

#include <optional>

#include "persistence/DriveMode.h"
#include "persistence/TextSize.h"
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
    // Tapping starts the train with one tap and stops it with the next; holding, the default,
    // runs it while the drive control is held.
    DriveMode drive = DriveMode::Hold;
    // Large text is drawn larger for easier reading; normal, the default, is the layout's own.
    TextSize textSize = TextSize::Normal;

    bool operator==(const SettingsData&) const = default;
};

inline constexpr EnumName<DriveMode> kDriveNames[] = {{DriveMode::Hold, "hold"},
                                                      {DriveMode::Tap, "tap"}};
inline constexpr EnumName<TextSize> kTextSizeNames[] = {{TextSize::Normal, "normal"},
                                                        {TextSize::Large, "large"}};

// The stored form of the switches.
constexpr auto StoredMembers(RecordTag<SettingsData>) {
    return std::tuple{
        Stored("sound", &SettingsData::sound),
        Stored("vibration", &SettingsData::vibration),
        // Written only once chosen, so a save of the switches that came before it stays the same.
        Stored("reducedMotion", &SettingsData::reducedMotion),
        // Holding is written as no member at all, as every save before the switch was.
        Stored("drive", &SettingsData::drive).OneOf(kDriveNames).OmittedAtDefault(),
        // Normal text, likewise.
        Stored("textSize", &SettingsData::textSize).OneOf(kTextSizeNames).OmittedAtDefault(),
    };
}

void to_json(Json& j, const SettingsData& v);
// Members the text lacks keep their defaults; a member of the wrong kind makes the text
// unreadable.
void from_json(const Json& j, SettingsData& v);

}  // namespace rr
