#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "saveslots/IGameDataSaveManager.h"

namespace rr {

// The player's scalar progress in the store: gold under "currency" (a JSON text),
// and the integers "Wave", "Level" and "Tutor"; "Round", how many times the level list started
// again, is absent until the first time it does, so a first round's save is as it always was.
class GameSaveController final : public IGameDataSaveManager {
  public:
    static constexpr const char* kCurrencyKey = "currency";
    static constexpr const char* kWaveKey = "Wave";
    static constexpr const char* kLevelKey = "Level";
    static constexpr const char* kTutorKey = "Tutor";
    static constexpr const char* kRoundKey = "Round";

    // A whole number of the progress under a key of its own, the range it must lie in to be
    // played, and the save version it first appeared in.
    struct StoredNumber {
        const char* key;
        std::int32_t GameSaveController::*value;
        std::int32_t min;
        std::int32_t max;
        int since;
    };
    // Every such number, in the order a start reads them.
    static std::span<const StoredNumber> Numbers();

    // With autoSave every update writes its own key at once; the game builds it without.
    GameSaveController(bool autoSave, IKeyValueStore& store, ILog& log);

    void Save() override;
    // A "currency" text that does not parse is logged, copied under
    // "currency.corrupt" and treated as absent.
    void Load() override;
    void UpdateWaveData(std::int32_t wave) override;
    void UpdateLevelData(std::int32_t lvl) override;
    void UpdateCurrency(CurrencyType type, std::int32_t currency) override;
    void UpdateCurrency(const CurrencyMap& currency) override;
    void UpdateTutor(std::int32_t val) override;
    void UpdateRound(std::int32_t round) override;
    Event<const GamePlayLoadData&>& onDataLoaded() override { return onDataLoaded_; }

    const CurrencyMap& currencyValues() const { return currencyValues_; }
    std::int32_t waveValues() const { return waveValues_; }
    std::int32_t levelValue() const { return levelValue_; }
    std::int32_t completeTutor() const { return completeTutor_; }
    std::int32_t roundValue() const { return roundValue_; }

    static std::string CurrencyToText(const CurrencyMap& map);
    static void AppendCurrency(std::string& out, const CurrencyMap& map);

  private:
    static const StoredNumber kNumbers[];

    std::optional<CurrencyMap> ReadCurrency();
    // The stored text of the gold in memory, written over the last one's memory.
    std::string_view CurrencyText();

    CurrencyMap currencyValues_;
    std::string currencyText_;
    std::int32_t waveValues_ = 0;
    std::int32_t levelValue_ = 0;
    std::int32_t completeTutor_ = 0;
    std::int32_t roundValue_ = 0;
    bool autoSave_;
    IKeyValueStore& store_;
    ILog& log_;
    Event<const GamePlayLoadData&> onDataLoaded_;
};

}  // namespace rr
