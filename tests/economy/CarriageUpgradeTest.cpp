/*
 * Exercises how the highest carriage level ever created steers the carriage limit and the spawn
 * level, and how buying an added or merged carriage changes the train, the gold and the saves. The
 * level rules and both upgrades share one carriage controller and one gold balance. A typical test
 * rebuilds the train, sets the gold, calls Upgrade and reads the results back from the controller.
 * Gold has to be set after the train, because starting a new level empties it.
 */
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
    // Prices follow start × (1 + multiplier × level), so adding costs 50, 100, 150 and merging
    // costs 30, 90. The stat levels are raised last, when both managers exist to receive them.
    CarriageUpgradeTest() {
        balance_.startPriceAdd = 50.0f;
        balance_.multiplyPriceAddLvl = 1.0f;
        balance_.startPriceMerge = 30.0f;
        balance_.multiplyPriceMergeLvl = 2.0f;
        add_ = std::make_unique<TrainCarriageUpgradeManager>(carriages_, gold_, data_, balance_,
                                                             levelRules_, log_);
        merge_ = std::make_unique<MergeUpgradeController>(carriages_, gold_, data_, balance_,
                                                          levelRules_);
        data_.statLoaded.Raise(StatType::Add, 0);
        data_.statLoaded.Raise(StatType::Merge, 0);
    }

    // A fresh level whose train is rebuilt from a stored list, carriage by carriage.
    void SetTrain(const Lv& train) {
        // A start load with true puts the highest created level back to 0, so the limits seen
        // afterwards come from this train alone.
        levels_.startLoad.Raise(true);
        carriages_.SetupTrainData(TrainSaveData(train, Int2{0, 0}, 0.0f));
        // Saves and log lines caused by the rebuild are dropped, so later checks count only what
        // the upgrade itself did.
        data_.trainSaves = 0;
        log_.Clear();
    }

    // Members are built in declaration order and later ones take references to earlier ones, so
    // this order must be kept. The two upgrades come last and are therefore destroyed first.
    MemoryKeyValueStore store_;
    CapturingLog log_;
    GameSaveController progress_{false, store_, log_};
    FakeLevelManager levels_;
    CurrencyManager gold_{progress_, levels_};
    RecordingTrainDataManager data_;
    BalanceData balance_;
    LevelCarriageFabric fabric_;
    TrainCarriageController carriages_{fabric_};
    CarriageLevelManager levelRules_{carriages_, levels_};
    std::unique_ptr<TrainCarriageUpgradeManager> add_;
    std::unique_ptr<MergeUpgradeController> merge_;
};

// The limit stays at 6 up to level 3, then grows by one per level until it holds at 12 from level
// 9. The spawn level is the highest level minus 4, but not below 0: level 8 gives limit 11 and
// spawn level 4.
TEST_F(CarriageUpgradeTest, LimitAndSpawnLevelFollowTheHighestLevel) {
    const std::int32_t limit[] = {6, 6, 6, 6, 7, 8, 9, 10, 11, 12, 12, 12, 12, 12, 12};
    const std::int32_t spawn[] = {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (std::int32_t level = 0; level <= 14; ++level) {
        levelRules_.SetMaxCreatedLevel(level);
        EXPECT_EQ(levelRules_.MaxSpawnCreateCount(), limit[level]) << "level " << level;
        EXPECT_EQ(levelRules_.SpawnCarriageLevel(), spawn[level]) << "level " << level;
        EXPECT_EQ(add_->MaxCarriageCount(), limit[level]);
        EXPECT_EQ(add_->SpawnCarriageLevel(), spawn[level]);
    }
}

// Highest level 3 gives the same limit 6 and spawn level 0 as level 2, yet both are announced
// once, so listeners must accept a repeated value.
TEST_F(CarriageUpgradeTest, OnlyAHigherLevelRaisesAndBothAreAnnouncedAgain) {
    levelRules_.SetMaxCreatedLevel(2);
    std::vector<std::int32_t> counts, spawns;
    levelRules_.onMaxSpawnCountChange().Subscribe([&](std::int32_t c) { counts.push_back(c); });
    levelRules_.onChangeSpawnCarriageLevel().Subscribe(
        [&](std::int32_t s) { spawns.push_back(s); });
    // Clearing here means the message expected below can only come from CheckMaxLevel.
    log_.Clear();

    // An equal level counts as no progress, just like a lower one.
    levelRules_.CheckMaxLevel(LevelCarriage(2));
    levelRules_.CheckMaxLevel(LevelCarriage(1));
    EXPECT_TRUE(counts.empty());
    levelRules_.CheckMaxLevel(LevelCarriage(3));
    EXPECT_EQ(counts, Lv{6});
    EXPECT_EQ(spawns, Lv{0});
    EXPECT_TRUE(log_.HasError("MAX CARRIAGE COUNT6"));

    // A resumed level (false) keeps the highest level, while a new one (true) forgets it.
    levels_.startLoad.Raise(false);
    EXPECT_EQ(levelRules_.MaxCreatedLevel(), 3);
    levels_.startLoad.Raise(true);
    EXPECT_EQ(levelRules_.MaxCreatedLevel(), 0);
}

// A pair need not be adjacent: {2, 1, 2} becomes {3, 1}. Level 14 is the top, so {14, 14} cannot
// merge, while {14, 13, 13} skips the 14 and joins the 13s. NotMax can hold without a pair, as in
// {3, 2, 1}.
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
        // With far more than the price of 30, only the train can be the reason for a refusal.
        gold_.SetCurrency(CurrencyType::Gold, 1000);
        EXPECT_EQ(merge_->canPurchase().Value(), c.canMerge) << ::testing::PrintToString(c.train);
        EXPECT_EQ(merge_->NotMax().Value(), c.notMax) << ::testing::PrintToString(c.train);

        const std::int32_t before = gold_.GetCurrency(CurrencyType::Gold);
        merge_->Upgrade();
        EXPECT_EQ(Levels(carriages_.Carriages()), c.after) << ::testing::PrintToString(c.train);
        EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), c.canMerge ? before - 30 : before);
        EXPECT_EQ(data_.trainSaves > 0, c.canMerge);
        // A successful merge moves the merge level to 1 and the price to 90; loading level 0
        // brings back 30 for the next case.
        data_.statLoaded.Raise(StatType::Merge, 0);
    }
}

TEST_F(CarriageUpgradeTest, MergeKeepsTheEarlierCarriageAndRemovesTheLater) {
    SetTrain({2, 1, 2});
    const TrainCarriagePtr first = carriages_.Carriages()[0];
    const TrainCarriagePtr third = carriages_.Carriages()[2];
    // Exactly the price, which is enough to buy.
    gold_.SetCurrency(CurrencyType::Gold, 30);

    merge_->Upgrade();

    // Comparing pointers shows that the first carriage is raised in place and not replaced by a
    // new one.
    EXPECT_EQ(carriages_.Carriages()[0], first);
    EXPECT_EQ(first->Level(), 3);
    EXPECT_EQ(static_cast<LevelCarriage&>(*first).animations, std::vector{AnimateMode::PopUp});
    EXPECT_EQ(std::count(carriages_.Carriages().begin(), carriages_.Carriages().end(), third), 0);
    EXPECT_EQ(merge_->Level(), 1);
    EXPECT_EQ(merge_->UpgradePrice(), 90);
}

TEST_F(CarriageUpgradeTest, HighestLevelFromEightToNineRaisesTheWeakCarriagesToFive) {
    SetTrain({8, 8, 4, 2});
    // The spawn level reached 4 with the first carriage, before the weaker ones came back.
    ASSERT_EQ(Levels(carriages_.Carriages()), (Lv{8, 8, 4, 2}));
    ASSERT_EQ(add_->MaxCarriageCount(), 11);
    // Taken before the merge, since removing the second carriage shifts this one from index 3 to
    // 2.
    const TrainCarriagePtr weak = carriages_.Carriages()[3];
    gold_.SetCurrency(CurrencyType::Gold, 30);

    merge_->Upgrade();

    EXPECT_EQ(levelRules_.MaxCreatedLevel(), 9);
    EXPECT_EQ(add_->SpawnCarriageLevel(), 5);
    EXPECT_EQ(add_->MaxCarriageCount(), 12);
    EXPECT_TRUE(log_.HasError("MAX CARRIAGE COUNT12"));
    // Highest level 9 moves the spawn level to 5, so the carriages at 4 and 2 are both lifted
    // straight to 5.
    EXPECT_EQ(Levels(carriages_.Carriages()), (Lv{9, 5, 5}));
    EXPECT_EQ(static_cast<LevelCarriage&>(*weak).animations, std::vector{AnimateMode::PopUp});
    EXPECT_EQ(data_.trainSaves, 2);  // once for the raised carriages, once for the merge
}

// Six carriages with highest level 3 fill the limit of 6, so the purchase is refused in spite of
// 1000 gold.
TEST_F(CarriageUpgradeTest, AddingStopsAtTheLimitUntilTheHighestLevelReachesFour) {
    SetTrain({3, 2, 1, 0, 0, 0});
    gold_.SetCurrency(CurrencyType::Gold, 1000);
    EXPECT_FALSE(add_->canPurchase().Value());
    EXPECT_FALSE(add_->NotMax().Value());
    add_->Upgrade();
    EXPECT_EQ(carriages_.CarriagesCount(), 6);

    // This carriage is not part of the train; it only lifts the highest level. The purchase opens
    // without any new gold change.
    levelRules_.CheckMaxLevel(LevelCarriage(4));
    EXPECT_EQ(add_->MaxCarriageCount(), 7);
    EXPECT_TRUE(add_->canPurchase().Value());
    add_->Upgrade();
    EXPECT_EQ(carriages_.CarriagesCount(), 7);
    EXPECT_EQ(carriages_.Carriages().back()->Level(), 0);
    // One save in total: the refused attempt above recorded none.
    EXPECT_EQ(data_.trainSaves, 1);
    EXPECT_FALSE(add_->canPurchase().Value());
}

TEST_F(CarriageUpgradeTest, AddPricesFollowTheAddLevelNotTheCarriageCount) {
    SetTrain({0});
    gold_.SetCurrency(CurrencyType::Gold, 1000);
    std::vector<std::int32_t> paid;
    for (int i = 0; i < 3; ++i) {
        // Read before buying, because Upgrade moves the price on to the next level.
        paid.push_back(add_->UpgradePrice());
        add_->Upgrade();
        // After two additions the train is {0, 0, 0}; the merge leaves {1, 0}, yet the next
        // addition still costs 150.
        if (i == 1)
            merge_->Upgrade();  // fewer carriages, same add level
    }
    EXPECT_EQ(paid, (Lv{50, 100, 150}));
    EXPECT_EQ(add_->Level(), 3);
    EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), 1000 - 300 - 30);
}

}  // namespace
}  // namespace rr
