/*
 * Checks that analytics events wait in memory until SendBuffer appends them to a file, one JSON
 * object per line. The fixture gives each of its tests a temporary directory, and the file is read
 * back from disk. Failures come in two sorts: a file that cannot be opened keeps its events for a
 * later send, while a link or pipe is refused for good and its events are dropped. The last test
 * covers a social SDK that logs its calls.
 */
#include "engine/FileAnalyticsClient.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/CapturingLog.h"
#include "engine/LogSocialSdk.h"

namespace rr {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty list, since the stream fails to open and the first getline fails
// with it.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class FileAnalyticsClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep runs side by side apart, and removing the directory
        // first clears what a crashed run with the same id left.
        dir_ = fs::temp_directory_path() /
               ("rr_analytics_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    CapturingLog log_;
};

TEST_F(FileAnalyticsClientTest, EachSendAppendsTheBufferedEventsAsJsonLines) {
    const fs::path file = dir_ / "analytics.jsonl";
    FileAnalyticsClient client(file, log_);
    client.ReportEvent("level_start", Json{{"level_number", 0}, {"result", "win"}});
    EXPECT_FALSE(fs::exists(file));
    client.ReportEvent("level_finish", Json{{"level_number", 0}, {"result", "win"}});
    client.SendBuffer();
    // The buffer is empty by now, so this send must add no line: three events in all give three
    // lines.
    client.SendBuffer();
    client.ReportEvent("level_start", Json{{"level_number", 1}, {"result", "win"}});
    client.SendBuffer();

    EXPECT_EQ(ReadLines(file),
              (std::vector<std::string>{
                  R"({"event":"level_start","params":{"level_number":0,"result":"win"}})",
                  R"({"event":"level_finish","params":{"level_number":0,"result":"win"}})",
                  R"({"event":"level_start","params":{"level_number":1,"result":"win"}})"}));
    EXPECT_EQ(client.Buffered(), 0u);
    EXPECT_TRUE(log_.lines.empty());

    // A second run appends to what the first one wrote.
    FileAnalyticsClient again(file, log_);
    again.ReportEvent("level_finish", Json::object());
    again.SendBuffer();
    EXPECT_EQ(ReadLines(file).size(), 4u);
    EXPECT_EQ(ReadLines(file).back(), R"({"event":"level_finish","params":{}})");
}

TEST_F(FileAnalyticsClientTest, FileIsCreatedForItsOwnerOnly) {
    // With no umask at all, only the mode given at creation limits the file.
    const mode_t previous = ::umask(0);
    const fs::path file = dir_ / "analytics.jsonl";
    FileAnalyticsClient client(file, log_);
    client.ReportEvent("level_start", Json::object());
    client.SendBuffer();
    ::umask(previous);

    // The umask is already back at this point, because ASSERT_EQ returns from the test on failure
    // and would leave the whole process at 0.
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FileAnalyticsClientTest, UnwritableFileKeepsTheEventsForTheNextSend) {
    // The parent directory does not exist and the client does not create it, so writing fails
    // until the test makes the directory below.
    const fs::path file = dir_ / "missing" / "analytics.jsonl";
    FileAnalyticsClient client(file, log_);
    client.ReportEvent("level_start", Json::object());
    client.SendBuffer();
    EXPECT_EQ(client.Buffered(), 1u);
    ASSERT_EQ(log_.ErrorCount(), 1u);
    EXPECT_NE(log_.lines[0].text.find(file.string()), std::string::npos);

    fs::create_directories(file.parent_path());
    client.SendBuffer();
    EXPECT_EQ(ReadLines(file).size(), 1u);
    EXPECT_EQ(client.Buffered(), 0u);
}

TEST_F(FileAnalyticsClientTest, SymbolicLinkOrPipeIsRefusedOnceAndNothingIsWritten) {
    const fs::path target = dir_ / "elsewhere.txt";
    std::ofstream(target) << "kept\n";
    const fs::path link = dir_ / "analytics.jsonl";
    fs::create_symlink(target, link);
    const fs::path pipe = dir_ / "pipe.jsonl";
    // Nobody reads this pipe, so a plain blocking open for writing would wait for a reader and
    // hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    for (const fs::path& path : {link, pipe}) {
        CapturingLog refusals;
        FileAnalyticsClient client(path, refusals);
        client.ReportEvent("level_start", Json::object());
        client.SendBuffer();
        // After the refusal a further event is neither kept nor logged again: the buffer stays at
        // 0 and the error count at 1.
        client.ReportEvent("level_finish", Json::object());
        client.SendBuffer();
        EXPECT_TRUE(client.Refused()) << path;
        EXPECT_EQ(client.Buffered(), 0u);
        ASSERT_EQ(refusals.ErrorCount(), 1u) << path;
        EXPECT_NE(refusals.lines[0].text.find(path.string()), std::string::npos);
    }
    // Had the client followed the link, its events would have landed in this file.
    EXPECT_EQ(ReadLines(target), std::vector<std::string>{"kept"});
}

TEST(FileAnalyticsClient, LivesBesideTheSave) {
    EXPECT_EQ(FileAnalyticsClient::PathBeside("/home/p/.local/share/railring/save.db"),
              fs::path("/home/p/.local/share/railring/analytics.jsonl"));
}

TEST(LogSocialSdk, LogsItsSetUpAtInformationLevel) {
    CapturingLog log;
    LogSocialSdk sdk(log);
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.Init();
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.ActivateApp();
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace rr
