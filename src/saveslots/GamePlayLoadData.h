#pragma once

#include <cstdint>
#include <optional>

#include "currency/CurrencyType.h"

namespace rr {

// The progress values read at start-up.
struct GamePlayLoadData {
    GamePlayLoadData() = default;
    GamePlayLoadData(std::int32_t wave_, std::int32_t level_, std::optional<CurrencyMap> currency_,
                     std::int32_t completeTutor_, std::int32_t round_ = 0)
        : wave(wave_),
          level(level_),
          completeTutor(completeTutor_),
          round(round_),
          currency(std::move(currency_)) {}

    std::int32_t wave = 0;
    std::int32_t level = 0;
    std::int32_t completeTutor = 0;
    // How many times the level list started again from its first level.
    std::int32_t round = 0;
    // Absent when nothing was stored.
    std::optional<CurrencyMap> currency;
};

}  // namespace rr
