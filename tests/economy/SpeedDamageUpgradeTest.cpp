/*
 * Checks the shared pricing of upgrades and the two that change a number, speed and damage.
 * Raising a stat load sets the level, price and effect of the manager with that type; Upgrade then
 * spends gold, moves the level on and saves it. The tests follow the order of these steps, the
 * stop at level 40 and the notices that gold changes send to purchase listeners. They also compare
 * the percentages shown to the player with the effect a level really has.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "economy/CurrencyManager.h"
#include "economy/DamageUpgradeController.h"
#include "economy/SpeedUpgradeManager.h"
#include "economy/UpgradeGains.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "persistence/GameSaveController.h"
#include "support/FakeLevelManager.h"
#include "support/UpgradeFakes.h"

namespace rr {
namespace {

using test::KeptPercentDamage;
using test::RecordingMovement;
using test::RecordingTrainDataManager;

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

class SpeedDamageUpgradeTest : public ::testing::Test {
  protected:
    // Speed costs 100 × (1 + 0.5 × level) and damage 40 × (1 + 0.25 × level). Speed itself is 2.0
    // + 0.1 × level, and the damage bonus is 0.1 × level. The balance is filled in before the
    // managers are built.
    SpeedDamageUpgradeTest() {
        balance_.startPriceSpeed = 100.0f;
        balance_.multiplyPriceSpeedLvl = 0.5f;
        balance_.startPriceDamage = 40.0f;
        balance_.multiplyPriceDamageLvl = 0.25f;
        balance_.startSpeed = 2.0f;
        balance_.multiplySpeedPerUpgrade = 0.1f;
        balance_.damagePerUpgradeLevel = 0.1f;
        speed_ = std::make_unique<SpeedUpgradeManager>(movement_, gold_, data_, balance_, log_);
        damage_ = std::make_unique<DamageUpgradeController>(percent_, gold_, data_, balance_);
    }

    // Puts a manager at a chosen level without buying its way there; each manager ignores other
    // types.
    void Load(StatType type, std::int32_t level) { data_.statLoaded.Raise(type, level); }

    MemoryKeyValueStore store_;
    CapturingLog log_;
    GameSaveController progress_{false, store_, log_};
    FakeLevelManager levels_;
    CurrencyManager gold_{progress_, levels_};
    RecordingTrainDataManager data_;
    RecordingMovement movement_;
    KeptPercentDamage percent_;
    BalanceData balance_;
    std::unique_ptr<SpeedUpgradeManager> speed_;
    std::unique_ptr<DamageUpgradeController> damage_;
};

// The price is start × (1 + multiply × level), cut towards zero. A float outside the int32 range
// has no defined conversion to an integer, so the result is held at the nearer bound: -1e9 × 401
// gives the minimum.
TEST(UpgradePriceTest, GrowsLinearlyTruncatesAndHoldsAtTheInt32Bound) {
    struct Case {
        float start;
        float multiply;
        std::int32_t level;
        std::int32_t price;
    };
    const Case cases[] = {
        {100.0f, 0.5f, 0, 100},
        {100.0f, 0.5f, 1, 150},
        {100.0f, 0.5f, 2, 200},
        {100.0f, 0.5f, 3, 250},
        {99.9f, 0.5f, 1, 149},  // 149.85 truncates
        {50.0f, 1.0f, 2, 150},
        {1.0e9f, 10.0f, 40, kIntMax},  // 4.01e11 would wrap in a plain cast
        {1.5e9f, 1.0f, 1, kIntMax},    // 3e9, past the bound
        {-1.0e9f, 10.0f, 40, std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseUpgradeManager::PriceAtLevel(c.start, c.multiply, c.level), c.price)
            << c.start << " x " << c.multiply << " at level " << c.level;
    }
}

TEST_F(SpeedDamageUpgradeTest, StatLoadSetsLevelPriceAndEffectOfItsOwnTypeOnly) {
    Load(StatType::Speed, 5);
    Load(StatType::Damage, 3);
    // A type that belongs to neither manager, raised last: had either one listened to it, its
    // level below would read 7.
    Load(StatType::Add, 7);

    EXPECT_EQ(speed_->Level(), 5);
    // 100 × (1 + 0.5 × 5) = 350, and the damage price below is 40 × (1 + 0.25 × 3) = 70.
    EXPECT_EQ(speed_->UpgradePrice(), 350);
    EXPECT_FLOAT_EQ(movement_.speed, 2.5f);
    EXPECT_EQ(damage_->Level(), 3);
    EXPECT_EQ(damage_->UpgradePrice(), 70);
    EXPECT_FLOAT_EQ(percent_.percent, 0.3f);
    EXPECT_TRUE(speed_->NotMax().Value());
}

TEST_F(SpeedDamageUpgradeTest, PurchaseRunsEffectChargeLevelThenReevaluation) {
    Load(StatType::Speed, 0);
    gold_.SetCurrency(CurrencyType::Gold, 100);
    ASSERT_TRUE(speed_->canPurchase().Value());

    std::vector<std::string> trace;
    gold_.onCurrencyChange().Subscribe(
        [&](CurrencyType, std::int32_t v) { trace.push_back("gold " + std::to_string(v)); });
    speed_->onUpgradePriceChanged().Subscribe(
        [&](std::int32_t p) { trace.push_back("price " + std::to_string(p)); });
    speed_->OnStatUpdate().Subscribe(
        [&](StatType, std::int32_t l) { trace.push_back("level " + std::to_string(l)); });
    speed_->canPurchase().Subscribe(
        [&](const bool& b) { trace.push_back(std::string("can ") + (b ? "1" : "0")); });
    // Subscribing can already deliver a current value, so the trace is emptied just before the
    // purchase.
    trace.clear();
    log_.Clear();
    data_.statSaves.clear();

    speed_->Upgrade();

    EXPECT_TRUE(log_.HasInfo("UPGRADE SPEED"));
    // The first "can 0" stems from the charge: the manager was listening to gold before this test
    // was, so it reevaluates ahead of "gold 0". The last one is the reevaluation after the level
    // has moved. Price listeners hear 150 before level listeners hear 1.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"can 0", "gold 0", "price 150", "level 1", "can 0"}));
    EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), 0);
    EXPECT_EQ(data_.statSaves,
              (std::vector<std::pair<StatType, std::int32_t>>{{StatType::Speed, 1}}));
    EXPECT_FLOAT_EQ(movement_.speed, 2.1f);

    // Without the gold the purchase does nothing and charges nothing.
    trace.clear();
    // The next level costs 150 and the balance is 0.
    speed_->Upgrade();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(speed_->Level(), 1);
}

// The gains the buttons and the rules show are what a level does: each level of speed adds the
// shown share of the starting speed, and each level of damage the shown share of the base
// damage, at every level, for this fixture's balance and the shipped one's numbers.
TEST_F(SpeedDamageUpgradeTest, TheShownGainsAreWhatEachLevelAdds) {
    struct Numbers {
        float startSpeed;
        float speedStep;
        float damageStep;
    };
    // The fixture's own, the shipped balance's, and a small step.
    for (const Numbers n :
         {Numbers{2.0f, 0.1f, 0.1f}, Numbers{1.2f, 0.08f, 0.1f}, Numbers{5.0f, 0.02f, 0.004f}}) {
        // The managers already exist, yet the loads below work with these new numbers, so the
        // balance is read at load time and not fixed at construction.
        balance_.startSpeed = n.startSpeed;
        balance_.multiplySpeedPerUpgrade = n.speedStep;
        balance_.damagePerUpgradeLevel = n.damageStep;
        // The gain is a share of the starting speed: in the fixture 0.1 / 2.0 is 5 percent, and
        // 0.05 × 2.0 gives back the 0.1 that one level adds.
        const float speedGain = UpgradeGains::SpeedPercentPerLevel(balance_) / 100.0f;
        const float damageGain = UpgradeGains::DamagePercentPerLevel(balance_) / 100.0f;
        Load(StatType::Speed, 0);
        Load(StatType::Damage, 0);
        const float startSpeed = movement_.speed;
        // Covers levels 0, 13, 26 and 39, so the last step goes from 39 to 40, the highest level.
        for (std::int32_t level = 0; level < 40; level += 13) {
            SCOPED_TRACE(level);
            Load(StatType::Speed, level);
            Load(StatType::Damage, level);
            const float speedBefore = movement_.speed;
            // The bonus sits on top of the base damage, hence the 1 for the undamaged share; the
            // gain is a share of that base and does not compound.
            const float damageBefore = 1.0f + percent_.percent;
            Load(StatType::Speed, level + 1);
            Load(StatType::Damage, level + 1);
            EXPECT_NEAR(movement_.speed - speedBefore, speedGain * startSpeed, 1e-4f);
            EXPECT_NEAR(1.0f + percent_.percent - damageBefore, damageGain, 1e-4f);
        }
    }
    balance_.startSpeed = 0.0f;
    EXPECT_EQ(UpgradeGains::SpeedPercentPerLevel(balance_), 0.0f) << "no division by 0";
}

TEST_F(SpeedDamageUpgradeTest, BothStopAtLevelForty) {
    gold_.SetCurrency(CurrencyType::Gold, 1'000'000);
    // The casts give both entries one common type, which the braced list needs.
    for (BaseUpgradeManager* manager : {static_cast<BaseUpgradeManager*>(speed_.get()),
                                        static_cast<BaseUpgradeManager*>(damage_.get())}) {
        // At level 39 speed costs 100 × 20.5 = 2050 and damage 40 × 10.75 = 430, so the gold
        // suffices for both.
        Load(manager->statType(), 39);
        ASSERT_TRUE(manager->canPurchase().Value());
        const std::int32_t charged = manager->UpgradePrice();
        const std::int32_t before = gold_.GetCurrency(CurrencyType::Gold);

        manager->Upgrade();

        EXPECT_EQ(manager->Level(), 40);
        EXPECT_FALSE(manager->NotMax().Value());
        EXPECT_FALSE(manager->canPurchase().Value());
        EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), before - charged);
        // A purchase at the top level changes neither level nor gold.
        manager->Upgrade();
        EXPECT_EQ(manager->Level(), 40);
        EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), before - charged);
    }
    // 100 × (1 + 0.5 × 40) = 2100, though this price can no longer be paid.
    EXPECT_EQ(speed_->UpgradePrice(), 2100);  // the price of level 40 is shown
    EXPECT_FLOAT_EQ(percent_.percent, 4.0f);
}

// Damage costs 40 at level 0. The balance goes 10, 15, 40: the first two leave the answer at false
// but still notify, so a notice does not mean that the value changed.
TEST_F(SpeedDamageUpgradeTest, EveryGoldChangeNotifiesTheButtonsEvenWhenUnchanged) {
    Load(StatType::Damage, 0);
    int notices = 0;
    damage_->canPurchase().Subscribe([&](const bool&) { ++notices; });
    // Drops any notice that came from subscribing.
    notices = 0;

    gold_.SetCurrency(CurrencyType::Gold, 10);
    gold_.AddCurrency(CurrencyType::Gold, 5);
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(damage_->canPurchase().Value());
    gold_.AddCurrency(CurrencyType::Gold, 25);
    EXPECT_TRUE(damage_->canPurchase().Value());
}

}  // namespace
}  // namespace rr
