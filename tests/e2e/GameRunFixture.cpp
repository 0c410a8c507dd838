/*
 * Runs the built game as a child process and hands its exit code, output and save back to the
 * tests. SetUp makes a folder for each test and sets the paths that later calls use. Play puts the
 * headless options before the caller's and goes through Run, as does DumpSave, which starts the
 * binary again to print the save. The free functions split and parse the captured text.
 */
#include "e2e/GameRunFixture.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#ifndef RAILRING_BINARY
#error "the test program needs RAILRING_BINARY, the path of the built game"
#endif

namespace rr::e2e {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void GameRunFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        fmt::format("railring-e2e-{}-{}-{}", ::getpid(), info->test_suite_name(), info->name());
    // A slash, as in the names of parameterised tests, would otherwise split the name into nested
    // folders.
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    dir_ = std::filesystem::temp_directory_path() / name;
    // A folder left by an earlier process with the same id must not lend its save to this test.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    save_ = dir_ / "save.db";
    analytics_ = dir_ / "analytics.jsonl";
    log_ = dir_ / "railring.log";
}

void GameRunFixture::TearDown() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::filesystem::remove_all(dir_, ec);
}

RunResult GameRunFixture::Run(const std::vector<std::string>& args, bool mergeStreams) const {
    // Each run truncates these files, so results are copied into the RunResult before another run
    // starts.
    const std::filesystem::path outPath = dir_ / "stdout.txt";
    const std::filesystem::path errPath = dir_ / "stderr.txt";
    std::vector<char*> argv;
    std::string binary = RAILRING_BINARY;
    argv.push_back(binary.data());
    // execv wants writable char pointers, hence the copies. They must not be resized or destroyed
    // while argv points into them.
    std::vector<std::string> copies = args;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Everything the child needs is made before the fork, so the child only redirects and execs.
    const int outFd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Merged streams share one descriptor and so one file offset. Opening the file twice would let
    // the streams overwrite each other.
    const int errFd =
        mergeStreams ? outFd : ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || errFd < 0) {
        ADD_FAILURE() << "cannot create the output files in " << dir_;
        return {};
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    // The child leaves only through execv or _exit, so it never runs the test program's exit
    // handlers. A failed exec shows up as exit code 127.
    if (pid == 0) {
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(outFd);
    if (!mergeStreams)
        ::close(errFd);
    RunResult result;
    int status = 0;
    // The test for a failed fork comes first, since waitpid with -1 would wait for any child.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        ADD_FAILURE() << "cannot start " << binary;
        return result;
    }
    // A run killed by a signal gets 128 plus its number, as in shells: signal 11 gives 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadAll(outPath);
    if (!mergeStreams)
        result.err = ReadAll(errPath);
    return result;
}

RunResult GameRunFixture::Play(const std::vector<std::string>& args, bool mergeStreams) const {
    std::vector<std::string> all{"--headless", "--save", save_.string(), "--analytics",
                                 analytics_.string()};
    all.insert(all.end(), args.begin(), args.end());
    return Run(all, mergeStreams);
}

std::string GameRunFixture::DumpSave() const {
    const RunResult dump = Run({"--save", save_.string(), "--dump-save"});
    EXPECT_EQ(dump.exitCode, 0) << Tail(dump.err);
    return dump.out;
}

Json GameRunFixture::DumpSaveJson() const {
    const std::string text = DumpSave();
    // With exceptions off, bad text parses to a discarded value that is not an object. Callers
    // then get an empty object, on which value() still works.
    Json parsed = Json::parse(text, nullptr, false);
    EXPECT_TRUE(parsed.is_object()) << "--dump-save printed no JSON object:\n" << text;
    return parsed.is_object() ? parsed : Json::object();
}

std::string FileText(const std::filesystem::path& path) {
    return ReadAll(path);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line, but blank lines in between are kept.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

ProgressLine ParseProgress(const std::string& line) {
    ProgressLine p;
    char what[16] = {};
    int consumed = 0;
    // The %n count is not among the seven conversions. Comparing it with the length rejects a line
    // with text after the gold. On a mismatch some numbers may already be filled in, so only an
    // empty what tells.
    if (std::sscanf(line.c_str(), "level %d wave %d/%d %15s killed %d/%d gold %d%n", &p.level,
                    &p.wave, &p.waveCount, what, &p.killed, &p.total, &p.gold, &consumed) == 7 &&
        static_cast<std::size_t>(consumed) == line.size()) {
        p.what = what;
    }
    return p;
}

std::string Tail(const std::string& text, std::size_t lines) {
    const std::vector<std::string> all = Lines(text);
    std::string tail;
    // The comparison guards the unsigned subtraction: 20 lines with a limit of 15 start at 5,
    // while 3 lines start at 0 instead of wrapping.
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        tail += all[i] + "\n";
    return tail;
}

}  // namespace rr::e2e
