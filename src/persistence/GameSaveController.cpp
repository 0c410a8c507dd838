/*
 * Keeps the player's progress in memory and moves it to and from the key-value store. Load fills
 * the integer fields through the kNumbers table, then reads the currency text, and raises
 * onDataLoaded_ last. The update methods change memory, and write their own key at once only with
 * autoSave_; otherwise the change reaches the store when Save runs.
 */
#include "persistence/GameSaveController.h"

#include <limits>

#include "platform/JsonWriter.h"
#include "platform/StoredJson.h"
#include "savekeys/SaveBounds.h"

namespace rr {

// Load walks these rows and sets each field through its member pointer, so a new row is read
// without touching Load. Save and the GamePlayLoadData arguments name the fields one by one and
// must be extended by hand.
const GameSaveController::StoredNumber GameSaveController::kNumbers[] = {
    {kWaveKey, &GameSaveController::waveValues_, 0, SaveBounds::kMaxWave, 1},
    {kLevelKey, &GameSaveController::levelValue_, 0, SaveBounds::kMaxLevel, 1},
    {kTutorKey, &GameSaveController::completeTutor_, 0, SaveBounds::kMaxTutor, 1},
    {kRoundKey, &GameSaveController::roundValue_, 0, SaveBounds::kMaxLevel, 1},
};

std::span<const GameSaveController::StoredNumber> GameSaveController::Numbers() {
    return kNumbers;
}

GameSaveController::GameSaveController(bool autoSave, IKeyValueStore& store, ILog& log)
    : autoSave_(autoSave), store_(store), log_(log) {}

std::string GameSaveController::CurrencyToText(const CurrencyMap& map) {
    std::string text;
    AppendCurrency(text, map);
    return text;
}

// Appends without clearing out first; an empty map gives an empty object, not an empty text.
void GameSaveController::AppendCurrency(std::string& out, const CurrencyMap& map) {
    JsonWriter writer(out);
    writer.BeginObject();
    for (const auto& [type, amount] : map)
        writer.Key(CurrencyName(type)).Int(amount);
    writer.EndObject();
}

// The view points into currencyText_, so it holds only until the next call rewrites that string.
std::string_view GameSaveController::CurrencyText() {
    currencyText_.clear();
    AppendCurrency(currencyText_, currencyValues_);
    return currencyText_;
}

// Nothing means no usable text; an empty map means a stored object without a known currency.
std::optional<CurrencyMap> GameSaveController::ReadCurrency() {
    std::optional<Json> j = StoredJson::Load(store_, kCurrencyKey, log_);
    if (!j)
        return std::nullopt;
    CurrencyMap map;
    for (auto it = j->begin(); it != j->end(); ++it) {
        auto type = CurrencyFromName(it.key());
        if (!type)
            continue;  // a currency this build does not know
        // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would
        // turn into -1 and pass as a valid amount.
        const Json& v = it.value();
        // Setting an amount is not clamped, so any 32-bit amount, a negative one too, is kept
        // as it was stored; only what a 32-bit amount cannot hold is damage.
        const bool fits =
            v.is_number_integer() &&
            (v.is_number_unsigned()
                 ? v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                 : v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                       v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
        // One bad amount, such as 2147483648, drops the whole map, including the members already
        // read.
        if (!fits) {
            StoredJson::KeepCorrupt(store_, kCurrencyKey, log_,
                                    "member \"" + it.key() + "\" is " + v.dump() +
                                        ", expected a whole number from -2147483648 to 2147483647");
            return std::nullopt;
        }
        map[*type] = v.get<std::int32_t>();
    }
    return map;
}

void GameSaveController::Load() {
    for (const StoredNumber& number : kNumbers) {
        this->*number.value =
            StoredJson::LoadInt(store_, number.key, log_, number.min, number.max).value_or(0);
    }
    std::optional<CurrencyMap> currency = ReadCurrency();
    if (currency)
        currencyValues_ = *currency;
    // Passes the local optional, not currencyValues_, so listeners can tell absent currency from
    // an empty one. Without a usable text, currencyValues_ keeps what it held before.
    onDataLoaded_.Raise(
        GamePlayLoadData(waveValues_, levelValue_, currency, completeTutor_, roundValue_));
}

// A round of 0 is written only over an existing key, so that an older, higher round does not stay
// in the store.
void GameSaveController::Save() {
    store_.SetString(kCurrencyKey, CurrencyText());
    store_.SetInt(kLevelKey, levelValue_);
    store_.SetInt(kWaveKey, waveValues_);
    store_.SetInt(kTutorKey, completeTutor_);
    if (roundValue_ > 0 || store_.HasKey(kRoundKey))
        store_.SetInt(kRoundKey, roundValue_);
}

void GameSaveController::UpdateWaveData(std::int32_t wave) {
    waveValues_ = wave;
    if (autoSave_)
        store_.SetInt(kWaveKey, waveValues_);
}

void GameSaveController::UpdateLevelData(std::int32_t lvl) {
    levelValue_ = lvl;
    if (autoSave_)
        store_.SetInt(kLevelKey, levelValue_);
}

void GameSaveController::UpdateTutor(std::int32_t val) {
    completeTutor_ = val;
    if (autoSave_)
        store_.SetInt(kTutorKey, completeTutor_);
}

void GameSaveController::UpdateRound(std::int32_t round) {
    roundValue_ = round;
    if (autoSave_)
        store_.SetInt(kRoundKey, roundValue_);
}

void GameSaveController::UpdateCurrency(const CurrencyMap& currency) {
    currencyValues_ = currency;
    if (autoSave_)
        store_.SetString(kCurrencyKey, CurrencyText());
}

// Adds the type if the map lacks it and leaves other amounts alone, while the overload above
// replaces the whole map.
void GameSaveController::UpdateCurrency(CurrencyType type, std::int32_t currency) {
    currencyValues_[type] = currency;
    if (autoSave_)
        store_.SetString(kCurrencyKey, CurrencyText());
}

}  // namespace rr
