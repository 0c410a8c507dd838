#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "GameRunFixture.h"

namespace rr::e2e {
namespace {

class ReplayTest : public GameRunFixture {
  protected:
    // A saved game that has finished the first level and stands inside the second one's first
    // wave, with gold, carriages and zombies of its own.
    void SetUp() override {
        GameRunFixture::SetUp();
        const RunResult first =
            Play({"--new-game", "--seed", "5", "--autoplay", "full", "--until-level", "1"});
        ASSERT_EQ(first.exitCode, 0) << Tail(first.err);
        const RunResult second = Play({"--seed", "5", "--autoplay", "full", "--frames", "900"});
        ASSERT_EQ(second.exitCode, 0) << Tail(second.err);
        saved_ = DumpSaveJson();
        ASSERT_EQ(saved_.value("Level", -1), 1) << saved_.dump();
    }

    // The save with the records left out, which a replay may change.
    static Json WithoutRecords(Json save) {
        save.erase("Records");
        return save;
    }

    Json saved_;
};

// A replay of the first level plays it to its end on a store of its own, goes back to the saved
// game and ends the run there: the save is the one from before but for the records.
TEST_F(ReplayTest, AFinishedReplayLeavesTheSaveAsItWasButForTheRecords) {
    const RunResult replay =
        Play({"--seed", "8", "--autoplay", "full", "--replay-level", "0"}, true);
    ASSERT_EQ(replay.exitCode, 0) << Tail(replay.out);
    EXPECT_NE(replay.out.find("replay of level 1 starts"), std::string::npos) << Tail(replay.out);
    EXPECT_NE(replay.out.find("level 1 wave 3/3 done"), std::string::npos)
        << "the replay did not play the level to its end:\n"
        << Tail(replay.out);
    EXPECT_NE(replay.out.find("replay left: back to the saved game"), std::string::npos)
        << Tail(replay.out);
    // The run's game time counts the replay too, though the game is built anew when it ends.
    long long ranFrames = 0;
    double ranSeconds = 0.0;
    for (const std::string& line : Lines(replay.out))
        std::sscanf(line.c_str(), "[info] ran %lld frames, %lf s of game time", &ranFrames,
                    &ranSeconds);
    ASSERT_GT(ranFrames, 0) << Tail(replay.out);
    EXPECT_NEAR(ranSeconds, static_cast<double>(ranFrames) / 60.0, 0.1) << Tail(replay.out);
    const Json after = DumpSaveJson();
    EXPECT_EQ(WithoutRecords(after), WithoutRecords(saved_));
    for (const auto& [key, value] : after.items()) {
        if (key != "Records") {
            EXPECT_EQ(value, saved_.value(key, Json())) << key;
        }
    }
}

// A run that ends in the middle of a replay (its quit is the last focus loss a phone app hears)
// saves the saved game as it was and nothing of the replay; a level not finished yet cannot be
// replayed, and the save stays as it is.
TEST_F(ReplayTest, AReplayLeftUnfinishedOrRefusedKeepsTheSave) {
    for (const char* frames : {"1", "600"}) {
        const RunResult cut = Play(
            {"--seed", "8", "--autoplay", "full", "--replay-level", "0", "--frames", frames}, true);
        ASSERT_EQ(cut.exitCode, 0) << Tail(cut.out);
        EXPECT_NE(cut.out.find("replaying level 1 on a store of its own"), std::string::npos)
            << Tail(cut.out);
        EXPECT_EQ(DumpSaveJson(), saved_) << "after " << frames << " frames of the replay";
    }

    const RunResult refused = Play({"--seed", "8", "--replay-level", "4"}, true);
    EXPECT_EQ(refused.exitCode, 2) << Tail(refused.out);
    EXPECT_NE(refused.out.find("level 5 cannot be replayed: it is not finished yet"),
              std::string::npos)
        << Tail(refused.out);
    EXPECT_EQ(DumpSaveJson(), saved_);
}

}  // namespace
}  // namespace rr::e2e
