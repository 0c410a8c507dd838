#pragma once

#include <cstdint>
#include <optional>

#include "currency/CurrencyType.h"

namespace rr {

// The progress values read at start-up.
struct GamePlayLoadData {
    GamePlayLoadData() = default;
    GamePlayLoadData(std::int32_t wave, std::int32_t level, std::optional<CurrencyMap> currency,
                     std::int32_t completeTutor, std::int32_t round = 0)
        : wave(wave),
          level(level),
          completeTutor(completeTutor),
          round(round),
          currency(std::move(currency)) {}

    std::int32_t wave = 0;
    std::int32_t level = 0;
    std::int32_t completeTutor = 0;
    // How many times the level list started again from its first level.
    std::int32_t round = 0;
    // Absent when nothing was stored.
    std::optional<CurrencyMap> currency;
};

}  // namespace rr
