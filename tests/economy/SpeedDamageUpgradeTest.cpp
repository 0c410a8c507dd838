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
    SpeedDamageUpgradeTest() {
        balance.startPriceSpeed = 100.0f;
        balance.multiplyPriceSpeedLvl = 0.5f;
        balance.startPriceDamage = 40.0f;
        balance.multiplyPriceDamageLvl = 0.25f;
        balance.startSpeed = 2.0f;
        balance.multiplySpeedPerUpgrade = 0.1f;
        balance.damagePerUpgradeLevel = 0.1f;
        speed = std::make_unique<SpeedUpgradeManager>(movement, gold, data, balance, log);
        damage = std::make_unique<DamageUpgradeController>(percent, gold, data, balance);
    }

    void Load(StatType type, std::int32_t level) { data.statLoaded.Raise(type, level); }

    MemoryKeyValueStore store;
    CapturingLog log;
    GameSaveController progress{false, store, log};
    FakeLevelManager levels;
    CurrencyManager gold{progress, levels};
    RecordingTrainDataManager data;
    RecordingMovement movement;
    KeptPercentDamage percent;
    BalanceData balance;
    std::unique_ptr<SpeedUpgradeManager> speed;
    std::unique_ptr<DamageUpgradeController> damage;
};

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
    Load(StatType::Add, 7);

    EXPECT_EQ(speed->Level(), 5);
    EXPECT_EQ(speed->UpgradePrice(), 350);
    EXPECT_FLOAT_EQ(movement.speed, 2.5f);
    EXPECT_EQ(damage->Level(), 3);
    EXPECT_EQ(damage->UpgradePrice(), 70);
    EXPECT_FLOAT_EQ(percent.percent, 0.3f);
    EXPECT_TRUE(speed->NotMax().Value());
}

TEST_F(SpeedDamageUpgradeTest, PurchaseRunsEffectChargeLevelThenReevaluation) {
    Load(StatType::Speed, 0);
    gold.SetCurrency(CurrencyType::Gold, 100);
    ASSERT_TRUE(speed->canPurchase().Value());

    std::vector<std::string> trace;
    gold.onCurrencyChange().Subscribe(
        [&](CurrencyType, std::int32_t v) { trace.push_back("gold " + std::to_string(v)); });
    speed->onUpgradePriceChanged().Subscribe(
        [&](std::int32_t p) { trace.push_back("price " + std::to_string(p)); });
    speed->OnStatUpdate().Subscribe(
        [&](StatType, std::int32_t l) { trace.push_back("level " + std::to_string(l)); });
    speed->canPurchase().Subscribe(
        [&](const bool& b) { trace.push_back(std::string("can ") + (b ? "1" : "0")); });
    trace.clear();
    log.Clear();
    data.statSaves.clear();

    speed->Upgrade();

    EXPECT_TRUE(log.HasInfo("UPGRADE SPEED"));
    EXPECT_EQ(trace,
              (std::vector<std::string>{"can 0", "gold 0", "price 150", "level 1", "can 0"}));
    EXPECT_EQ(gold.GetCurrency(CurrencyType::Gold), 0);
    EXPECT_EQ(data.statSaves,
              (std::vector<std::pair<StatType, std::int32_t>>{{StatType::Speed, 1}}));
    EXPECT_FLOAT_EQ(movement.speed, 2.1f);

    // Without the gold the purchase does nothing and charges nothing.
    trace.clear();
    speed->Upgrade();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(speed->Level(), 1);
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
        balance.startSpeed = n.startSpeed;
        balance.multiplySpeedPerUpgrade = n.speedStep;
        balance.damagePerUpgradeLevel = n.damageStep;
        const float speedGain = UpgradeGains::SpeedPercentPerLevel(balance) / 100.0f;
        const float damageGain = UpgradeGains::DamagePercentPerLevel(balance) / 100.0f;
        Load(StatType::Speed, 0);
        Load(StatType::Damage, 0);
        const float startSpeed = movement.speed;
        for (std::int32_t level = 0; level < 40; level += 13) {
            SCOPED_TRACE(level);
            Load(StatType::Speed, level);
            Load(StatType::Damage, level);
            const float speedBefore = movement.speed;
            const float damageBefore = 1.0f + percent.percent;
            Load(StatType::Speed, level + 1);
            Load(StatType::Damage, level + 1);
            EXPECT_NEAR(movement.speed - speedBefore, speedGain * startSpeed, 1e-4f);
            EXPECT_NEAR(1.0f + percent.percent - damageBefore, damageGain, 1e-4f);
        }
    }
    balance.startSpeed = 0.0f;
    EXPECT_EQ(UpgradeGains::SpeedPercentPerLevel(balance), 0.0f) << "no division by 0";
}

TEST_F(SpeedDamageUpgradeTest, BothStopAtLevelForty) {
    gold.SetCurrency(CurrencyType::Gold, 1'000'000);
    for (BaseUpgradeManager* manager : {static_cast<BaseUpgradeManager*>(speed.get()),
                                        static_cast<BaseUpgradeManager*>(damage.get())}) {
        Load(manager->statType(), 39);
        ASSERT_TRUE(manager->canPurchase().Value());
        const std::int32_t charged = manager->UpgradePrice();
        const std::int32_t before = gold.GetCurrency(CurrencyType::Gold);

        manager->Upgrade();

        EXPECT_EQ(manager->Level(), 40);
        EXPECT_FALSE(manager->NotMax().Value());
        EXPECT_FALSE(manager->canPurchase().Value());
        EXPECT_EQ(gold.GetCurrency(CurrencyType::Gold), before - charged);
        manager->Upgrade();
        EXPECT_EQ(manager->Level(), 40);
        EXPECT_EQ(gold.GetCurrency(CurrencyType::Gold), before - charged);
    }
    EXPECT_EQ(speed->UpgradePrice(), 2100);  // the price of level 40 is shown
    EXPECT_FLOAT_EQ(percent.percent, 4.0f);
}

TEST_F(SpeedDamageUpgradeTest, EveryGoldChangeNotifiesTheButtonsEvenWhenUnchanged) {
    Load(StatType::Damage, 0);
    int notices = 0;
    damage->canPurchase().Subscribe([&](const bool&) { ++notices; });
    notices = 0;

    gold.SetCurrency(CurrencyType::Gold, 10);
    gold.AddCurrency(CurrencyType::Gold, 5);
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(damage->canPurchase().Value());
    gold.AddCurrency(CurrencyType::Gold, 25);
    EXPECT_TRUE(damage->canPurchase().Value());
}

}  // namespace
}  // namespace rr
