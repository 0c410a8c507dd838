#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/GameRunFixture.h"

namespace rr::e2e {
namespace {

using GameRunTest = GameRunFixture;

std::vector<ProgressLine> Progress(const RunResult& run) {
    std::vector<ProgressLine> lines;
    for (const std::string& line : Lines(run.out)) {
        ProgressLine p = ParseProgress(line);
        EXPECT_FALSE(p.what.empty()) << "not a progress line on stdout: \"" << line << "\"";
        lines.push_back(p);
    }
    return lines;
}

TEST_F(GameRunTest, FullAutoplayCompletesTheFirstLevelAndStartsTheSecond) {
    const RunResult run =
        Play({"--new-game", "--seed", "5", "--autoplay", "full", "--until-level", "1"});
    ASSERT_EQ(run.exitCode, 0) << Tail(run.err);
    const std::vector<ProgressLine> lines = Progress(run);
    ASSERT_FALSE(lines.empty());

    // Every wave of the first level starts and ends with all its zombies killed, in order.
    const int waves = lines.front().waveCount;
    ASSERT_GT(waves, 0);
    std::size_t i = 0;
    for (int wave = 1; wave <= waves; ++wave) {
        ASSERT_LT(i + 1, lines.size()) << "the run stopped before wave " << wave << " ended";
        const ProgressLine& start = lines[i];
        const ProgressLine& done = lines[i + 1];
        EXPECT_EQ(start.level, 1);
        EXPECT_EQ(start.wave, wave);
        EXPECT_EQ(start.what, "start");
        EXPECT_EQ(start.killed, 0);
        EXPECT_EQ(done.wave, wave);
        EXPECT_EQ(done.what, "done");
        EXPECT_EQ(done.killed, done.total) << "wave " << wave << " ended with zombies left";
        i += 2;
    }
    ASSERT_LT(i, lines.size()) << "no line for the second level";
    EXPECT_EQ(lines[i].level, 2);
    EXPECT_EQ(lines[i].wave, 1);
    EXPECT_EQ(lines[i].what, "start");
    EXPECT_NE(FileText(log_).find("[error] COMPLETE ALL"), std::string::npos);

    const Json save = DumpSaveJson();
    EXPECT_EQ(save.value("Level", -1), 1);
    EXPECT_EQ(save.value("Wave", -1), 0);
}

// The parts of the stored field that hold the player's progress: the rails, the planned and
// pending cells, and how many zombies each border cell still has to send.
Json FieldProgress(const Json& save) {
    const Json field = Json::parse(save.value("fieldProgress", std::string("{}")), nullptr, false);
    if (!field.is_object() || !field.contains("CellsData"))
        return Json();
    const Json& cells = field["CellsData"];
    Json progress = Json::object();
    for (const char* key : {"rails", "fakes", "pendings"})
        progress[key] = cells.value(key, Json::array());
    // A resumed wave may list border cells that have no zombie left; those carry no progress.
    std::set<std::pair<std::string, int>> remaining;
    for (const Json& border : cells.value("bordrs", Json::array())) {
        if (border.value("enemyCount", 0) > 0)
            remaining.emplace(border["index"].dump(), border.value("enemyCount", 0));
    }
    for (const auto& [index, count] : remaining)
        progress["remaining"].push_back(Json::array({index, count}));
    return progress;
}

TEST_F(GameRunTest, QuitMidWaveResumesTheSameWaveWithItsGoldTrainAndZombies) {
    // The first of these run lengths that ends inside a wave, after some kills (gold earned),
    // with zombies walking on the field.
    ProgressLine last;
    Json before;
    for (long long candidate : {300LL, 480LL, 200LL, 720LL, 120LL}) {
        const RunResult run = Play({"--new-game", "--seed", "9", "--autoplay", "full", "--frames",
                                    std::to_string(candidate)});
        ASSERT_EQ(run.exitCode, 0) << Tail(run.err);
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_FALSE(lines.empty());
        last = ParseProgress(lines.back());
        before = DumpSaveJson();
        const Json zombies =
            Json::parse(before.value("EnemiesData", std::string()), nullptr, false);
        if (last.killed < last.total && last.gold > 0 && zombies.is_object() &&
            !zombies.value("enemiesInField", Json::array()).empty()) {
            break;
        }
        before = Json();
    }
    ASSERT_FALSE(before.is_null())
        << "no run length lands in the middle of a wave with zombies walking; pick others";
    ASSERT_EQ(before.value("Level", -1) + 1, last.level);
    ASSERT_EQ(before.value("Wave", -1) + 1, last.wave);
    const Json train = Json::parse(before.value("TrainData", std::string()), nullptr, false);
    ASSERT_TRUE(train.is_object());
    ASSERT_GE(train.value("carrages", Json::array()).size(), 2u)
        << "the first run bought no carriage, so the train proves little";

    const RunResult resumed = Play({"--seed", "77", "--frames", "1"});
    ASSERT_EQ(resumed.exitCode, 0) << Tail(resumed.err);
    const std::vector<std::string> lines = Lines(resumed.out);
    ASSERT_FALSE(lines.empty());
    const ProgressLine first = ParseProgress(lines.front());
    EXPECT_EQ(first.what, "start");
    EXPECT_EQ(first.level, last.level);
    EXPECT_EQ(first.wave, last.wave);
    EXPECT_EQ(first.waveCount, last.waveCount);
    // The count on the line moves only when a cell is cleared, while the saved cells count every
    // kill, so the resumed wave may show the kills made since the last cleared cell.
    EXPECT_GE(first.killed, last.killed);
    EXPECT_LT(first.killed, first.total);
    EXPECT_EQ(first.total, last.total);
    EXPECT_EQ(first.gold, last.gold);

    const Json after = DumpSaveJson();
    for (const char* key :
         {"Level", "Wave", "currency", "TrainData", "UpgradeData", "EnemiesData", "Tutor"}) {
        EXPECT_EQ(after.value(key, Json()), before.value(key, Json())) << key;
    }
    EXPECT_EQ(FieldProgress(after), FieldProgress(before));
}

TEST_F(GameRunTest, TheSameSeedGivesTheSameSaveAndAnotherSeedAnother) {
    const auto dumpAfterRun = [this](const char* seed) {
        const RunResult run =
            Play({"--new-game", "--seed", seed, "--autoplay", "full", "--frames", "600"});
        EXPECT_EQ(run.exitCode, 0) << Tail(run.err);
        return DumpSave();
    };
    const std::string first = dumpAfterRun("31");
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(dumpAfterRun("31"), first);
    EXPECT_NE(dumpAfterRun("32"), first)
        << "the seed has no effect, so the check above shows nothing";
}

}  // namespace
}  // namespace rr::e2e
