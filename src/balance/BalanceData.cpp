#include "balance/BalanceData.h"

#include "platform/DesignerRange.h"
#include "platform/StrictJsonReader.h"

namespace rr {

namespace {

// The largest hit points, damage and prices the game plays: far above any designed level.
// The gold of a kill, the one formula turned into a whole number unclamped, stays below
// 2^31 with the bounds of its three members and at most 1000 waves a level.
constexpr double kBig = 1e9;

// One table drives reading, checking and writing so the three can never disagree. Every
// range is written out in docs/assets.md.
template <typename Fn>
void ForEachMember(BalanceData& b, Fn&& fn) {
    using R = DesignerRange;
    fn("coinsPerUnit", b.coinsPerUnit, R::Whole(0, 1e6));
    fn("multiplyCoinPerWave", b.multiplyCoinPerWave, R::From(0, 1000));
    fn("bossMultiplyCoins", b.bossMultiplyCoins, R::From(0, 100));
    fn("EnemyHp", b.enemyHp, R::Above(0, kBig));
    fn("multiplyEnemyHpPerWave", b.multiplyEnemyHpPerWave, R::From(0, kBig));
    fn("bossMultiplyHp", b.bossMultiplyHp, R::Above(0, 1000));
    fn("StartDamage", b.startDamage, R::Above(0, kBig));
    fn("DamagePerCarriageLevel", b.damagePerCarriageLevel, R::From(0, kBig));
    fn("DamagePerUpgradeLevel", b.damagePerUpgradeLevel, R::From(0, 100));
    // A train that stands still when driven cannot reach the cells it clears.
    fn("StartSpeed", b.startSpeed, R::Above(0, 50));
    fn("MultiplySpeedPerUpgrade", b.multiplySpeedPerUpgrade, R::From(0, 10));
    fn("fireDelay", b.fireDelay, R::Above(0, 60));
    fn("startPriceAdd", b.startPriceAdd, R::From(1, kBig));
    fn("multiplyPriceAddLvl", b.multiplyPriceAddLvl, R::From(0, 100));
    fn("startPriceMerge", b.startPriceMerge, R::From(1, kBig));
    fn("multiplyPriceMergeLvl", b.multiplyPriceMergeLvl, R::From(0, 100));
    fn("startPriceSpeed", b.startPriceSpeed, R::From(1, kBig));
    fn("multiplyPriceSpeedLvl", b.multiplyPriceSpeedLvl, R::From(0, 100));
    fn("startPriceDamage", b.startPriceDamage, R::From(1, kBig));
    fn("multiplyPriceDamageLvl", b.multiplyPriceDamageLvl, R::From(0, 100));
    fn("startCarriageCount", b.startCarriageCount, R::Whole(0, 12));
    fn("ModStartCarriageLevel", b.modStartCarriageLevel, R::Whole(0, 1000));
    fn("ModStartCarriageCountLevel", b.modStartCarriageCountLevel, R::Whole(0, 1000));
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
        ForEachMember(b, [&](const char* name, auto& field, const DesignerRange& range) {
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, float>) {
                field = r.Float(name);
            } else {
                field = r.Int(name);
            }
            if (!range.Contains(static_cast<double>(field)))
                r.Fail(name, range.Expected(static_cast<double>(field)));
        });
        return b;
    } catch (const AssetErrorException& e) {
        return e.error;
    } catch (const Json::exception& e) {
        return StrictJsonReader::LibraryFault(file, "", e);
    }
}

Json BalanceData::ToJson() const {
    Json j = Json::object();
    BalanceData copy = *this;
    ForEachMember(copy,
                  [&](const char* name, auto& field, const DesignerRange&) { j[name] = field; });
    return j;
}

}  // namespace rr
