#include <sqlite3.h>

#include <string>
#include <vector>

#include "e2e/GameRunFixture.h"

namespace rr::e2e {
namespace {

using SaveNoticeTest = GameRunFixture;

const char* const kNotice = "Progress is not being saved";

// Runs SQL on the save file as another program could, behind the game's back.
void Plant(const std::filesystem::path& save, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
    int count = 0;
    for (const std::string& l : lines)
        count += l == line ? 1 : 0;
    return count;
}

// A save file that opens but takes no write (a trigger another program planted): the game plays
// on, says once among its progress lines that progress is not being saved, keeps the previous
// save untouched, and exits with 1 since its last save failed. Once the file takes writes again
// the same run says nothing of it and exits with 0.
TEST_F(SaveNoticeTest, ASaveThatCannotBeWrittenIsSaidOnceAndTheRunExitsWithOne) {
    const std::vector<std::string> args{"--seed", "3", "--autoplay", "full", "--frames", "3000"};
    ASSERT_EQ(Play({"--new-game", "--seed", "3", "--autoplay", "full", "--frames", "600"}).exitCode,
              0);
    const std::string before = DumpSave();
    Plant(save_,
          "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN "
          "SELECT RAISE(ABORT, 'writes are refused'); END");

    const RunResult refused = Play(args);
    EXPECT_EQ(refused.exitCode, 1) << Tail(refused.err);
    const std::vector<std::string> lines = Lines(refused.out);
    EXPECT_EQ(Count(lines, kNotice), 1) << refused.out;
    int waveEnds = 0;
    for (const std::string& line : lines) {
        const ProgressLine p = ParseProgress(line);
        EXPECT_TRUE(!p.what.empty() || line == kNotice) << "an unknown line: " << line;
        waveEnds += p.what == "done" ? 1 : 0;
    }
    EXPECT_GE(waveEnds, 1) << "no wave ended, so only the start and quit saves were tried";
    EXPECT_NE(refused.err.find("writes are refused"), std::string::npos) << Tail(refused.err);
    EXPECT_NE(refused.err.find("[error] the run ends with its progress not saved"),
              std::string::npos)
        << Tail(refused.err);
    EXPECT_EQ(DumpSave(), before) << "a refused save changed what was stored";

    Plant(save_, "DROP TRIGGER refuse");
    const RunResult healed = Play(args);
    EXPECT_EQ(healed.exitCode, 0) << Tail(healed.err);
    EXPECT_EQ(Count(Lines(healed.out), kNotice), 0) << healed.out;
    EXPECT_NE(DumpSave(), before);
}

}  // namespace
}  // namespace rr::e2e
