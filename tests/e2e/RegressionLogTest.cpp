/*
 * Plays the first level with a fixed seed and compares the output lines that tell of the play with
 * a log stored in the source tree. The same filtered lines serve both ways: normally they are
 * checked one by one against the stored log, but with RAILRING_REGENERATE_LOG set to a non-empty
 * value they overwrite it and the test ends as skipped.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameRunFixture.h"

namespace rr::e2e {
namespace {

using RegressionLogTest = GameRunFixture;

const char* const kExpectedLog = RAILRING_SOURCE_DIR "/tests/e2e/expected/level0.log";
const char* const kHeader =
    "# A seeded full autoplay of the first level: its progress lines and the log lines below.\n"
    "# Made by `make regression-log`; regenerate it when the game changes on purpose.\n";

// The log lines that tell how a level was played and that do not depend on the machine: wave
// starts and ends, level completion, upgrades bought, cells cleared, failed saves.
bool Kept(const std::string& line) {
    static const char* const kPrefixes[] = {
        "level ",
        "[info] START WAVE EVENT",
        "[error] COMPLETE ALL",
        "[info] UPGRADE ",
        "[error] MAX CARRIAGE COUNT",
        "[error] FORCE KILL",
        "[error] SAVE FAILED",
    };
    for (const char* prefix : kPrefixes) {
        // Searching backwards from position 0 can only match at the start of the line, so a prefix
        // further in does not count.
        if (line.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

std::vector<std::string> ExpectedLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(text)) {
        if (line.rfind("#", 0) != 0)
            lines.push_back(line);
    }
    return lines;
}

TEST_F(RegressionLogTest, SeededFullAutoplayOfTheFirstLevelMatchesTheCommittedLog) {
    const RunResult run = Play({"--new-game", "--seed", "20240", "--autoplay", "full",
                                "--until-level", "1", "--log-to-terminal"},
                               true);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.out);
    std::vector<std::string> actual;
    for (const std::string& line : Lines(run.out)) {
        if (Kept(line))
            actual.push_back(line);
    }

    // `make regression-log` sets this to write the log of this run as the new expected one.
    if (const char* regenerate = std::getenv("RAILRING_REGENERATE_LOG");
        regenerate && *regenerate) {
        std::ofstream out(kExpectedLog, std::ios::binary | std::ios::trunc);
        out << kHeader;
        for (const std::string& line : actual)
            out << line << '\n';
        // Writes are buffered, so a full disk may show only at the flush; testing the stream
        // afterwards catches earlier failures too.
        ASSERT_TRUE(out.flush()) << "cannot write " << kExpectedLog;
        // The skip leaves the test here, so a regenerating run never passes by comparing the log
        // with itself.
        GTEST_SKIP() << "wrote " << actual.size() << " lines to " << kExpectedLog;
    }

    std::ifstream in(kExpectedLog, std::ios::binary);
    ASSERT_TRUE(in) << kExpectedLog << " is missing; run `make regression-log` to make it";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> expected = ExpectedLines(text);
    const char* const how =
        "\nIf the game changed on purpose, run `make regression-log` and commit the new "
        "tests/e2e/expected/level0.log with the reason in the same commit.";
    for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(end of log)";
        const std::string got = i < actual.size() ? actual[i] : "(end of log)";
        ASSERT_EQ(got, want) << "the run differs from the expected log at its line " << i + 1
                             << how;
    }
}

}  // namespace
}  // namespace rr::e2e
