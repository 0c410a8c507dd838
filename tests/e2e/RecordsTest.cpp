#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "e2e/GameRunFixture.h"
#include "engine/CapturingLog.h"
#include "engine/SqliteKeyValueStore.h"

namespace rr::e2e {
namespace {

class RecordsTest : public GameRunFixture {
  protected:
    // The first level's stored record, or nothing.
    std::optional<Json> FirstLevelRecord() {
        const Json save = DumpSaveJson();
        if (!save.contains("Records"))
            return std::nullopt;
        const Json records = Json::parse(save["Records"].get<std::string>(), nullptr, false);
        for (const Json& level : records.value("levels", Json::array())) {
            if (level.value("level", -1) == 0)
                return level;
        }
        return std::nullopt;
    }

    // Puts a save holding nothing but these records in place: the next run starts a new game
    // on them, as a player's new level starts over the records of the levels before.
    void StoreOnlyRecords(double best, int stars) {
        std::filesystem::remove(save_);
        CapturingLog log;
        auto opened = SqliteKeyValueStore::Open(save_, log);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->SetString(
            "Records",
            fmt::format(R"({{"version":1,"levels":[{{"level":0,"best":{},"stars":{}}}]}})", best,
                        stars));
    }

    RunResult PlayFirstLevel() const {
        return Play({"--seed", "20240", "--autoplay", "full", "--until-level", "1"}, true);
    }
};

// The record is the level's game time: frames of exactly 1/60 s from the level's start to the
// frame it finished in, not counting the second the finish panel is looked at.
TEST_F(RecordsTest, TheFirstLevelsRecordIsItsGameTimeAndAFasterRunRaisesIt) {
    const RunResult first =
        Play({"--new-game", "--seed", "20240", "--autoplay", "full", "--until-level", "1"}, true);
    ASSERT_EQ(first.exitCode, 0) << Tail(first.out);
    const std::optional<Json> record = FirstLevelRecord();
    ASSERT_TRUE(record) << DumpSave();
    const double best = record->value("best", 0.0);
    EXPECT_EQ(record->value("stars", 0), 3) << "the autoplayer finishes inside the first par";
    const double frames = best * 60.0;
    EXPECT_NEAR(frames, std::round(frames), 0.01) << "not a whole number of frames: " << best;
    double ran = 0.0;
    long long ranFrames = 0;
    for (const std::string& line : Lines(first.out)) {
        if (std::sscanf(line.c_str(), "[info] ran %lld frames, %lf s of game time", &ranFrames,
                        &ran) == 2)
            break;
    }
    ASSERT_GT(ran, 0.0) << Tail(first.out);
    EXPECT_GT(ran - best, 0.9) << "the panel's second counted in";
    EXPECT_LT(ran - best, 1.5);
    EXPECT_NE(first.out.find(fmt::format("[info] RECORD level 1: {:.2f} s of game time", best)),
              std::string::npos)
        << Tail(first.out);

    // The same run two frames short of that time has not finished the level; one frame past it
    // has, with the same time.
    const auto finishFrame = static_cast<long long>(std::llround(frames));
    for (const long long limit : {finishFrame - 2, finishFrame + 1}) {
        SCOPED_TRACE(limit);
        std::filesystem::remove(save_);
        ASSERT_EQ(Play({"--new-game", "--seed", "20240", "--autoplay", "full", "--frames",
                        std::to_string(limit)})
                      .exitCode,
                  0);
        const std::optional<Json> partial = FirstLevelRecord();
        EXPECT_EQ(partial.has_value(), limit > finishFrame);
        if (partial) {
            EXPECT_EQ(partial->value("best", 0.0), best);
        }
    }

    struct Case {
        const char* name;
        double stored;
        double expected;
        bool newBest;
    };
    const Case cases[] = {
        {"a stored record slower by a minute is raised", best + 60.0, best, true},
        {"a stored record faster by a minute stays", best - 60.0, best - 60.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreOnlyRecords(c.stored, 1);
        const RunResult again = PlayFirstLevel();
        ASSERT_EQ(again.exitCode, 0) << Tail(again.out);
        EXPECT_EQ(again.out.find("cannot be read"), std::string::npos) << Tail(again.out);
        const std::optional<Json> kept = FirstLevelRecord();
        ASSERT_TRUE(kept);
        EXPECT_NEAR(kept->value("best", 0.0), c.expected, 1e-9);
        // The stars are the most any finish earned: the run's three.
        EXPECT_EQ(kept->value("stars", 0), 3);
        EXPECT_EQ(again.out.find(", a new best") != std::string::npos, c.newBest)
            << Tail(again.out);
    }
}

}  // namespace
}  // namespace rr::e2e
