#pragma once

#include <cstdint>

#include "currency/CurrencyType.h"
#include "platform/Event.h"
#include "saveslots/GamePlayLoadData.h"

namespace rr {

// The player's scalar progress: gold, wave, level, the tutorial flag and the round.
class IGameDataSaveManager {
  public:
    virtual ~IGameDataSaveManager() = default;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void UpdateWaveData(std::int32_t wave) = 0;
    virtual void UpdateLevelData(std::int32_t lvl) = 0;
    virtual void UpdateCurrency(CurrencyType type, std::int32_t currency) = 0;
    virtual void UpdateCurrency(const CurrencyMap& currency) = 0;
    virtual void UpdateTutor(std::int32_t val) = 0;
    virtual void UpdateRound(std::int32_t round) = 0;
    virtual Event<const GamePlayLoadData&>& onDataLoaded() = 0;
};

}  // namespace rr
