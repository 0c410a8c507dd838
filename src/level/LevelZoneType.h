/*
 * Names the zone looks and converts between a zone and its text name, in both directions.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rr {

// Which zone look a level uses.
enum class LevelZoneType : std::int32_t { Grass = 0, Desert = 1, Violet = 2 };

inline std::string_view LevelZoneName(LevelZoneType type) {
    switch (type) {
        case LevelZoneType::Grass:
            return "Grass";
        case LevelZoneType::Desert:
            return "Desert";
        case LevelZoneType::Violet:
            return "Violet";
    }
    // Reached only by a number outside the enum, such as one cast from an integer.
    return "Grass";
}

// The match is exact, so "grass" gives an empty result and the caller decides what to do.
inline std::optional<LevelZoneType> LevelZoneFromName(std::string_view name) {
    if (name == "Grass")
        return LevelZoneType::Grass;
    if (name == "Desert")
        return LevelZoneType::Desert;
    if (name == "Violet")
        return LevelZoneType::Violet;
    return std::nullopt;
}

}  // namespace rr
