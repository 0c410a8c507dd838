#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace rr {

// The game's one currency.
enum class CurrencyType : std::int32_t { Gold = 0 };

// Amounts per currency, in the order of the enumeration.
using CurrencyMap = std::map<CurrencyType, std::int32_t>;

inline std::string_view CurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Gold:
            return "Gold";
    }
    return "Gold";
}

inline std::optional<CurrencyType> CurrencyFromName(std::string_view name) {
    if (name == "Gold")
        return CurrencyType::Gold;
    return std::nullopt;
}

}  // namespace rr
