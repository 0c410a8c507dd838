/*
 * Declares the gold account the upgrade managers work against: they ask IsEnough before a
 * purchase, charge it by adding a negative amount, and re-evaluate their purchase flag when a
 * change is raised.
 */
#pragma once

#include <cstdint>

#include "currency/CurrencyType.h"
#include "platform/Event.h"

namespace rr {

// Keeps the player's gold and announces every change.
class ICurrencyManager {
  public:
    virtual ~ICurrencyManager() = default;
    virtual Event<CurrencyType, std::int32_t>& onCurrencyChange() = 0;
    virtual void AddCurrency(CurrencyType currencyType, std::int32_t val) = 0;
    virtual void SetCurrency(CurrencyType currencyType, std::int32_t val) = 0;
    virtual bool IsEnough(CurrencyType currencyType, std::int32_t val) const = 0;
    virtual std::int32_t GetCurrency(CurrencyType type) const = 0;
};

}  // namespace rr
