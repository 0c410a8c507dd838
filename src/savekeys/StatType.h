#pragma once

#include <cstdint>

#include "platform/JsonRules.h"

namespace rr {

// The four upgrades gold can buy.
enum class StatType : std::int32_t { Add = 0, Merge = 1, Speed = 2, Damage = 3 };

// Stored texts name the upgrades by these names.
inline constexpr EnumName<StatType> kStatTypeNames[] = {
    {StatType::Add, "Add"},
    {StatType::Merge, "Merge"},
    {StatType::Speed, "Speed"},
    {StatType::Damage, "Damage"},
};

}  // namespace rr
