#include <gtest/gtest.h>

#include <vector>

#include "enemies/IEnemy.h"
#include "engine/MemoryKeyValueStore.h"
#include "persistence/RecordBook.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// A frame's time is a float; a few hundred of them add up to within this of frames / 60.
constexpr double kSlack = 1e-4;

DesignerData TwoLevels() {
    return TestDesignerData({MakeRectLevel("a", 12, 12, {5, 5}, {6, 6}, LevelZoneType::Grass, 1),
                             MakeRectLevel("b", 14, 14, {6, 6}, {7, 7})});
}

// A game over store whose player has seen the tutorial, started and run for a frame.
struct Game {
    explicit Game(MemoryKeyValueStore& store)
        : rig((store.SetInt("Tutor", 1), store), TwoLevels()) {
        rig.Start();
        rig.RunFrames(1);
    }

    LevelRecordKeeper& records() { return *rig.root->levelRecords; }
    FinishLevelPanel& panel() { return *rig.root->uiContainer->finishLevelPanel; }

    // Kills every zombie in play frame after frame until the level is complete; the frames run.
    int PlayToTheEnd() {
        bool complete = false;
        Subscription watch =
            rig.play().levelManager->OnLevelComplete().Subscribe([&complete] { complete = true; });
        int frames = 0;
        for (; frames < 6000 && !complete; ++frames) {
            for (IEnemy* enemy : rig.play().enemyContainer->enemyController->enemies())
                enemy->SetDamage(1.0e6f);
            rig.RunFrames(1);
        }
        watch.Dispose();
        EXPECT_TRUE(complete);
        return frames;
    }

    GameRig rig;
};

// The level's clock counts game time only, and a game closed mid-level goes on from its save's
// time when it is opened again, up to a finish timed over both runs.
TEST(LevelRecordsTest, ALevelIsTimedInGameTimeAcrossAPauseAndARestart) {
    MemoryKeyValueStore store;
    double saved = 0.0;
    {
        Game game(store);
        const double atStart = game.records().Seconds();
        game.rig.RunFrames(120);
        EXPECT_NEAR(game.records().Seconds() - atStart, 120 * kFrame, kSlack);
        PauseController& pause = *game.rig.root->feedbackContainer->pauseController;
        pause.Pause();
        const double paused = game.records().Seconds();
        game.rig.RunFrames(300);
        EXPECT_EQ(game.records().Seconds(), paused);
        pause.Resume();
        game.rig.RunFrames(60);
        saved = game.records().Seconds();
        game.rig.Quit();
    }
    Game again(store);
    // The first frame of the resumed run counts too.
    EXPECT_NEAR(again.records().Seconds(), saved + kFrame, kSlack);
    const double before = again.records().Seconds();
    const int frames = again.PlayToTheEnd();
    ASSERT_TRUE(again.records().Finish());
    const LevelFinish finish = *again.records().Finish();
    EXPECT_EQ(finish.level, 0);
    EXPECT_NEAR(finish.seconds, before + frames * kFrame, 2 * kFrame);
    EXPECT_TRUE(finish.newBest);
    RecordBook book(store, again.rig.log);
    book.Load();
    ASSERT_TRUE(book.Find(0));
    EXPECT_EQ(book.Find(0)->best, finish.seconds);
    EXPECT_EQ(book.Find(0)->stars, finish.stars);
}

// The finish panel shows the time, the best, "New best!" only for a new best, and pops the
// earned stars in one after another; the records outlive the level, whose next one starts at 0.
TEST(LevelRecordsTest, TheFinishPanelShowsTheTimeTheBestAndTheStarsAndRecordsCarryOver) {
    struct Case {
        const char* name;
        // A best stored before the run, if any.
        double storedBest;
        bool newBest;
    };
    const Case cases[] = {
        {"a first finish", 0.0, true},
        {"slower than the stored best", 0.05, false},
        {"faster than the stored best", 3000.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        if (c.storedBest > 0.0)
            store.SetString(RecordBook::kKey, R"({"version":1,"levels":[{"level":0,"best":)" +
                                                  std::to_string(c.storedBest) +
                                                  R"(,"stars":1}]})");
        Game game(store);
        game.PlayToTheEnd();
        ASSERT_TRUE(game.records().Finish());
        const LevelFinish finish = *game.records().Finish();
        EXPECT_EQ(finish.newBest, c.newBest);
        const double best = c.newBest ? finish.seconds : c.storedBest;
        EXPECT_EQ(finish.best, best);
        FinishLevelPanel& panel = game.panel();
        EXPECT_EQ(panel.timeValue->Text(), FinishLevelPanel::FormatTime(finish.seconds));
        EXPECT_EQ(panel.bestValue->Text(), FinishLevelPanel::FormatTime(best));
        EXPECT_EQ(panel.newBest->ActiveSelf(), c.newBest);
        ASSERT_GE(finish.stars, 1);
        // The first star pops in after the panel has risen; the last earned one after the others.
        auto scale = [&panel](int i) {
            return panel.stars[static_cast<std::size_t>(i)]->Scale().x;
        };
        EXPECT_EQ(scale(0), 0.0f);
        game.rig.RunFrames(static_cast<int>(FinishLevelPanel::kFlourishDuration * 60.0f) + 6);
        EXPECT_GT(scale(0), 0.0f);
        if (finish.stars > 1) {
            EXPECT_EQ(scale(finish.stars - 1), 0.0f);
        }
        game.rig.RunFrames(120);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(scale(i), 1.0f) << i;
            EXPECT_EQ(panel.stars[static_cast<std::size_t>(i)]->TextColor(),
                      i < finish.stars ? panel.starEarned : panel.starMissed)
                << i;
        }
        game.rig.play().levelManager->NextLevel();
        game.rig.RunFrames(1);
        EXPECT_NEAR(game.records().Seconds(), kFrame, kSlack);
        RecordBook book(store, game.rig.log);
        book.Load();
        ASSERT_TRUE(book.Find(0));
        EXPECT_EQ(book.Find(0)->best, best);
    }
}

// With reduced motion the stars stand at once, as the panel does.
TEST(LevelRecordsTest, WithReducedMotionTheStarsStandAtOnce) {
    MemoryKeyValueStore store;
    Game game(store);
    game.panel().SetStill(true);
    game.PlayToTheEnd();
    ASSERT_TRUE(game.records().Finish());
    for (IUiText* star : game.panel().stars)
        EXPECT_EQ(star->Scale().x, 1.0f);
}

}  // namespace
}  // namespace rr
