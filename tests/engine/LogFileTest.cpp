/*
 * Checks a log file on disk, a log that divides its lines between a terminal and such a file, and
 * the function that tells diagnostic lines from the rest. The file cases compare exact text,
 * permission bits and what is left after a full log is moved aside. The routing case sends one
 * list of lines through four settings and compares both outputs with what its own small rule
 * predicts. The last case pins down the classifier that the routed log is given.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/CapturingLog.h"
#include "engine/LogFile.h"
#include "engine/RoutedLog.h"
#include "main/DiagnosticLines.h"
#include "support/TempFolder.h"

namespace rr {
namespace {

namespace fs = std::filesystem;

// Reads the file as it is on disk, without newline translation. A missing file gives an empty text
// and no failure, so a check that expects some text will catch it.
std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned Mode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST(LogFileTest, IsMadeForItsOwnerAloneAndAppendsWholeLines) {
    TempFolder folder;
    const fs::path path = folder.path() / "railring.log";
    {
        // An older log that others could read is closed to them.
        std::ofstream(path) << "[info] an earlier run\n";
        fs::permissions(path, fs::perms(0644));
        LogFile::OpenResult opened = LogFile::Open(path);
        ASSERT_TRUE(opened.file) << opened.error;
        // The first argument becomes the bracketed prefix, and the line is added after the earlier
        // run's text.
        opened.file->Write("error", "MAX CARRIAGE COUNT6");
        // Written out at once: a reader sees the line while the game still runs.
        EXPECT_EQ(Text(path), "[info] an earlier run\n[error] MAX CARRIAGE COUNT6\n");
    }
    EXPECT_EQ(Mode(path), 0600u);

    const fs::path fresh = folder.path() / "fresh.log";
    // The opened file is a temporary and is closed again at once; only the mode it was created
    // with matters here.
    ASSERT_TRUE(LogFile::Open(fresh).file);
    EXPECT_EQ(Mode(fresh), 0600u);

    // The missing folder is not created for the log. Opening fails with an error text and without
    // a file.
    LogFile::OpenResult refused = LogFile::Open(folder.path() / "no such folder" / "railring.log");
    EXPECT_FALSE(refused.file);
    EXPECT_FALSE(refused.error.empty());

    // A link is refused and the file it names left as it was.
    const fs::path other = folder.path() / "other.txt";
    std::ofstream(other) << "untouched\n";
    const fs::path link = folder.path() / "linked.log";
    fs::create_symlink(other, link);
    LogFile::OpenResult linked = LogFile::Open(link);
    EXPECT_FALSE(linked.file);
    EXPECT_EQ(linked.error, "it is a symbolic link");
    EXPECT_EQ(Text(other), "untouched\n");
}

TEST(LogFileTest, StaysBoundedByMovingTheFullLogAside) {
    TempFolder folder;
    const fs::path path = folder.path() / "railring.log";
    const fs::path rotated = LogFile::RotatedPath(path);
    EXPECT_EQ(rotated.filename(), "railring.log.1");
    constexpr std::uintmax_t kLimit = 4096;
    const std::string text(90, 'x');
    std::string last;
    {
        LogFile::OpenResult opened = LogFile::Open(path, kLimit);
        ASSERT_TRUE(opened.file);
        // Enough lines to fill the file several times over.
        for (int i = 0; i < 1000; ++i) {
            last = std::to_string(i) + " " + text;
            opened.file->Write("info", last);
            // A line takes 100 to 102 bytes with its prefix and newline, so 1000 lines make 101890
            // bytes, almost 25 times the limit. The size is checked after each write because the
            // limit must hold at all times, not just at the end.
            ASSERT_LE(fs::file_size(path), kLimit) << "after line " << i;
        }
    }
    ASSERT_TRUE(fs::exists(rotated));
    EXPECT_LE(fs::file_size(rotated), kLimit);
    EXPECT_GT(fs::file_size(rotated), kLimit / 2) << "the moved log was full";
    EXPECT_EQ(Mode(rotated), 0600u);
    EXPECT_EQ(Mode(path), 0600u);
    // Nothing is lost at the cut: the moved log ends with the line before the new log's first.
    const std::string now = Text(path);
    const std::string before = Text(rotated);
    const std::string firstNow = now.substr(0, now.find('\n'));
    const int firstIndex = std::stoi(firstNow.substr(std::string("[info] ").size()));
    const std::string lastBefore = "[info] " + std::to_string(firstIndex - 1) + " " + text + "\n";
    ASSERT_GE(before.size(), lastBefore.size());
    EXPECT_EQ(before.substr(before.size() - lastBefore.size()), lastBefore);
    EXPECT_EQ(now.substr(now.size() - last.size() - 1), last + "\n");

    // A game started on a full log moves it aside before its first line.
    LogFile::OpenResult again = LogFile::Open(path, fs::file_size(path));
    ASSERT_TRUE(again.file);
    again.file->Write("info", "the next run");
    EXPECT_EQ(Text(path), "[info] the next run\n");
    EXPECT_EQ(Text(rotated), now);
}

TEST(RoutedLogTest, DiagnosticLinesReachTheTerminalOnlyWhenAskedAndTheFileAlways) {
    // The last field is the answer expected from IsDiagnosticLine. It does not depend on the
    // level: some diagnostic lines are errors and others are not.
    const struct {
        const char* text;
        bool error;
        bool diagnostic;
    } lines[] = {
        {"MAX CARRIAGE COUNT6", true, true},
        {"rails 16", true, true},
        {"ON FOCUS CLOSE", true, true},
        {"steps 0 prev (3.00, 0.00, 4.00)", false, true},
        {"social sdk initialised", false, true},
        {"START WAVE EVENT 4", false, true},
        {"COMPLETE ALL", true, true},
        {"SAVE FAILED: disk I/O error; the previous save is kept", true, false},
        {"rails: cell (2, 3) is recorded twice", true, false},
        {"drawn in a window on llvmpipe", false, false},
    };
    const struct {
        RoutedLog::Routes routes;
        bool showsInfo;
        bool showsDiagnostics;
    } setups[] = {
        {{true, false}, true, false},    // a terminal, by default
        {{true, true}, true, true},      // a terminal with --log-to-terminal
        {{false, false}, false, false},  // a browser's console
        {{false, true}, false, true},
    };
    for (const auto& setup : setups) {
        // A new folder for each setting means that its log file starts out empty.
        TempFolder folder;
        CapturingLog terminal;
        RoutedLog log(terminal, &IsDiagnosticLine, setup.routes);
        log.KeepIn(LogFile::Open(folder.path() / "railring.log").file);
        std::string expectedFile;
        std::vector<CapturingLog::Line> expectedTerminal;
        for (const auto& line : lines) {
            line.error ? log.Error(line.text) : log.Info(line.text);
            // The file gets the line whatever the routes are, so this text grows outside the
            // condition below.
            expectedFile += std::string(line.error ? "[error] " : "[info] ") + line.text + "\n";
            // For a diagnostic line only the diagnostics route counts, even if it is an error:
            // "rails 16" stays off a default terminal. Any other line is shown if it is an error
            // or the info route is on, so "SAVE FAILED" appears even with both routes off.
            const bool shown =
                line.diagnostic ? setup.showsDiagnostics : line.error || setup.showsInfo;
            if (shown)
                expectedTerminal.push_back({line.error, line.text});
        }
        SCOPED_TRACE(testing::Message() << "info " << setup.routes.info << " diagnostics "
                                        << setup.routes.diagnostics);
        EXPECT_EQ(terminal.lines, expectedTerminal);
        EXPECT_EQ(Text(folder.path() / "railring.log"), expectedFile);
    }
}

TEST(DiagnosticLinesTest, OnlyTheGamesOwnNotesAreDiagnostic) {
    for (const char* text :
         {"MAX CARRIAGE COUNT6", "MAX CARRIAGE COUNT12", "rails 8", "ON FOCUS CLOSE", "null x",
          "null y", "NO HIT", "FORCE KILL", "HIT 3", "UPGRADE SPEED", "social sdk: app activated",
          "SAVE DATA  (3, 7)", "DATA LOADED TRAIN {\"carrages\":[0]}", "DATA LOADED Upgrade {}",
          "DATA LOADED ENEMY {}", "ON DATA LOADED TRAIN 2 {}", "steps 2 prev (1.00, 0.00, 2.00)"})
        EXPECT_TRUE(IsDiagnosticLine(text)) << text;
    // Near misses: a known beginning is not enough. "rails 8" is diagnostic, but "rails" and
    // "rails 8 of 9" are not, and "ON FOCUS CLOSED" is one letter too long. An ordinary message
    // taken for a diagnostic one would vanish from a default terminal.
    for (const char* text :
         {"", "rails", "rails 8 of 9", "MAX CARRIAGE COUNT", "HIT", "ON FOCUS CLOSED",
          "NO FIELD DATA TO LOAD", "zone plane: no rail to start the territory from",
          "the game is saved again", "Stored value \"TrainData\" cannot be read (x)",
          "AddRail: cell (1, 2) already has a rail", "no sound: no audio output on this machine"})
        EXPECT_FALSE(IsDiagnosticLine(text)) << text;
}

}  // namespace
}  // namespace rr
