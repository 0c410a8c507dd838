#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/GameRunFixture.h"
#include "engine/CapturingLog.h"
#include "engine/SqliteKeyValueStore.h"

namespace rr::e2e {
namespace {

using StartFailureTest = GameRunFixture;

// A start that cannot go on: the arguments in place of the usual ones, and a word the one line
// must contain so that a player knows what to mend.
struct StartFailure {
    const char* name;
    std::vector<std::string> args;
    const char* mentions;
};

TEST_F(StartFailureTest, BadStartsPrintOneLineAndExitWithTwo) {
    // A regular file where a folder should be makes a path no one can write, root included. Its
    // text is long enough for the store to see that it holds no store.
    const std::filesystem::path file = dir_ / "not-a-folder";
    std::ofstream(file) << "a note the player keeps here, which no store may overwrite\n";
    const std::filesystem::path emptyAssets = dir_ / "empty-assets";
    std::filesystem::create_directories(emptyAssets);
    const std::string save = save_.string();
    const std::string analytics = analytics_.string();
    const auto headless = [&](std::vector<std::string> extra) {
        std::vector<std::string> args{"--headless", "--frames",    "2",      "--save",
                                      save,         "--analytics", analytics};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    const StartFailure cases[] = {
        {"unknown option", headless({"--fly"}), "--fly"},
        {"stray argument", headless({"level0"}), "level0"},
        {"unknown autoplay mode", headless({"--autoplay", "sideways"}), "--autoplay"},
        {"zero frames", {"--headless", "--frames", "0", "--save", save}, "--frames"},
        {"frames not a number", {"--headless", "--frames", "many", "--save", save}, "--frames"},
        {"negative seed", headless({"--seed", "-3"}), "--seed"},
        {"negative level", headless({"--until-level", "-1"}), "--until-level"},
        {"bad window size", headless({"--window", "10x10"}), "--window"},
        {"missing assets folder", headless({"--assets", (dir_ / "no-assets").string()}),
         "no-assets"},
        {"assets folder without data", headless({"--assets", emptyAssets.string()}),
         "balance.json"},
        {"save under a file",
         {"--headless", "--save", (file / "save.db").string()},
         "not-a-folder"},
        {"save path is a folder", {"--headless", "--save", dir_.string()}, "save"},
        {"save file not a store", {"--headless", "--save", file.string()}, "not-a-folder"},
    };
    for (const StartFailure& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = Lines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("railring: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
    }
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A save written by a later version of the game is neither read nor written over.
TEST_F(StartFailureTest, ASaveOfANewerVersionIsRefusedAndLeftUntouched) {
    {
        CapturingLog log;
        auto opened = SqliteKeyValueStore::Open(save_, log);
        ASSERT_TRUE(opened) << opened.error;
        opened.store->SetInt("SaveVersion", 2);
        opened.store->SetInt("Level", 3);
        opened.store->SetString("fieldProgress", "a format this game does not know");
    }
    const std::string before = FileBytes(save_);
    ASSERT_FALSE(before.empty());
    const RunResult run = Run({"--headless", "--frames", "2", "--save", save_.string(),
                               "--analytics", analytics_.string()});
    EXPECT_EQ(run.exitCode, 2);
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find("saved by a newer version of the game"), std::string::npos) << lines[0];
    EXPECT_EQ(FileBytes(save_), before);
}

}  // namespace
}  // namespace rr::e2e
