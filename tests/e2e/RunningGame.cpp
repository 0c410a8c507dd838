/*
 * Runs the game as a child process whose stdout comes back through a pipe, and lets a test read
 * its lines, signal it and collect its end. Reading goes through ReadSome into one buffer, from
 * which the line and rest-of-output calls take their text. The wait status is stored once the
 * child is reaped, and from then on no signal is sent to its pid.
 */
#include "e2e/RunningGame.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "e2e/GameRunFixture.h"

#ifndef RAILRING_BINARY
#error "the test program needs RAILRING_BINARY, the path of the built game"
#endif

namespace rr::e2e {

using Clock = std::chrono::steady_clock;

RunningGame::RunningGame(const std::vector<std::string>& args,
                         const std::filesystem::path& errPath) {
    std::vector<std::string> copies{RAILRING_BINARY};
    copies.insert(copies.end(), args.begin(), args.end());
    // These pointers lead into the strings of copies, which must not change or go away before the
    // exec.
    std::vector<char*> argv;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        return;
    // Close-on-exec drops this descriptor in the game, while the duplicate made as its stderr does
    // not inherit the flag and stays open.
    const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        // The game starts as from a terminal, whatever this test was started under (nohup, a
        // shell's background job), so the signals it is sent reach it.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            ::signal(signal, SIG_DFL);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(errFd);
    // The parent's write end is closed by now; held open, it would keep reads from ever reporting
    // the end of stdout.
    out_ = out[0];
}

RunningGame::~RunningGame() {
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    if (out_ >= 0)
        ::close(out_);
}

int RunningGame::ReadSome(int timeoutMs) {
    for (;;) {
        pollfd p{out_, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return 0;
        if (ready < 0)
            return -1;
        char chunk[4096];
        const ssize_t got = ::read(out_, chunk, sizeof chunk);
        // An interrupted call is no end of output, so it starts over, with the full timeout again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return -1;
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return static_cast<int>(got);
    }
}

std::optional<std::string> RunningGame::NextLine() {
    // One deadline covers the whole call, so a game that trickles out bytes without a newline
    // cannot extend it.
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
        if (left.count() <= 0 || ReadSome(static_cast<int>(left.count())) <= 0)
            return std::nullopt;
    }
}

void RunningGame::SkipPrinted() {
    while (ReadSome(0) > 0) {
    }
    // Only whole lines go: "a\nb\nle" leaves "le", so a line caught half printed is still read
    // complete.
    const std::size_t end = buffer_.rfind('\n');
    if (end != std::string::npos)
        buffer_.erase(0, end + 1);
}

std::string RunningGame::RestOfOutput() {
    const auto until = Clock::now() + kDeadline;
    // A quiet 100 ms returns 0 and reading goes on; only the end of stdout or the deadline stops
    // it.
    while (Clock::now() < until && ReadSome(100) >= 0) {
    }
    std::string rest;
    rest.swap(buffer_);
    return rest;
}

void RunningGame::Kill() {
    Signal(SIGKILL);
}

void RunningGame::Signal(int signal) {
    // A reaped pid may be given to another process, which the signal would then hit.
    if (pid_ > 0 && !status_)
        ::kill(pid_, signal);
}

int RunningGame::Wait() {
    // A child can be reaped only once, so later calls return the stored status.
    if (!status_) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        status_ = status;
    }
    return *status_;
}

std::optional<int> RunningGame::WaitForExit() {
    const auto until = Clock::now() + kDeadline;
    while (!status_) {
        int status = 0;
        const pid_t got = ::waitpid(pid_, &status, WNOHANG);
        if (got == pid_) {
            status_ = status;
            break;
        }
        if (Clock::now() > until)
            return std::nullopt;
        // Reading stdout meanwhile keeps a game that prints much from waiting on a full pipe;
        // once it is closed, the game is on its way out.
        if (ReadSome(20) < 0) {
            status_ = Wait();
            break;
        }
        // Past 1 MiB only the newest 64 KiB stay, so the text left may begin inside a line.
        if (buffer_.size() > (1u << 20))
            buffer_.erase(0, buffer_.size() - (1u << 16));
    }
    // An exit code of 2 gives 2, a failed exec 127, and a game ended by SIGKILL (9) 137.
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
}

}  // namespace rr::e2e
