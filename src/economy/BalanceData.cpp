/*
 * Converts BalanceData from and to JSON through one table of member names and fields. FromJsonText
 * walks the table to fill a fresh object and returns it, or the first error met; ToJson walks the
 * same table to write each field under its name. Reading requires a JSON object at the top.
 */
#include "economy/BalanceData.h"

#include "platform/StrictJsonReader.h"

namespace rr {

namespace {

// One table drives reading and writing so the two can never disagree.
template <typename Fn>
void ForEachMember(BalanceData& b, Fn&& fn) {
    // The string is the member's key in the file, and table order decides which bad member is
    // reported first.
    fn("coinsPerUnit", b.coinsPerUnit);
    fn("multiplyCoinPerWave", b.multiplyCoinPerWave);
    fn("bossMultiplyCoins", b.bossMultiplyCoins);
    fn("EnemyHp", b.EnemyHp);
    fn("multiplyEnemyHpPerWave", b.multiplyEnemyHpPerWave);
    fn("bossMultiplyHp", b.bossMultiplyHp);
    fn("StartDamage", b.StartDamage);
    fn("DamagePerCarriageLevel", b.DamagePerCarriageLevel);
    fn("DamagePerUpgradeLevel", b.DamagePerUpgradeLevel);
    fn("StartSpeed", b.StartSpeed);
    fn("MultiplySpeedPerUpgrade", b.MultiplySpeedPerUpgrade);
    fn("fireDelay", b.fireDelay);
    fn("startPriceAdd", b.startPriceAdd);
    fn("multiplyPriceAddLvl", b.multiplyPriceAddLvl);
    fn("startPriceMerge", b.startPriceMerge);
    fn("multiplyPriceMergeLvl", b.multiplyPriceMergeLvl);
    fn("startPriceSpeed", b.startPriceSpeed);
    fn("multiplyPriceSpeedLvl", b.multiplyPriceSpeedLvl);
    fn("startPriceDamage", b.startPriceDamage);
    fn("multiplyPriceDamageLvl", b.multiplyPriceDamageLvl);
    fn("startCarriageCount", b.startCarriageCount);
    fn("ModStartCarriageLevel", b.ModStartCarriageLevel);
    fn("ModStartCarriageCountLevel", b.ModStartCarriageCountLevel);
}

}  // namespace

AssetResult<BalanceData> BalanceData::FromJsonText(const std::string& file,
                                                   const std::string& text) {
    try {
        const Json root = StrictJsonReader::Parse(file, text);
        StrictJsonReader r(file, root);
        if (!root.is_object())
            r.Fail("", "expected an object");
        BalanceData b;
        ForEachMember(b, [&](const char* name, auto& field) {
            using T = std::decay_t<decltype(field)>;
            // field arrives as a reference, so its type is decayed before the comparison; without
            // that no member would match float and the float ones would go through Int.
            if constexpr (std::is_same_v<T, float>) {
                field = r.Float(name);
            } else {
                field = r.Int(name);
            }
        });
        return b;
    } catch (const AssetErrorException& e) {
        return e.error;
    }
}

Json BalanceData::ToJson() const {
    Json j = Json::object();
    // ForEachMember takes a non-const reference, which this const method cannot give it from
    // itself, so it walks a copy.
    BalanceData copy = *this;
    ForEachMember(copy, [&](const char* name, auto& field) { j[name] = field; });
    return j;
}

}  // namespace rr
