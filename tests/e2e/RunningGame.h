#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rr::e2e {

// The built game running beside the test, its stdout read line by line as it comes and its
// stderr written to a file.
class RunningGame {
  public:
    RunningGame(const std::vector<std::string>& args, const std::filesystem::path& errPath);
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    bool Started() const { return pid_ > 0 && out_ >= 0; }

    // The next whole line on stdout, or nothing when stdout ends first (the game exited) or
    // the deadline passes.
    std::optional<std::string> NextLine();
    // Drops every line printed so far without waiting, so the next line is one printed later.
    void SkipPrinted();

    // Everything stdout still gives until it ends, unread lines included.
    std::string RestOfOutput();

    void Kill();
    void Signal(int signal);

    // Waits for the game to end; its wait status.
    int Wait();
    // Waits for the game to end within the deadline: its exit code, 128 plus the signal that
    // ended it, or nothing when it still runs at the deadline.
    std::optional<int> WaitForExit();

  private:
    // Reads what stdout holds into the buffer, waiting at most timeoutMs for it: the bytes
    // read, 0 when none came in time, -1 once stdout has ended.
    int ReadSome(int timeoutMs);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::optional<int> status_;
};

}  // namespace rr::e2e
