/*
 * Tests the visual rewards for kills, merges, purchases and cleared waves inside a running game.
 * The fixture plays until there are carriages and a living zombie, then the tests call the reward
 * hooks directly and watch particle pools, scales and label sizes. Most of them advance only the
 * rewards and tweens, which keeps the game state still; the coin flight test runs whole frames.
 * The pools are fixed in size, and the tests rely on that when they count pieces or hold on to one
 * particle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/MemoryKeyValueStore.h"
#include "engine/ui/UiCanvas.h"
#include "platform/TextLook.h"
#include "support/AllocationCounter.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"
#include "train/MonoTrainCarriage.h"

namespace rr {
namespace {

// The whole game on a small level, past the tutorial, with zombies walking and a few carriages
// bought, so that every reward has something to start from.
class RewardsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The store has to say the tutorial is done before the rig starts the game on it.
        store_.SetInt("Tutor", 1);
        rig_.Start();
        rig_.play().currencyManager->SetCurrency(CurrencyType::Gold, 1000000);
        for (int i = 0; i < 3; ++i)
            rig_.Tap(*ui().addButton->button);
        rig_.play().inputController->SetIsPressed(true);
        // Stops at the first zombie and gives up after 600 frames. The asserts below then fail the
        // setup, and the test body, which takes the front zombie and carriage unchecked, does not
        // run.
        for (int i = 0; i < 600 && Enemies().empty(); ++i)
            rig_.RunFrames(1);
        ASSERT_FALSE(Enemies().empty());
        ASSERT_GE(Carriages().size(), 2u);
    }

    UiContainer& ui() { return *rig_.root->uiContainer; }
    UiRewards& rewards() { return rig_.root->hud->Rewards(); }
    GameSettings& settings() { return *rig_.root->feedbackContainer->settings; }
    const std::vector<IEnemy*>& Enemies() {
        return rig_.play().enemyContainer->enemyController->enemies();
    }
    const std::vector<TrainCarriagePtr>& Carriages() {
        return rig_.play().trainContainer->carriageController->Carriages();
    }
    // The order is fixed, so an index into one result fits the next. Each call builds a vector,
    // which is an allocation, so it must stay out of any stretch where allocations are counted.
    std::vector<UiParticlePool*> Pools() {
        return {rewards().sparks.get(), rewards().coins.get(), rewards().confetti.get()};
    }
    // A frame of the looks alone: the rewards and the tweens move on, the game does not, so
    // that the level cannot end under a long test.
    void LooksFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            rewards().Update(1.0f / 60.0f);
            rig_.engine.tweens.Update(1.0f / 60.0f);
        }
    }
    TextLook& LabelOf(const TrainCarriagePtr& carriage) {
        return *carriage->GetMonoTrainCarriage().levelText;
    }

    // Members are built in the order declared, and the rig is built on the store, so the store
    // comes first.
    MemoryKeyValueStore store_;
    GameRig rig_{store_, TestDesignerData({MakeRectLevel("a", 16, 16, {6, 6}, {9, 9})})};
};

TEST_F(RewardsTest, PoolsNeverGrowAndNothingIsAllocatedUnderABurstOfKillsAndMerges) {
    std::vector<std::size_t> capacities;
    std::set<const IUiObject*> elements;
    // Records the capacity of each pool and the identity of its elements, so that swapping an
    // element for a new one would show even if the count stayed the same.
    for (UiParticlePool* pool : Pools()) {
        ASSERT_NE(pool, nullptr);
        capacities.push_back(pool->Capacity());
        for (const UiParticle& p : pool->Particles())
            elements.insert(p.element);
    }
    IEnemy* zombie = Enemies().front();
    const TrainCarriagePtr carriage = Carriages().front();

    // Far more than any pool holds, all between two frames, then the frames that play them out.
    const long before = test::AllocationCount();
    for (int i = 0; i < 400; ++i) {
        rewards().OnKill(zombie);
        rewards().OnMerge(carriage);
        if (i % 50 == 0)
            rewards().OnWaveCleared();
        // The index cycles through 0 to 3, so each gets 100 of the 400 purchases.
        rewards().OnPurchase(static_cast<std::size_t>(i % 4));
    }
    for (int frame = 0; frame < 120; ++frame)
        rewards().Update(1.0f / 60.0f);
    EXPECT_EQ(test::AllocationCount(), before);

    std::set<const IUiObject*> after;
    for (std::size_t i = 0; i < Pools().size(); ++i) {
        UiParticlePool& pool = *Pools()[i];
        EXPECT_EQ(pool.Capacity(), capacities[i]);
        for (const UiParticle& p : pool.Particles())
            after.insert(p.element);
    }
    EXPECT_EQ(after, elements) << "the same elements, none made";
}

TEST_F(RewardsTest, AFullPoolHandsOutItsOldestPieceAndLandsItsCoinFirst) {
    UiParticlePool& coins = *rewards().coins;
    IEnemy* zombie = Enemies().front();
    // The coins of the kills so far land first.
    LooksFrames(120);
    // One kill takes one coin, so this fills the pool exactly. No frame runs in between, so none
    // of the coins can land meanwhile.
    for (std::size_t i = 0; i < coins.Capacity(); ++i)
        rewards().OnKill(zombie);
    EXPECT_EQ(coins.ActiveCount(), coins.Capacity());
    IUiText& gold = *ui().goldText;
    // The counter is at rest here. Without this check, a pulse left from an earlier coin could
    // pass for the one expected below.
    EXPECT_FLOAT_EQ(gold.Scale().x, 1.0f);
    rewards().OnKill(zombie);
    EXPECT_EQ(coins.ActiveCount(), coins.Capacity());
    // The forced landing shows in the counter's scale only after the looks have moved on a frame.
    LooksFrames(1);
    EXPECT_GT(gold.Scale().x, 1.0f) << "the oldest coin landed to make room";
}

TEST_F(RewardsTest, ACoinFliesFromTheZombieToTheGoldCounterWhichPulsesAsItLands) {
    UiParticlePool& coins = *rewards().coins;
    IEnemy* zombie = Enemies().front();
    rewards().OnKill(zombie);
    rig_.RunFrames(1);
    ASSERT_EQ(coins.ActiveCount(), 1u);
    // The iterator is kept over the whole flight. That works because the pool does not grow, and
    // it lets the end of the test look at the same particle after it has gone inactive.
    auto coin = std::find_if(coins.Particles().begin(), coins.Particles().end(),
                             [](const UiParticle& p) { return p.active; });
    const Vec2 counter = rig_.session->Canvas().ScreenRect(*ui().goldText).Center();
    const float startDistance = glm::length(coin->at - counter);
    EXPECT_TRUE(coin->element->ActiveInHierarchy());
    rig_.RunFrames(20);
    EXPECT_LT(glm::length(coin->at - counter), 0.8f * startDistance) << "on its way";
    // The pulse swells and dies down again, so the largest scale over the frames is kept instead
    // of the last one.
    float largest = 1.0f;
    for (int i = 0; i < 60; ++i) {
        rig_.RunFrames(1);
        largest = std::max(largest, ui().goldText->Scale().x);
    }
    EXPECT_EQ(coins.ActiveCount(), 0u);
    EXPECT_FALSE(coin->element->ActiveInHierarchy());
    EXPECT_GT(largest, 1.1f) << "the counter pulsed as the coin landed";
}

// Each row starts one effect and tells how far it moved things over the frames after it, as
// the largest change of a scale or a place, or how many pieces it threw.
TEST_F(RewardsTest, ReducedMotionTurnsEveryMotionOffAndStillShowsTheCoin) {
    struct Row {
        const char* effect;
        std::function<void()> start;
        std::function<float()> measure;
    };
    const TrainCarriagePtr carriage = Carriages().front();
    IEnemy* zombie = Enemies().front();
    FinishLevelPanel& finish = *ui().finishLevelPanel;
    UiTutorialPointer& pointer = *ui().addButton->pointer;
    auto active = [](UiParticlePool* pool) { return static_cast<float>(pool->ActiveCount()); };
    auto away = [](const Vec2& scale) {
        return std::max(std::abs(scale.x - 1), std::abs(scale.y - 1));
    };
    const std::vector<Row> rows = {
        {"merge sparks", [&] { rewards().OnMerge(carriage); },
         [&] { return active(rewards().sparks.get()); }},
        {"merge pop of the level number", [&] { rewards().OnMerge(carriage); },
         [&, size = LabelOf(carriage).size] {
             // The size to compare with is captured when the table is built, before any effect has
             // run, so the ratio is measured from the resting label.
             return std::abs(LabelOf(carriage).size / size - 1.0f);
         }},
        {"wave confetti", [&] { rewards().OnWaveCleared(); },
         [&] { return active(rewards().confetti.get()); }},
        {"purchase bounce", [&] { rewards().OnPurchase(1); },
         [&] { return away(ui().mergeButton->button->Scale()); }},
        {"coin flight", [&] { rewards().OnKill(zombie); },
         [&] {
             // Adds the distance still to go and the speed, so the sum is zero only for a coin
             // that rests on its target. With no active coin it is zero as well, which is why the
             // end of the test checks separately that a coin is shown.
             for (const UiParticle& p : rewards().coins->Particles()) {
                 if (p.active)
                     return glm::length(p.at - p.to) + glm::length(p.velocity);
             }
             return 0.0f;
         }},
        {"gold pulse", [&] { rewards().OnKill(zombie); },
         [&] { return away(ui().goldText->Scale()); }},
        {"finish panel flourish", [&] { finish.Show(true); },
         [&] { return away(finish.bg->Scale()); }},
        {"tutorial pointer bob", [&] { pointer.SetShown(true); },
         [&] { return std::abs(pointer.Offset()); }},
    };
    // Full motion goes first and proves that each measure does react to its effect. Otherwise a
    // row that measured the wrong thing would pass the reduced run with zero.
    for (bool still : {false, true}) {
        settings().SetReducedMotion(still);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.effect) + (still ? ", reduced motion" : ", full motion"));
            row.start();
            float most = 0.0f;
            // Fifty frames are about 0.83 s. That has to be long enough for a coin to reach the
            // counter, or the gold pulse row would see nothing at full motion.
            for (int frame = 0; frame < 50; ++frame) {
                LooksFrames(1);
                most = std::max(most, row.measure());
            }
            if (still)
                EXPECT_EQ(most, 0.0f);
            else
                EXPECT_GT(most, 0.01f);
            // Puts the panel and pointer away and lets a second of looks pass, so that leftover
            // sparks, coins or pulses do not leak into the next row's measure.
            finish.Show(false);
            pointer.SetShown(false);
            LooksFrames(60);
        }
    }
    // What a moving coin told is still told: it shows, still, at the counter.
    rewards().OnKill(zombie);
    LooksFrames(1);
    ASSERT_EQ(rewards().coins->ActiveCount(), 1u);
    for (const UiParticle& p : rewards().coins->Particles()) {
        if (p.active) {
            EXPECT_TRUE(p.element->ActiveInHierarchy());
            const UiScreenRect counter = rig_.session->Canvas().ScreenRect(*ui().goldText);
            EXPECT_TRUE(counter.Contains(p.at));
        }
    }
}

}  // namespace
}  // namespace rr
