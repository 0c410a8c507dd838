#pragma once

#include <cstdint>

#include "currency/CurrencyType.h"

namespace rr {

// Loads every save slot at start-up and writes them all when the game saves.
class ISaveLoadController {
  public:
    virtual ~ISaveLoadController() = default;
    virtual bool IsNewGame() const = 0;
    virtual void LoadSave() = 0;
    virtual void SaveGame() = 0;
    virtual void SaveCurrency(CurrencyType cur, std::int32_t val) = 0;
    virtual void SaveWave(std::int32_t wave) = 0;
    virtual void SaveLevel(std::int32_t lvl) = 0;
};

}  // namespace rr
