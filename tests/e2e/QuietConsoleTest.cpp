#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameRunFixture.h"

namespace rr::e2e {
namespace {

namespace fs = std::filesystem;

using QuietConsoleTest = GameRunFixture;

// Lines the game writes on every new game that plays into its first wave and quits; each reads
// as a failure to a player at a terminal.
const char* const kDiagnostics[] = {
    "[error] MAX CARRIAGE COUNT6",   "[error] rails ",         "[info] START WAVE EVENT 0",
    "[info] social sdk initialised", "[error] ON FOCUS CLOSE",
};

bool HasLineStarting(const std::string& text, const std::string& start) {
    for (const std::string& line : Lines(text)) {
        if (line.rfind(start, 0) == 0)
            return true;
    }
    return false;
}

unsigned Mode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST_F(QuietConsoleTest, DiagnosticLinesGoToTheLogBesideTheSaveAndToTheTerminalOnlyWhenAsked) {
    const std::vector<std::string> game{"--new-game", "--seed",   "5",  "--autoplay",
                                        "full",       "--frames", "600"};
    const RunResult quiet = Play(game);
    ASSERT_EQ(quiet.exitCode, 0) << Tail(quiet.err);
    ASSERT_TRUE(fs::exists(log_)) << "no log beside the save";
    EXPECT_EQ(Mode(log_), 0600u);
    const std::string kept = FileText(log_);
    for (const char* line : kDiagnostics) {
        EXPECT_FALSE(HasLineStarting(quiet.err, line)) << line << " on the terminal:\n"
                                                       << quiet.err;
        EXPECT_TRUE(HasLineStarting(kept, line)) << line << " not in the log:\n" << Tail(kept);
    }
    // What the terminal shows is kept too, so that the log alone tells the whole run.
    for (const std::string& line : Lines(quiet.err))
        EXPECT_NE(kept.find(line + "\n"), std::string::npos) << line;
    EXPECT_NE(quiet.out.find("level 1 wave 1/3 start"), std::string::npos) << quiet.out;

    fs::remove(log_);
    const std::vector<std::string> told = [&] {
        std::vector<std::string> args = game;
        args.push_back("--log-to-terminal");
        return args;
    }();
    const RunResult loud = Play(told);
    ASSERT_EQ(loud.exitCode, 0) << Tail(loud.err);
    EXPECT_EQ(loud.out, quiet.out) << "the progress lines are the same either way";
    // Every line the log keeps is on the terminal as well, in the same order, but for the
    // log's own first line that tells when the run began.
    std::vector<std::string> logged = Lines(FileText(log_));
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front().rfind("[info] railring started at ", 0), 0u) << logged.front();
    logged.erase(logged.begin());
    EXPECT_EQ(Lines(loud.err), logged);
    for (const char* line : kDiagnostics)
        EXPECT_TRUE(HasLineStarting(loud.err, line)) << line << "\n" << loud.err;
}

TEST_F(QuietConsoleTest, AFullLogIsMovedAsideBeforeTheGameWritesToIt) {
    const std::string old(1024 * 1024 - 10, 'x');
    std::ofstream(log_, std::ios::binary) << old;
    const RunResult run = Play({"--new-game", "--seed", "5", "--frames", "60"});
    ASSERT_EQ(run.exitCode, 0) << Tail(run.err);
    const fs::path rotated = dir_ / "railring.log.1";
    EXPECT_EQ(FileText(rotated), old);
    EXPECT_EQ(Mode(rotated), 0600u);
    const std::string now = FileText(log_);
    EXPECT_LT(now.size(), 64u * 1024u);
    EXPECT_TRUE(HasLineStarting(now, "[error] MAX CARRIAGE COUNT6")) << now;
}

}  // namespace
}  // namespace rr::e2e
