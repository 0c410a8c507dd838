#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "LevelGenerator.h"
#include "designer/DesignerData.h"
#include "e2e/GameRunFixture.h"
#include "e2e/RunningGame.h"
#include "engine/CapturingLog.h"
#include "engine/SqliteKeyValueStore.h"

namespace rr::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path AssetsFolder() {
    return fs::path(RAILRING_SOURCE_DIR) / "assets";
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the level assets say of each level: its grid and its number of waves.
struct LevelShape {
    int gridX = 0;
    int gridY = 0;
    int waves = 0;
};

std::vector<LevelShape> ReadLevelShapes(const fs::path& assets) {
    std::vector<LevelShape> shapes;
    const Json list = Json::parse(ReadText(assets / "levels.json"));
    for (const Json& file : list["levels"]) {
        const Json level = Json::parse(ReadText(assets / file.get<std::string>()));
        const Json field = Json::parse(level["saveFieldData"].get<std::string>());
        shapes.push_back({field["fieldProperty"]["GridsizeX"].get<int>(),
                          field["fieldProperty"]["GridsizeY"].get<int>(),
                          static_cast<int>(level["enemiesPerwaves"].size())});
    }
    return shapes;
}

// The parts of a save that tell where the game stands and whether its slots belong together.
struct StoredState {
    bool any = false;
    int level = 0;
    int wave = 0;
    std::vector<std::string> corruptKeys;
    std::string mismatch;
};

StoredState ReadStoredState(const fs::path& save, const std::vector<LevelShape>& shapes) {
    StoredState state;
    CapturingLog log;
    auto opened = SqliteKeyValueStore::Open(save, log);
    if (!opened) {
        state.mismatch = "the save does not open: " + opened.error;
        return state;
    }
    IKeyValueStore& store = *opened.store;
    for (const std::string& key : store.Keys()) {
        if (key.find(".corrupt") != std::string::npos)
            state.corruptKeys.push_back(key);
    }
    if (!store.HasKey("fieldProgress"))
        return state;
    state.any = true;
    state.level = store.GetInt("Level");
    state.wave = store.GetInt("Wave");
    if (state.level < 0 || state.level >= static_cast<int>(shapes.size())) {
        state.mismatch = fmt::format("Level {} names no level asset", state.level);
        return state;
    }
    const Json field = Json::parse(store.GetString("fieldProgress"), nullptr, false);
    const Json train = Json::parse(store.GetString("TrainData", "{}"), nullptr, false);
    if (!field.is_object() || !train.is_object()) {
        state.mismatch = "the field or the train does not parse";
        return state;
    }
    const LevelShape& shape = shapes[static_cast<std::size_t>(state.level)];
    const Json& prop = field["fieldProperty"];
    if (prop.value("GridsizeX", 0) != shape.gridX || prop.value("GridsizeY", 0) != shape.gridY) {
        state.mismatch = fmt::format("Level {} has a {} x {} grid, the stored field {} x {}",
                                     state.level, shape.gridX, shape.gridY,
                                     prop.value("GridsizeX", 0), prop.value("GridsizeY", 0));
        return state;
    }
    // The train's head stands on a rail of the field it was saved with.
    const Json pose = train.value("trainPose", Json::object());
    bool onRail = false;
    for (const Json& rail : field["CellsData"].value("rails", Json::array())) {
        onRail = onRail || (rail["index"].value("x", -1) == pose.value("x", -2) &&
                            rail["index"].value("y", -1) == pose.value("y", -2));
    }
    if (!onRail)
        state.mismatch = fmt::format("the stored train stands on ({}, {}), not a stored rail",
                                     pose.value("x", 0), pose.value("y", 0));
    return state;
}

// The position of a stored state in the run of the game: levels past the last asset wrap to
// the first, so the count of wraps seen so far is carried in.
long long Progress(const StoredState& s, int wraps, int levelCount) {
    return (static_cast<long long>(wraps) * levelCount + s.level) * 1000 + s.wave;
}

class SaveSafetyTest : public GameRunFixture {
  protected:
    std::vector<std::string> GameArgs(std::vector<std::string> extra,
                                      const fs::path& assets = AssetsFolder()) const {
        std::vector<std::string> args{"--headless",   "--assets",    assets.string(),    "--save",
                                      save_.string(), "--analytics", analytics_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
};

// An assets folder of the shipped balance, zones and scene and small levels, so that
// a game under the sanitizers too goes through waves and level changes within a few seconds.
// Each level has its own grid and start loop, so a field of one level beside the train of
// another shows.
fs::path SmallLevelsFolder(const fs::path& dir) {
    const fs::path assets = dir / "small-assets";
    fs::create_directories(assets / "levels");
    for (const char* file : {"balance.json", "zones.json", "scene.json"})
        fs::copy_file(AssetsFolder() / file, assets / file);
    Json list = Json::array();
    // Start loops long enough for a full train, so that every cleared cell can be captured.
    const LevelRecipe recipes[] = {
        {"small-0", {13, 13}, {4, 4}, {8, 8}, LevelZoneType::Grass, {{1, 1}, {1, 1}}},
        {"small-1", {14, 14}, {4, 5}, {9, 9}, LevelZoneType::Desert, {{1, 1}, {1, 1}}},
        {"small-2", {15, 15}, {5, 4}, {9, 10}, LevelZoneType::Violet, {{1, 1}, {1, 1}}},
    };
    for (int i = 0; i < 3; ++i) {
        const LevelRecipe& recipe = recipes[i];
        auto level = LevelGenerator::Generate(recipe);
        EXPECT_TRUE(level.ok()) << level.error().Message();
        if (!level.ok())
            return assets;
        const std::string file = fmt::format("levels/small-{}.json", i);
        std::ofstream(assets / file) << DesignerData::WriteLevel(level.value());
        list.push_back(file);
    }
    // Thirty levels in all, three times as many as a game may run between two kills, so that
    // a stored level below the last one can only be the list starting again.
    for (int repeat = 0; repeat < 9; ++repeat) {
        for (int i = 0; i < 3; ++i)
            list.push_back(list[static_cast<std::size_t>(i)]);
    }
    std::ofstream(assets / "levels.json") << Json{{"levels", list}}.dump();
    return assets;
}

// The most levels a game may play between its start and its kill. A fast build plays the small
// levels at well over a thousand times real time, four levels in one run between two kills at
// the time of writing; the bound leaves room for a faster one.
constexpr int kMostLevelsBetweenKills = 10;

TEST_F(SaveSafetyTest, KillsAtRandomMomentsAlwaysLeaveAWholeSaveThatResumes) {
    const fs::path assets = SmallLevelsFolder(dir_);
    const std::vector<LevelShape> shapes = ReadLevelShapes(assets);
    const int levelCount = static_cast<int>(shapes.size());
    ASSERT_GT(levelCount, 0);
    // The moments are random but the same in every run of the test: a kill waits for one to
    // three progress lines (wave starts and ends, the save points between them) and then a
    // little more, so kills land in waves, on saves and on level changes at any speed.
    std::mt19937 random(1301);
    std::uniform_int_distribution<int> linesToWait(1, 3);
    std::uniform_int_distribution<int> playMs(0, 50);
    std::uniform_int_distribution<int> startMs(0, 120);

    StoredState last;
    int wraps = 0;
    int resumedRuns = 0;
    const fs::path errPath = dir_ / "kill-stderr.txt";
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill + 1));
        RunningGame game(GameArgs({"--autoplay", "full", "--seed", std::to_string(random()),
                                   "--frames", "100000000"},
                                  assets),
                         errPath);
        ASSERT_TRUE(game.Started());
        // Every fifth kill lands while the game starts; the others once it plays, checking
        // first that it picked up where the last save stood.
        const bool duringStart = kill % 5 == 4;
        if (duringStart) {
            std::this_thread::sleep_for(std::chrono::milliseconds(startMs(random)));
        } else {
            const std::optional<std::string> line = game.NextLine();
            ASSERT_TRUE(line) << "the game printed no progress:\n" << Tail(ReadText(errPath));
            const ProgressLine first = ParseProgress(*line);
            ASSERT_FALSE(first.what.empty()) << *line;
            if (last.any) {
                const int waves = shapes[static_cast<std::size_t>(last.level)].waves;
                const bool levelDone = last.wave >= waves;
                const int expectLevel = last.level + (levelDone ? 1 : 0);
                const int expectWave = levelDone ? 0 : last.wave;
                EXPECT_EQ(first.level - 1, expectLevel) << *line;
                EXPECT_EQ(first.wave - 1, expectWave) << *line;
                ++resumedRuns;
            }
            for (int more = linesToWait(random) - 1; more > 0; --more)
                ASSERT_TRUE(game.NextLine()) << "the game stopped:\n" << Tail(ReadText(errPath));
            std::this_thread::sleep_for(std::chrono::milliseconds(playMs(random)));
        }
        game.Kill();
        const int status = game.Wait();
        const std::string err = ReadText(errPath);
        // A game that ended by itself before the kill has failed, unless it was killed anyway.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended before its kill:\n"
            << Tail(err);
        EXPECT_EQ(err.find("corrupt"), std::string::npos) << Tail(err);
        EXPECT_EQ(err.find("not placed"), std::string::npos) << Tail(err);

        const StoredState now = ReadStoredState(save_, shapes);
        EXPECT_TRUE(now.corruptKeys.empty()) << now.corruptKeys.front();
        ASSERT_EQ(now.mismatch, "") << fmt::format(
            "a mixed store after the kill, at level {} wave {}", now.level, now.wave);
        if (last.any) {
            ASSERT_TRUE(now.any) << "the save was lost";
            const long long before = Progress(last, wraps, levelCount);
            if (now.level < last.level) {
                // The list started again: only a few levels on from the last save, past the end.
                EXPECT_LE(now.level + levelCount - last.level, kMostLevelsBetweenKills)
                    << fmt::format("the save went back from level {} to level {}", last.level,
                                   now.level);
                ++wraps;
            }
            EXPECT_GE(Progress(now, wraps, levelCount), before)
                << fmt::format("the save went back from level {} wave {} to level {} wave {}",
                               last.level, last.wave, now.level, now.wave);
        }
        if (now.any)
            last = now;
    }
    EXPECT_GE(resumedRuns, 20);
    EXPECT_TRUE(last.any);
    EXPECT_GT(Progress(last, wraps, levelCount), 0) << "the game never got past its first wave";

    // After the last kill the game still plays on and ends as a game that is closed.
    const RunResult finish =
        Play({"--assets", assets.string(), "--autoplay", "full", "--frames", "300"});
    EXPECT_EQ(finish.exitCode, 0) << Tail(finish.err);
    EXPECT_FALSE(Lines(finish.out).empty());
    EXPECT_EQ(finish.err.find("corrupt"), std::string::npos) << Tail(finish.err);
}

TEST_F(SaveSafetyTest, NewGameKeepsTheOldSaveAsBakReplacingAnOlderOne) {
    const fs::path bak = save_.string() + ".bak";
    auto dumpOf = [this](const fs::path& path) {
        const RunResult dump = Run({"--save", path.string(), "--dump-save"});
        EXPECT_EQ(dump.exitCode, 0) << Tail(dump.err);
        const Json j = Json::parse(dump.out, nullptr, false);
        return j.is_object() ? j : Json::object();
    };
    // Far enough into the first wave for gold and carriages, which a new game has not.
    ASSERT_EQ(Play({"--seed", "4", "--autoplay", "full", "--frames", "1500"}).exitCode, 0);
    const Json first = dumpOf(save_);
    ASSERT_TRUE(first.contains("TrainData"));
    ASSERT_FALSE(fs::exists(bak));

    const RunResult fresh = Play({"--new-game", "--seed", "4", "--frames", "2"});
    ASSERT_EQ(fresh.exitCode, 0) << Tail(fresh.err);
    const Json second = dumpOf(save_);
    EXPECT_NE(second, first) << "the new game kept the old save";
    struct stat st {};
    ASSERT_EQ(::stat(bak.c_str(), &st), 0) << "no copy of the old save beside it";
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(dumpOf(bak), first) << "the copy is not the old save";

    // A second new game puts the save it replaces in the copy's place.
    ASSERT_EQ(Play({"--new-game", "--seed", "4", "--frames", "2"}).exitCode, 0);
    EXPECT_EQ(dumpOf(bak), second);
}

TEST_F(SaveSafetyTest, SecondGameOnAHeldSaveStopsAndTheSaveIsFreeOnceTheFirstIsKilled) {
    RunningGame first(GameArgs({"--frames", "100000000"}), dir_ / "first-stderr.txt");
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.NextLine()) << "the first game printed no progress";

    const RunResult second = Play({"--frames", "2"});
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_EQ(second.out, "");
    const std::vector<std::string> lines = Lines(second.err);
    ASSERT_EQ(lines.size(), 1u) << second.err;
    EXPECT_NE(lines[0].find("the save is in use by another game"), std::string::npos) << lines[0];

    first.Kill();
    first.Wait();
    const RunResult after = Play({"--frames", "2"});
    EXPECT_EQ(after.exitCode, 0) << Tail(after.err);
}

TEST_F(SaveSafetyTest, AnalyticsFileThatIsALinkIsRefusedAndTheGamePlays) {
    const fs::path target = dir_ / "target.txt";
    std::ofstream(target) << "untouched\n";
    fs::create_symlink(target, analytics_);
    const RunResult run = Play({"--seed", "3", "--autoplay", "full", "--frames", "4000"});
    EXPECT_EQ(run.exitCode, 0) << Tail(run.err);
    EXPECT_NE(run.out.find("done"), std::string::npos) << "no wave was played";
    std::size_t refusals = 0;
    for (const std::string& line : Lines(run.err))
        refusals += line.find("is a symbolic link") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refusals, 1u) << Tail(run.err);
    EXPECT_EQ(ReadText(target), "untouched\n");
}

}  // namespace
}  // namespace rr::e2e
