/*
 * Lets tests play the currency, upgrade and wave sides of the game against UI code. That code
 * subscribes and reads through the interface getters, while the test writes the public fields and
 * raises the public events behind them. Setting a field directly announces nothing; the currency
 * and price setters store the value and raise the event together.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "currency/ICurrencyManager.h"
#include "economy/ICarriageUpgradeManager.h"
#include "enemies/IWaveController.h"

namespace rr::test {

// Gold the test sets by hand; every change is announced as the real manager does.
class UiFakeCurrency final : public ICurrencyManager {
  public:
    Event<CurrencyType, std::int32_t>& onCurrencyChange() override { return change; }
    // Goes through SetCurrency, so the event carries the new total and not the amount added. There
    // is no floor: 5 gold plus -8 gives -3.
    void AddCurrency(CurrencyType type, std::int32_t val) override {
        SetCurrency(type, gold + val);
    }
    // One total serves all currency types; the type is only passed on to the event. The total is
    // stored before the raise so that a handler calling GetCurrency reads the new value.
    void SetCurrency(CurrencyType type, std::int32_t val) override {
        gold = val;
        change.Raise(type, val);
    }
    // An exact amount is enough: with 10 gold, 10 passes and 11 fails.
    bool IsEnough(CurrencyType, std::int32_t val) const override { return gold >= val; }
    std::int32_t GetCurrency(CurrencyType) const override { return gold; }

    std::int32_t gold = 0;
    Event<CurrencyType, std::int32_t> change;
};

// An upgrade whose properties and events the test drives; it records the purchases asked of
// it into a shared log.
class UiFakeUpgrade final : public ICarriageUpgradeManager {
  public:
    // The log may be null; otherwise it must outlive this object.
    explicit UiFakeUpgrade(std::vector<std::string>* log = nullptr, std::string name = "upgrade")
        : log(log), name(std::move(name)) {}

    Observable<bool>& NotMax() override { return notMax; }
    std::int32_t UpgradePrice() const override { return price; }
    Event<StatType, std::int32_t>& OnStatUpdate() override { return statUpdate; }
    Event<std::int32_t>& onUpgradePriceChanged() override { return priceChanged; }
    Observable<bool>& canPurchase() override { return purchase; }
    // Counts and logs the request but leaves price and both observables alone, so the test must
    // change those itself.
    void Upgrade() override {
        ++upgrades;
        if (log)
            log->push_back(name);
    }

    void SetPrice(std::int32_t value) {
        price = value;
        priceChanged.Raise(value);
    }

    std::vector<std::string>* log;
    std::string name;
    Observable<bool> notMax{false};
    Observable<bool> purchase{true};
    std::int32_t price = 0;
    int upgrades = 0;
    Event<StatType, std::int32_t> statUpdate;
    Event<std::int32_t> priceChanged;
};

// A wave controller whose events the test raises.
class UiFakeWaveController final : public IWaveController {
  public:
    void StartWave() override {}
    void SetupWaves(bool, const LevelData&) override {}
    void HitCell(GridCell*) override {}
    Event<>& OnAllWavesComplete() override { return allComplete; }
    Event<std::int32_t, std::int32_t>& OnWaveStart() override { return waveStart; }
    Event<std::int32_t, std::int32_t>& OnEnemyChange() override { return enemyChange; }
    // A wave without an entry in waveTotals gives nullopt, which differs from a wave designed with
    // 0 enemies.
    std::optional<std::int32_t> WaveEnemies(std::int32_t wave) const override {
        const auto it = waveTotals.find(wave);
        return it == waveTotals.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
    }

    // The designed totals WaveEnemies answers with.
    std::map<std::int32_t, std::int32_t> waveTotals;

    Event<> allComplete;
    Event<std::int32_t, std::int32_t> waveStart;
    Event<std::int32_t, std::int32_t> enemyChange;
};

}  // namespace rr::test
