/*
 * Holds the amounts in a map and raises an event after each write, so listeners read the new
 * amount. Loading fills the map from stored progress, or seeds the store when there is none, and
 * only then links later changes to the store. A new level sets gold back to 0 through the same
 * SetCurrency path.
 */
#include "economy/CurrencyManager.h"

#include <algorithm>
#include <limits>

namespace rr {

namespace {

// Gold is a 32-bit signed amount. A sum past the largest value stops there
// instead of wrapping round to a negative amount.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Widened before adding, because signed overflow in 32 bits would be undefined.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace

CurrencyManager::CurrencyManager(IGameDataSaveManager& gameDataSaveManager,
                                 ILevelManager& levelManager)
    : gameDataSaveManager_(gameDataSaveManager) {
    // The entry exists from the start, so gold additions take the branch that clamps at 0.
    currency_[CurrencyType::Gold] = 0;
    gameDataSaveManager_.onDataLoaded().Subscribe(
        [this](const GamePlayLoadData& data) { LoadCurrency(data.currency); });
    levelManager.OnLevelStartLoad().Subscribe([this](bool newLevel) {
        if (newLevel)
            SetCurrency(CurrencyType::Gold, 0);
    });
}

void CurrencyManager::AddCurrency(CurrencyType currencyType, std::int32_t val) {
    auto it = currency_.find(currencyType);
    std::int32_t amount = val;
    if (it != currency_.end()) {
        // With 30 held, adding -50 leaves 0, and the event carries that 0 rather than the
        // requested change.
        amount = std::max(SaturatingAdd(it->second, val), 0);
        it->second = amount;
    } else {
        currency_[currencyType] = amount;
    }
    onCurrencyChange_.Raise(currencyType, amount);
}

void CurrencyManager::SetCurrency(CurrencyType currencyType, std::int32_t val) {
    currency_[currencyType] = val;
    onCurrencyChange_.Raise(currencyType, val);
}

bool CurrencyManager::IsEnough(CurrencyType currencyType, std::int32_t val) const {
    return GetCurrency(currencyType) >= val;
}

std::int32_t CurrencyManager::GetCurrency(CurrencyType type) const {
    auto it = currency_.find(type);
    return it == currency_.end() ? 0 : it->second;
}

void CurrencyManager::LoadCurrency(const std::optional<CurrencyMap>& cur) {
    if (cur) {
        for (const auto& [type, amount] : *cur)
            SetCurrency(type, amount);
    } else {
        // With nothing stored, the store receives the current amounts, and gold is announced so
        // listeners still get a first value.
        gameDataSaveManager_.UpdateCurrency(currency_);
        onCurrencyChange_.Raise(CurrencyType::Gold, GetCurrency(CurrencyType::Gold));
    }
    // Subscribed last so the amounts just loaded are not written straight back. Each call adds
    // another subscription, so loading belongs once at start-up.
    onCurrencyChange_.Subscribe([this](CurrencyType type, std::int32_t amount) {
        gameDataSaveManager_.UpdateCurrency(type, amount);
    });
}

}  // namespace rr
