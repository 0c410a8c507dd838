/*
 * Checks the gold balance: how additions and sets treat their limits, what listeners are told, and
 * when amounts reach the saved progress. The currency manager works on its own until the progress
 * is loaded, and from then on its changes show up in the progress map. Level starts come in
 * through the fake level manager and either keep or clear the balance.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "economy/CurrencyManager.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "persistence/GameSaveController.h"
#include "support/FakeLevelManager.h"

namespace rr {
namespace {

class CurrencyManagerTest : public ::testing::Test {
  protected:
    MemoryKeyValueStore store_;
    CapturingLog log_;
    GameSaveController progress_{false, store_, log_};
    FakeLevelManager levels_;
    CurrencyManager gold_{progress_, levels_};
    std::vector<std::pair<CurrencyType, std::int32_t>> changes_;

    // Subscribing before each test body lets changes_ record every notice, including those raised
    // by Load.
    void SetUp() override {
        gold_.onCurrencyChange().Subscribe([this](CurrencyType t, std::int32_t v) {
            changes_.push_back({t, v});
        });
    }
};

// The steps build on each other: 50 - 80 stops at 0, a set to -5 stays, and -5 + 7 gives 2.
TEST_F(CurrencyManagerTest, AdditionsClampAtZeroAndSetDoesNot) {
    struct Step {
        bool set;
        std::int32_t value;
        std::int32_t expected;
    };
    const Step steps[] = {
        {true, 50, 50},   // set
        {false, -80, 0},  // an addition never goes below 0
        {true, -5, -5},   // a set is not clamped
        {false, 7, 2},
        {true, std::numeric_limits<std::int32_t>::max() - 1,
         std::numeric_limits<std::int32_t>::max() - 1},
        {false, 10, std::numeric_limits<std::int32_t>::max()},  // saturates instead of wrapping
    };
    for (const auto& s : steps) {
        changes_.clear();
        if (s.set) {
            gold_.SetCurrency(CurrencyType::Gold, s.value);
        } else {
            gold_.AddCurrency(CurrencyType::Gold, s.value);
        }
        EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), s.expected);
        // Each operation gives exactly one notice, and it carries the resulting balance, not the
        // requested amount.
        ASSERT_EQ(changes_.size(), 1u);
        EXPECT_EQ(changes_[0].second, s.expected);
    }
    gold_.SetCurrency(CurrencyType::Gold, 100);
    // The comparison is inclusive: 100 covers a price of 100.
    EXPECT_TRUE(gold_.IsEnough(CurrencyType::Gold, 100));
    EXPECT_FALSE(gold_.IsEnough(CurrencyType::Gold, 101));
}

TEST_F(CurrencyManagerTest, ChangesReachTheStoreOnlyAfterTheLoad) {
    gold_.AddCurrency(CurrencyType::Gold, 30);
    EXPECT_TRUE(progress_.currencyValues().empty());

    store_.SetString("currency", R"({"Gold":900})");
    progress_.Load();
    // The stored 900 replaces the 30 collected before the load; the two are not summed.
    EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), 900);
    gold_.AddCurrency(CurrencyType::Gold, 5);
    EXPECT_EQ(progress_.currencyValues().at(CurrencyType::Gold), 905);

    // A new level starts from nothing, a resumed one keeps the amount.
    levels_.OnLevelStartLoad().Raise(false);
    EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), 905);
    levels_.OnLevelStartLoad().Raise(true);
    EXPECT_EQ(gold_.GetCurrency(CurrencyType::Gold), 0);
    // The reset is written through as well, so the progress does not keep the old 905.
    EXPECT_EQ(progress_.currencyValues().at(CurrencyType::Gold), 0);
}

TEST_F(CurrencyManagerTest, LoadWithoutStoredGoldHandsTheOwnMapToTheStore) {
    progress_.Load();
    // Loading announces gold even though the balance was 0 already.
    ASSERT_EQ(changes_.size(), 1u);
    EXPECT_EQ(changes_[0], std::make_pair(CurrencyType::Gold, 0));
    // The load also creates the gold entry; at() would throw if it were absent.
    EXPECT_EQ(progress_.currencyValues().at(CurrencyType::Gold), 0);
}

}  // namespace
}  // namespace rr
