#include "persistence/GameSaveController.h"

#include <algorithm>
#include <limits>

#include "platform/StoredJson.h"

namespace rr {

GameSaveController::GameSaveController(bool autoSave, IKeyValueStore& store, ILog& log)
    : autoSave_(autoSave), store_(store), log_(log) {}

std::string GameSaveController::CurrencyToText(const CurrencyMap& map) {
    Json j = Json::object();
    for (const auto& [type, amount] : map)
        j[std::string(CurrencyName(type))] = amount;
    return j.dump();
}

std::optional<CurrencyMap> GameSaveController::ReadCurrency() {
    std::optional<Json> j = StoredJson::Load(store_, currencyKey, log_);
    if (!j)
        return std::nullopt;
    CurrencyMap map;
    for (auto it = j->begin(); it != j->end(); ++it) {
        auto type = CurrencyFromName(it.key());
        if (!type)
            continue;  // a currency this build does not know
        const Json& v = it.value();
        if (!v.is_number_integer() ||
            v.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            v.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            StoredJson::KeepCorrupt(store_, currencyKey, log_,
                                    it.key() + " is not a 32-bit whole number");
            return std::nullopt;
        }
        map[*type] = v.get<std::int32_t>();
    }
    return map;
}

void GameSaveController::Load() {
    waveValues_ = store_.GetInt(WaveKey, 0);
    levelValue_ = store_.GetInt(LevelKey, 0);
    completetutor_ = store_.GetInt(TutorKey, 0);
    roundValue_ = std::max(store_.GetInt(RoundKey, 0), 0);
    std::optional<CurrencyMap> currency = ReadCurrency();
    if (currency)
        currencyValues_ = *currency;
    onDataLoaded_.Raise(
        GamePlayLoadData(waveValues_, levelValue_, currency, completetutor_, roundValue_));
}

void GameSaveController::Save() {
    store_.SetString(currencyKey, CurrencyToText(currencyValues_));
    store_.SetInt(LevelKey, levelValue_);
    store_.SetInt(WaveKey, waveValues_);
    store_.SetInt(TutorKey, completetutor_);
    if (roundValue_ > 0 || store_.HasKey(RoundKey))
        store_.SetInt(RoundKey, roundValue_);
}

void GameSaveController::UpdateWavedata(std::int32_t wave) {
    waveValues_ = wave;
    if (autoSave_)
        store_.SetInt(WaveKey, waveValues_);
}

void GameSaveController::UpdateLevelData(std::int32_t lvl) {
    levelValue_ = lvl;
    if (autoSave_)
        store_.SetInt(LevelKey, levelValue_);
}

void GameSaveController::UpdateTutor(std::int32_t val) {
    completetutor_ = val;
    if (autoSave_)
        store_.SetInt(TutorKey, completetutor_);
}

void GameSaveController::UpdateRound(std::int32_t round) {
    roundValue_ = round;
    if (autoSave_)
        store_.SetInt(RoundKey, roundValue_);
}

void GameSaveController::UpdateCurrency(const CurrencyMap& currency) {
    currencyValues_ = currency;
    if (autoSave_)
        store_.SetString(currencyKey, CurrencyToText(currencyValues_));
}

void GameSaveController::UpdateCurrency(CurrencyType type, std::int32_t currency) {
    currencyValues_[type] = currency;
    if (autoSave_)
        store_.SetString(currencyKey, CurrencyToText(currencyValues_));
}

}  // namespace rr
