#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/GameRunFixture.h"

namespace rr::e2e {
namespace {

using StartupTest = GameRunFixture;

// The libraries the dynamic loader reports loading in its LD_DEBUG=libs lines, such as
// "     1234:	file=libSDL2-2.0.so.0 [0];  needed by ./railring [0]".
std::vector<std::string> LoadedLibraries(const std::string& debugText) {
    std::vector<std::string> names;
    for (const std::string& line : Lines(debugText)) {
        const std::size_t at = line.find("file=");
        if (at == std::string::npos)
            continue;
        const std::size_t end = line.find_first_of(" [;", at);
        names.push_back(line.substr(at + 5, end == std::string::npos ? end : end - at - 5));
    }
    return names;
}

// A headless run is a server's or a test's: it must not pay for, or depend on, the window
// system, GL and sound libraries of the window front end. With --stats it says once when its
// first frame is done, which is what its start is timed to.
TEST_F(StartupTest, AHeadlessRunLoadsNoLibraryOfTheWindow) {
    ASSERT_EQ(setenv("LD_DEBUG", "libs", 1), 0);
    const RunResult run = Play({"--frames", "3", "--stats"});
    unsetenv("LD_DEBUG");
    ASSERT_EQ(run.exitCode, 0) << Tail(run.err);
    int firstFrameLines = 0;
    for (const std::string& line : Lines(run.out))
        firstFrameLines += line.rfind("first frame after ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(firstFrameLines, 1) << run.out;
    const std::vector<std::string> loaded = LoadedLibraries(run.err);
    bool sawStore = false;
    for (const std::string& name : loaded) {
        sawStore = sawStore || name.find("libsqlite3") != std::string::npos;
        for (const char* windowOnly :
             {"railring-window", "SDL", "GL", "EGL", "X11", "xcb", "wayland", "pulse", "asound"})
            EXPECT_EQ(name.find(windowOnly), std::string::npos) << name;
    }
    EXPECT_TRUE(sawStore) << "the loader's report was not read:\n" << Tail(run.err);
}

// The level numbers of --until-level and of the screen differ by one, so the help says which is
// which: a tester who asks for "level 1" otherwise stops one level later than meant.
TEST_F(StartupTest, TheHelpSaysThatTheLevelToStopAtCountsFromZero) {
    const RunResult run = Run({"--help"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t at = run.out.find("--until-level");
    ASSERT_NE(at, std::string::npos) << run.out;
    // Its text runs to the next option.
    const std::string text = run.out.substr(at, run.out.find("\n  -", at) - at);
    EXPECT_NE(text.find("counts from 0"), std::string::npos) << text;
    EXPECT_NE(text.find("count from 1"), std::string::npos) << text;
    EXPECT_NE(text.find("1 stops as LEVEL 2 starts"), std::string::npos) << text;
}

}  // namespace
}  // namespace rr::e2e
