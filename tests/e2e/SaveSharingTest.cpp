#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "e2e/GameRunFixture.h"
#include "e2e/RunningGame.h"
#include "engine/SaveLock.h"

namespace rr::e2e {
namespace {

namespace fs = std::filesystem;

bool HasLine(const std::string& text, const std::string& part) {
    for (const std::string& line : Lines(text)) {
        if (line.find(part) != std::string::npos)
            return true;
    }
    return false;
}

class SaveSharingTest : public GameRunFixture {
  protected:
    std::vector<std::string> GameArgs(std::vector<std::string> extra) const {
        std::vector<std::string> args{"--headless", "--save", save_.string(), "--analytics",
                                      analytics_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
};

TEST_F(SaveSharingTest, AGameTurnedAwayFromAHeldSaveTouchesNoneOfItsFiles) {
    SaveLock::AcquireResult held = SaveLock::Acquire(save_);
    ASSERT_TRUE(held) << held.error;
    const RunResult second = Play({"--frames", "2"});
    EXPECT_EQ(second.exitCode, 2);
    const std::vector<std::string> lines = Lines(second.err);
    ASSERT_EQ(lines.size(), 1u) << second.err;
    EXPECT_NE(lines[0].find("the save is in use by another game"), std::string::npos) << lines[0];
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        EXPECT_FALSE(fs::exists(save_.string() + suffix)) << "the refused game made " << suffix;
}

// A second process that opens the save must never cost the playing game its shared memory:
// SQLite's locks on the save's files are what tells a later opener that someone uses them.
TEST_F(SaveSharingTest, AGamePlaysOnWhileAHundredGamesAndThirtyDumpsStartOnItsSave) {
    // A save the game has written before, so its playing run opens the write-ahead files of
    // an existing store, as a player's every start does.
    ASSERT_EQ(Play({"--seed", "3", "--frames", "2"}).exitCode, 0);
    const fs::path firstErr = dir_ / "first-stderr.txt";
    RunningGame first(GameArgs({"--autoplay", "full", "--seed", "3", "--frames", "100000000"}),
                      firstErr);
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.NextLine()) << "the game printed no progress";

    // Started all at once, each beside the others, while the game saves at every wave's end.
    std::vector<std::unique_ptr<RunningGame>> seconds;
    std::vector<std::unique_ptr<RunningGame>> dumps;
    for (int i = 0; i < 130; ++i) {
        if (i % 13 < 3) {
            dumps.push_back(std::make_unique<RunningGame>(
                std::vector<std::string>{"--save", save_.string(), "--dump-save"},
                dir_ / fmt::format("dump-{}.txt", dumps.size())));
        } else {
            seconds.push_back(std::make_unique<RunningGame>(
                GameArgs({"--frames", "2"}), dir_ / fmt::format("second-{}.txt", seconds.size())));
        }
    }
    ASSERT_EQ(seconds.size(), 100u);
    ASSERT_EQ(dumps.size(), 30u);
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        SCOPED_TRACE(fmt::format("second game {}", i));
        const std::string out = seconds[i]->RestOfOutput();
        EXPECT_EQ(seconds[i]->WaitForExit(), std::optional<int>(2));
        EXPECT_EQ(out, "");
        const std::string err = FileText(dir_ / fmt::format("second-{}.txt", i));
        EXPECT_TRUE(HasLine(err, "the save is in use by another game")) << err;
    }
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE(fmt::format("dump {}", i));
        const std::string out = dumps[i]->RestOfOutput();
        EXPECT_EQ(dumps[i]->WaitForExit(), std::optional<int>(0));
        const Json dump = Json::parse(out, nullptr, false);
        EXPECT_TRUE(dump.is_object() && dump.contains("fieldProgress")) << out.substr(0, 200);
    }

    // It plays on: wave ends (each a save) printed after every other process has gone, and a
    // quit that saves and exits 0.
    first.SkipPrinted();
    for (int line = 0; line < 3; ++line)
        ASSERT_TRUE(first.NextLine()) << "the game stopped:\n" << Tail(FileText(firstErr));
    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitForExit(), std::optional<int>(0)) << Tail(FileText(firstErr));
    const std::string err = FileText(firstErr);
    EXPECT_FALSE(HasLine(err, "SAVE FAILED")) << Tail(err);
    EXPECT_FALSE(HasLine(err, "failed")) << Tail(err);
}

struct SignalCase {
    int signal;
    const char* name;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class SignalQuitTest : public SaveSharingTest, public ::testing::WithParamInterface<SignalCase> {
  protected:
    // Starts the game, lets it play into its first wave, sends the signal and checks that
    // the game ended as a quit does: its quit save, its log line, exit 0, and a save that
    // holds the gold of its last progress line rather than that of an earlier save point.
    void SignalEndsTheGameAsAQuit(const std::vector<std::string>& args) {
        const fs::path errPath = dir_ / "stderr.txt";
        RunningGame game(args, errPath);
        ASSERT_TRUE(game.Started());
        if (!game.NextLine()) {
            const std::string err = FileText(errPath);
            if (err.find("not even an offscreen window") != std::string::npos)
                GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
            FAIL() << "the game printed no progress:\n" << Tail(err);
        }
        game.Signal(GetParam().signal);
        const std::optional<int> exit = game.WaitForExit();
        const std::string err = FileText(errPath);
        ASSERT_EQ(exit, std::optional<int>(0)) << Tail(err);
        EXPECT_TRUE(HasLine(err, fmt::format("{} arrived", GetParam().name))) << Tail(err);
        EXPECT_TRUE(HasLine(FileText(log_), "[error] ON FOCUS CLOSE")) << Tail(FileText(log_));

        std::optional<ProgressLine> last;
        for (const std::string& line : Lines(game.RestOfOutput())) {
            if (const ProgressLine p = ParseProgress(line); !p.what.empty())
                last = p;
        }
        const Json save = DumpSaveJson();
        if (last) {
            const Json currency =
                Json::parse(save.value("currency", std::string("{}")), nullptr, false);
            EXPECT_EQ(currency.value("Gold", -1), last->gold) << save.dump();
        }
    }
};

TEST_P(SignalQuitTest, HeadlessGameSavesAndExitsZero) {
    ASSERT_EQ(Play({"--seed", "4", "--frames", "2"}).exitCode, 0);
    SignalEndsTheGameAsAQuit(
        GameArgs({"--autoplay", "full", "--seed", "4", "--frames", "100000000"}));
}

TEST_P(SignalQuitTest, WindowedGameSavesAndExitsZero) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The GL driver keeps allocations of its own to the end, which the leak check would report.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS",
             (asan != nullptr && *asan != 0 ? std::string(asan) + ":" : std::string())
                 .append("detect_leaks=0")
                 .c_str(),
             1);
    SignalEndsTheGameAsAQuit({"--save", save_.string(), "--analytics", analytics_.string(),
                              "--autoplay", "full", "--seed", "4", "--window", "270x480",
                              "--frames", "100000000"});
    ::unsetenv("SDL_VIDEODRIVER");
}

INSTANTIATE_TEST_SUITE_P(EachSignal, SignalQuitTest,
                         ::testing::Values(SignalCase{SIGTERM, "SIGTERM"},
                                           SignalCase{SIGINT, "SIGINT"},
                                           SignalCase{SIGHUP, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rr::e2e
