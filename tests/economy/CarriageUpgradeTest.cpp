#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "economy/CarriageLevelManager.h"
#include "economy/CurrencyManager.h"
#include "economy/MergeUpgradeController.h"
#include "economy/TrainCarriageUpgradeManager.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "persistence/GameSaveController.h"
#include "support/FakeLevelManager.h"
#include "support/UpgradeFakes.h"
#include "train/TrainCarriageController.h"
#include "train/TrainSaveData.h"

namespace rr {
namespace {

using test::LevelCarriage;
using test::LevelCarriageFabric;
using test::Levels;
using test::RecordingTrainDataManager;
using Lv = std::vector<std::int32_t>;

// The carriage list, the level rules and both carriage upgrades, built in the
// composition order, over the real carriage controller.
class CarriageUpgradeTest : public ::testing::Test {
  protected:
    CarriageUpgradeTest() {
        balance.startPriceAdd = 50.0f;
        balance.multiplyPriceAddLvl = 1.0f;
        balance.startPriceMerge = 30.0f;
        balance.multiplyPriceMergeLvl = 2.0f;
        add = std::make_unique<TrainCarriageUpgradeManager>(carriages, gold, data, balance,
                                                            levelRules, log);
        merge =
            std::make_unique<MergeUpgradeController>(carriages, gold, data, balance, levelRules);
        data.statLoaded.Raise(StatType::Add, 0);
        data.statLoaded.Raise(StatType::Merge, 0);
    }

    // A fresh level whose train is rebuilt from a stored list, carriage by carriage.
    void SetTrain(const Lv& train) {
        levels.startLoad.Raise(true);
        carriages.SetupTrainData(TrainSaveData(train, Int2{0, 0}, 0.0f));
        data.trainSaves = 0;
        log.Clear();
    }

    MemoryKeyValueStore store;
    CapturingLog log;
    GameSaveController progress{false, store, log};
    FakeLevelManager levels;
    CurrencyManager gold{progress, levels};
    RecordingTrainDataManager data;
    BalanceData balance;
    LevelCarriageFabric fabric;
    TrainCarriageController carriages{fabric};
    CarriageLevelManager levelRules{carriages, levels};
    std::unique_ptr<TrainCarriageUpgradeManager> add;
    std::unique_ptr<MergeUpgradeController> merge;
};

TEST_F(CarriageUpgradeTest, LimitAndSpawnLevelFollowTheHighestLevel) {
    const std::int32_t limit[] = {6, 6, 6, 6, 7, 8, 9, 10, 11, 12, 12, 12, 12, 12, 12};
    const std::int32_t spawn[] = {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (std::int32_t level = 0; level <= 14; ++level) {
        levelRules.SetMaxCreatedLevel(level);
        EXPECT_EQ(levelRules.MaxSpawnCreateCount(), limit[level]) << "level " << level;
        EXPECT_EQ(levelRules.SpawnCarriageLevel(), spawn[level]) << "level " << level;
        EXPECT_EQ(add->MaxCarriageCount(), limit[level]);
        EXPECT_EQ(add->SpawnCarriageLevel(), spawn[level]);
    }
}

TEST_F(CarriageUpgradeTest, OnlyAHigherLevelRaisesAndBothAreAnnouncedAgain) {
    levelRules.SetMaxCreatedLevel(2);
    std::vector<std::int32_t> counts, spawns;
    levelRules.onMaxSpawnCountChange().Subscribe([&](std::int32_t c) { counts.push_back(c); });
    levelRules.onChangeSpawnCarriageLevel().Subscribe([&](std::int32_t s) { spawns.push_back(s); });
    log.Clear();

    levelRules.CheckMaxLevel(LevelCarriage(2));
    levelRules.CheckMaxLevel(LevelCarriage(1));
    EXPECT_TRUE(counts.empty());
    levelRules.CheckMaxLevel(LevelCarriage(3));
    EXPECT_EQ(counts, Lv{6});
    EXPECT_EQ(spawns, Lv{0});
    EXPECT_TRUE(log.HasError("MAX CARRIAGE COUNT6"));

    levels.startLoad.Raise(false);
    EXPECT_EQ(levelRules.MaxCreatedLevel(), 3);
    levels.startLoad.Raise(true);
    EXPECT_EQ(levelRules.MaxCreatedLevel(), 0);
}

TEST_F(CarriageUpgradeTest, MergeCases) {
    struct Case {
        Lv train;
        bool canMerge;
        bool notMax;
        Lv after;
    };
    const Case cases[] = {
        {{2, 1, 2}, true, true, {3, 1}},      {{3, 2, 1}, false, true, {3, 2, 1}},
        {{14, 14}, false, false, {14, 14}},   {{1}, false, true, {1}},
        {{14, 13, 13}, true, true, {14, 14}},
    };
    for (const Case& c : cases) {
        SetTrain(c.train);
        gold.SetCurrency(CurrencyType::Gold, 1000);
        EXPECT_EQ(merge->canPurchase().Value(), c.canMerge) << ::testing::PrintToString(c.train);
        EXPECT_EQ(merge->NotMax().Value(), c.notMax) << ::testing::PrintToString(c.train);

        const std::int32_t before = gold.GetCurrency(CurrencyType::Gold);
        merge->Upgrade();
        EXPECT_EQ(Levels(carriages.Carriages()), c.after) << ::testing::PrintToString(c.train);
        EXPECT_EQ(gold.GetCurrency(CurrencyType::Gold), c.canMerge ? before - 30 : before);
        EXPECT_EQ(data.trainSaves > 0, c.canMerge);
        data.statLoaded.Raise(StatType::Merge, 0);
    }
}

TEST_F(CarriageUpgradeTest, MergeKeepsTheEarlierCarriageAndRemovesTheLater) {
    SetTrain({2, 1, 2});
    const TrainCarriagePtr first = carriages.Carriages()[0];
    const TrainCarriagePtr third = carriages.Carriages()[2];
    gold.SetCurrency(CurrencyType::Gold, 30);

    merge->Upgrade();

    EXPECT_EQ(carriages.Carriages()[0], first);
    EXPECT_EQ(first->Level(), 3);
    EXPECT_EQ(static_cast<LevelCarriage&>(*first).animations, std::vector{AnimateMode::PopUp});
    EXPECT_EQ(std::count(carriages.Carriages().begin(), carriages.Carriages().end(), third), 0);
    EXPECT_EQ(merge->Level(), 1);
    EXPECT_EQ(merge->UpgradePrice(), 90);
}

TEST_F(CarriageUpgradeTest, HighestLevelFromEightToNineRaisesTheWeakCarriagesToFive) {
    SetTrain({8, 8, 4, 2});
    // The spawn level reached 4 with the first carriage, before the weaker ones came back.
    ASSERT_EQ(Levels(carriages.Carriages()), (Lv{8, 8, 4, 2}));
    ASSERT_EQ(add->MaxCarriageCount(), 11);
    const TrainCarriagePtr weak = carriages.Carriages()[3];
    gold.SetCurrency(CurrencyType::Gold, 30);

    merge->Upgrade();

    EXPECT_EQ(levelRules.MaxCreatedLevel(), 9);
    EXPECT_EQ(add->SpawnCarriageLevel(), 5);
    EXPECT_EQ(add->MaxCarriageCount(), 12);
    EXPECT_TRUE(log.HasError("MAX CARRIAGE COUNT12"));
    EXPECT_EQ(Levels(carriages.Carriages()), (Lv{9, 5, 5}));
    EXPECT_EQ(static_cast<LevelCarriage&>(*weak).animations, std::vector{AnimateMode::PopUp});
    EXPECT_EQ(data.trainSaves, 2);  // once for the raised carriages, once for the merge
}

TEST_F(CarriageUpgradeTest, AddingStopsAtTheLimitUntilTheHighestLevelReachesFour) {
    SetTrain({3, 2, 1, 0, 0, 0});
    gold.SetCurrency(CurrencyType::Gold, 1000);
    EXPECT_FALSE(add->canPurchase().Value());
    EXPECT_FALSE(add->NotMax().Value());
    add->Upgrade();
    EXPECT_EQ(carriages.CarriagesCount(), 6);

    levelRules.CheckMaxLevel(LevelCarriage(4));
    EXPECT_EQ(add->MaxCarriageCount(), 7);
    EXPECT_TRUE(add->canPurchase().Value());
    add->Upgrade();
    EXPECT_EQ(carriages.CarriagesCount(), 7);
    EXPECT_EQ(carriages.Carriages().back()->Level(), 0);
    EXPECT_EQ(data.trainSaves, 1);
    EXPECT_FALSE(add->canPurchase().Value());
}

TEST_F(CarriageUpgradeTest, AddPricesFollowTheAddLevelNotTheCarriageCount) {
    SetTrain({0});
    gold.SetCurrency(CurrencyType::Gold, 1000);
    std::vector<std::int32_t> paid;
    for (int i = 0; i < 3; ++i) {
        paid.push_back(add->UpgradePrice());
        add->Upgrade();
        if (i == 1)
            merge->Upgrade();  // fewer carriages, same add level
    }
    EXPECT_EQ(paid, (Lv{50, 100, 150}));
    EXPECT_EQ(add->Level(), 3);
    EXPECT_EQ(gold.GetCurrency(CurrencyType::Gold), 1000 - 300 - 30);
}

}  // namespace
}  // namespace rr
