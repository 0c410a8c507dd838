#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Json.h"

namespace rr::e2e {

// The generous bound on anything the game or the X server is waited for; only a hung one
// reaches it.
constexpr std::chrono::seconds kDeadline{120};

// What one run of the built game printed, and how it ended.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// One line of headless progress, such as "level 1 wave 2/3 start killed 0/32 gold 64".
struct ProgressLine {
    int level = 0;
    int wave = 0;
    int waveCount = 0;
    std::string what;
    int killed = 0;
    int total = 0;
    int gold = 0;
};

// Runs the real game binary in a folder of its own, so that every test has its own save and
// analytics files and tests can run side by side.
class GameRunFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the binary with exactly these arguments. With mergeStreams, stderr goes into `out`
    // too, in the order the lines were written.
    RunResult Run(const std::vector<std::string>& args, bool mergeStreams = false) const;
    // A headless run on this test's save and analytics files, plus the given arguments.
    RunResult Play(const std::vector<std::string>& args, bool mergeStreams = false) const;
    // The `--dump-save` text of this test's save file.
    std::string DumpSave() const;
    Json DumpSaveJson() const;

    std::filesystem::path dir_;
    std::filesystem::path save_;
    std::filesystem::path analytics_;
    // Where a game on this test's save keeps its log lines, the diagnostic ones among them.
    std::filesystem::path log_;
};

std::vector<std::string> Lines(const std::string& text);
// The whole text of a file; empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);
// The parsed progress line, or a line with an empty `what` when it is not one.
ProgressLine ParseProgress(const std::string& line);
// The stderr text cut to its last lines, for failure messages.
std::string Tail(const std::string& text, std::size_t lines = 15);

}  // namespace rr::e2e
