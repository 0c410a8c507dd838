#pragma once

#include <cstdint>

#include "currency/ICurrencyManager.h"
#include "level/ILevelManager.h"
#include "saveslots/IGameDataSaveManager.h"

namespace rr {

// Keeps the gold of the level being played. An addition never takes an amount
// below 0, and once the stored progress has been loaded every change also
// reaches the progress store.
class CurrencyManager final : public ICurrencyManager {
  public:
    CurrencyManager(IGameDataSaveManager& gameDataSaveManager, ILevelManager& levelManager);

    Event<CurrencyType, std::int32_t>& onCurrencyChange() override { return onCurrencyChange_; }
    void AddCurrency(CurrencyType currencyType, std::int32_t val) override;
    void SetCurrency(CurrencyType currencyType, std::int32_t val) override;
    bool IsEnough(CurrencyType currencyType, std::int32_t val) const override;
    std::int32_t GetCurrency(CurrencyType type) const override;

    const CurrencyMap& currency() const { return currency_; }

    // Takes the amounts read at start-up; absent when nothing was stored.
    void LoadCurrency(const std::optional<CurrencyMap>& cur);

  private:
    IGameDataSaveManager& gameDataSaveManager_;
    CurrencyMap currency_;
    Event<CurrencyType, std::int32_t> onCurrencyChange_;
};

}  // namespace rr
