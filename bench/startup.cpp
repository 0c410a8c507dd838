// How long the game takes to show its first frame: the built game is started as a player
// starts it, for one frame, headless and in an offscreen window, and each start is timed from
// the moment the process is created until the game says its first frame is done (--stats
// prints that line at once). The counters give the processor time the game had used by then
// (cpu_ms), which a busy machine inflates less than the wall time, and the wall time and the
// processor time until the process had ended, its save and exit included (exit_ms, run_cpu_ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder of its own for the saves, emptied on the way out.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "railring-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

using Clock = std::chrono::steady_clock;

struct Run {
    // The exit status, -1 when the game could not be started or did not exit normally.
    int status = -1;
    // When the game said its first frame was done, and the processor time it had used by then.
    std::optional<Clock::time_point> firstFrame;
    double firstFrameCpuMs = 0.0;
    Clock::time_point exited;
    // The processor time of the whole run, its save and exit included.
    double runCpuMs = 0.0;
};

double Milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
}

// Runs the game with args and the extra environment entries, reading what it prints; what it
// logs is thrown away.
Run RunGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<char*> argv;
    std::string binary = RAILRING_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> argsCopy = args;
    for (std::string& a : argsCopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envCopy = extraEnv;
    std::vector<char*> envp;
    for (std::string& e : envCopy)
        envp.push_back(e.data());
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);

    Run run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    FILE* printed = fdopen(out[0], "r");
    char line[512];
    while (printed != nullptr && std::fgets(line, sizeof(line), printed) != nullptr) {
        double cpuMs = 0.0;
        if (!run.firstFrame &&
            std::sscanf(line, "first frame after %lf ms of processor time", &cpuMs) == 1) {
            run.firstFrame = Clock::now();
            run.firstFrameCpuMs = cpuMs;
        }
    }
    if (printed != nullptr)
        std::fclose(printed);
    else
        close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return run;
    run.exited = Clock::now();
    run.runCpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    run.status = WEXITSTATUS(status);
    return run;
}

// Each repetition is one start, timed by hand; a first untimed start fills the caches the
// system keeps between runs (files, compiled shaders), as a player's second start finds them.
void TimeStarts(benchmark::State& state, const std::vector<std::string>& extraArgs,
                const std::vector<std::string>& extraEnv) {
    ScratchFolder folder;
    std::vector<std::string> args = extraArgs;
    args.insert(args.end(), {"--frames", "1", "--stats", "--seed", "1", "--save",
                             (folder.Path() / "save.db").string()});
    // Another assets folder, such as one whose only level is a generated large grid.
    if (const char* assets = std::getenv("RAILRING_BENCH_ASSETS"))
        args.insert(args.end(), {"--assets", assets});
    if (folder.Path().empty() || RunGame(args, extraEnv).status != 0) {
        state.SkipWithError("the game does not start and end cleanly");
        return;
    }
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const Run run = RunGame(args, extraEnv);
        if (run.status != 0 || !run.firstFrame) {
            state.SkipWithError("the game did not show its first frame and end cleanly");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*run.firstFrame - start).count());
        state.counters["cpu_ms"] = run.firstFrameCpuMs;
        state.counters["exit_ms"] =
            std::chrono::duration<double, std::milli>(run.exited - start).count();
        state.counters["run_cpu_ms"] = run.runCpuMs;
    }
}

void BM_HeadlessStart(benchmark::State& state) {
    TimeStarts(state, {"--headless"}, {});
}

void BM_OffscreenWindowStart(benchmark::State& state) {
    TimeStarts(state, {}, {"SDL_VIDEODRIVER=offscreen"});
}

double Worst(const std::vector<double>& v) {
    double worst = 0.0;
    for (double x : v)
        worst = x > worst ? x : worst;
    return worst;
}

BENCHMARK(BM_HeadlessStart)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(30)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffscreenWindowStart)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
