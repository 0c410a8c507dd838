#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "e2e/GameRunFixture.h"

namespace rr::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The generous bound on anything the game is waited for; only a hung game reaches it.
constexpr std::chrono::seconds kDeadline{120};

fs::path AssetsFolder() {
    return fs::path(RAILRING_SOURCE_DIR) / "assets";
}

// The built game running beside the test, its stdout read line by line as it comes.
class RunningGame {
  public:
    RunningGame(const std::vector<std::string>& args, const fs::path& errPath) {
        std::vector<std::string> copies{RAILRING_BINARY};
        copies.insert(copies.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (::pipe(out) != 0)
            return;
        const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(errFd, STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(errFd);
        out_ = out[0];
    }
    ~RunningGame() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0)
            ::close(out_);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    bool Started() const { return pid_ > 0 && out_ >= 0; }

    // The next whole line on stdout, or nothing when stdout ends first (the game exited) or
    // the deadline passes.
    std::optional<std::string> NextLine() {
        const auto until = Clock::now() + kDeadline;
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd p{out_, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return std::nullopt;
            char chunk[4096];
            const ssize_t got = ::read(out_, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    void Kill() { ::kill(pid_, SIGKILL); }

    // Waits for the game to end; its wait status.
    int Wait() {
        if (!status_) {
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            status_ = status;
        }
        return *status_;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::optional<int> status_;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SaveSafetyTest : public GameRunFixture {
  protected:
    std::vector<std::string> GameArgs(std::vector<std::string> extra) const {
        std::vector<std::string> args{"--headless",       "--assets",     AssetsFolder().string(),
                                      "--save",           save_.string(), "--analytics",
                                      analytics_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
};

TEST_F(SaveSafetyTest, NewGameKeepsTheOldSaveAsBakReplacingAnOlderOne) {
    const fs::path bak = save_.string() + ".bak";
    auto levelIn = [this](const fs::path& path) {
        const RunResult dump = Run({"--save", path.string(), "--dump-save"});
        EXPECT_EQ(dump.exitCode, 0) << Tail(dump.err);
        const Json j = Json::parse(dump.out, nullptr, false);
        return j.is_object() ? j : Json::object();
    };
    ASSERT_EQ(Play({"--seed", "4", "--autoplay", "full", "--until-level", "1"}).exitCode, 0);
    const Json first = levelIn(save_);
    ASSERT_EQ(first.value("Level", -1), 1);
    ASSERT_FALSE(fs::exists(bak));

    const RunResult fresh = Play({"--new-game", "--seed", "4", "--frames", "2"});
    ASSERT_EQ(fresh.exitCode, 0) << Tail(fresh.err);
    EXPECT_EQ(levelIn(save_).value("Level", -1), 0);
    struct stat st {};
    ASSERT_EQ(::stat(bak.c_str(), &st), 0) << "no copy of the old save beside it";
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(levelIn(bak), first) << "the copy is not the old save";

    // A second new game puts the save it replaces in the copy's place.
    const Json second = levelIn(save_);
    ASSERT_EQ(Play({"--new-game", "--seed", "4", "--frames", "2"}).exitCode, 0);
    EXPECT_EQ(levelIn(bak), second);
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
