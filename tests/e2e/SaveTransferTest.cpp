/*
 * Runs the game as a child process to check that a save dumped with --dump-save can be brought
 * into another save with --import-save. The fixture's save_ is the target, and each test plays a
 * short game on it first so that there is something to replace or protect. Import files are
 * written into the fixture's folder, and the outcome is read back by dumping the save again. A
 * good file must replace the whole save, while a bad file or a held lock must end in exit code 2.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "e2e/GameRunFixture.h"
#include "engine/SaveLock.h"

namespace rr::e2e {
namespace {

namespace fs = std::filesystem;

class SaveTransferTest : public GameRunFixture {
  protected:
    fs::path WriteFile(const std::string& name, const std::string& text) const {
        const fs::path path = dir_ / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a child process opens the path. An existing file of that name is cut to nothing first.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    RunResult Import(const fs::path& file) const {
        return Run({"--save", save_.string(), "--import-save", file.string()});
    }
};

TEST_F(SaveTransferTest, AnExportedSaveImportsWholeAndTheOldOneIsKeptBesideIt) {
    // The game to carry over, from a save of its own, far enough for gold and carriages.
    const fs::path other = dir_ / "other.db";
    ASSERT_EQ(Run({"--headless", "--save", other.string(), "--analytics", analytics_.string(),
                   "--seed", "4", "--autoplay", "full", "--frames", "1500"})
                  .exitCode,
              0);
    const RunResult exported = Run({"--save", other.string(), "--dump-save"});
    ASSERT_EQ(exported.exitCode, 0);
    const fs::path file = WriteFile("railring-save.json", exported.out);

    // Another seed and a shorter run give the target a save of its own, which the import then has
    // to move to the .bak file.
    ASSERT_EQ(Play({"--seed", "9", "--frames", "2"}).exitCode, 0);
    const Json before = DumpSaveJson();
    const RunResult imported = Import(file);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("imported"), std::string::npos) << imported.out;
    EXPECT_EQ(DumpSaveJson(), Json::parse(exported.out));
    const RunResult bak = Run({"--save", save_.string() + ".bak", "--dump-save"});
    // Parsing without exceptions turns an unreadable dump into a value that fails this comparison
    // instead of throwing.
    EXPECT_EQ(Json::parse(bak.out, nullptr, false), before) << "the old save was not kept";

    // The imported game plays on from where it was, its slots all read.
    const RunResult resumed = Play({"--seed", "4", "--autoplay", "full", "--frames", "300"});
    EXPECT_EQ(resumed.exitCode, 0) << Tail(resumed.err);
    EXPECT_EQ(resumed.err.find("corrupt"), std::string::npos) << Tail(resumed.err);
    EXPECT_EQ(resumed.err.find("cannot be read"), std::string::npos) << Tail(resumed.err);
}

TEST_F(SaveTransferTest, AFileThatDoesNotReadIsRefusedInOneLineAndChangesNothing) {
    ASSERT_EQ(Play({"--seed", "4", "--autoplay", "full", "--frames", "600"}).exitCode, 0);
    const std::string before = DumpSave();
    const Json good = Json::parse(before);
    // Changes one key in a copy of the good save, so a refusal can only be due to that key.
    auto with = [&good](const std::string& key, const Json& value) {
        Json changed = good;
        changed[key] = value;
        return changed.dump();
    };
    Json withoutField = good;
    withoutField.erase("fieldProgress");
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // 4294967296 is 2^32, which would become 0 if it were silently cut to 32 bits. The TrainData
    // case is valid JSON outside, and only the text inside its string is broken off.
    const std::vector<Case> cases{
        {"not JSON", "{\"Level\": 1,", "not JSON"},
        {"not an object", "[1, 2]", "array"},
        {"an empty file", "", "not JSON"},
        {"a value of no stored kind", with("Level", 1.5), "\"Level\""},
        {"a number past 32 bits", with("Wave", 4294967296LL), "\"Wave\""},
        {"a level out of bounds", with("Level", -3), "\"Level\""},
        {"a train that does not parse", with("TrainData", "{\"carrages\":["), "\"TrainData\""},
        {"a field of the wrong kind", with("fieldProgress", 7), "\"fieldProgress\""},
        {"no field at all", withoutField.dump(), "no field"},
        {"a newer game's save", with("SaveVersion", 99), "newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = Import(WriteFile("bad.json", c.text));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = Lines(run.err);
        // Stops here on empty output, since lines[0] below needs a line to exist.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_NE(lines[0].find("cannot import"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("the save is unchanged"), std::string::npos) << lines[0];
        // Checked after every case, which also shows that the next one starts from the same save.
        EXPECT_EQ(DumpSave(), before);
        EXPECT_FALSE(fs::exists(save_.string() + ".bak"));
    }
    const RunResult missing = Import(dir_ / "no-such-file.json");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(DumpSave(), before);
}

TEST_F(SaveTransferTest, AnImportIntoASaveAGameHoldsIsTurnedAway) {
    ASSERT_EQ(Play({"--frames", "2"}).exitCode, 0);
    const std::string before = DumpSave();
    const fs::path file = WriteFile("railring-save.json", before);
    // Taken after the game and the dump have run, and kept in scope during the import. The file is
    // this save's own dump, so its content gives no reason to refuse it.
    SaveLock::AcquireResult held = SaveLock::Acquire(save_);
    ASSERT_TRUE(held) << held.error;
    const RunResult run = Import(file);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("the save is in use by another game"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace rr::e2e
