#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "e2e/GameRunFixture.h"
#include "engine/TweenService.h"
#include "engine/ui/UiCanvas.h"
#include "ui/HudSettings.h"
#include "ui/HudTemplate.h"
#include "ui/UiTrainControlPanel.h"

namespace rr::e2e {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Where the default head-up display puts its parts in a 540 x 960 window, from the same
// template the game builds it with.
struct HudRects {
    UiScreenRect gold;
    UiScreenRect addButton;
    UiScreenRect damageButton;
    UiScreenRect drive;
    UiScreenRect driveLabel;
    UiScreenRect exportButton;
    UiScreenRect importButton;
    UiScreenRect quitButton;
    // The pause panel's LEVELS and a replay's BACK, and the level list's first row.
    UiScreenRect levelsButton;
    UiScreenRect leaveReplayButton;
    UiScreenRect firstLevel;
    UiScreenRect driveSwitch;
};

HudRects DefaultHudRects() {
    UiCanvas canvas(Vec2(kWidth, kHeight));
    TweenService tweens;
    HudSettings settings;
    // As the window builds it.
    settings.quitButton = true;
    HudTemplate hud(canvas, settings, NumberFormatter(), tweens);
    UiContainer& ui = hud.Container();
    HudRects rects;
    rects.gold = canvas.ScreenRect(*ui.goldText);
    rects.addButton = canvas.ScreenRect(*ui.addButton->button);
    rects.damageButton = canvas.ScreenRect(*ui.damageButton->button);
    rects.drive = canvas.ScreenRect(*ui.trainControlPanel->trigger);
    rects.driveLabel = canvas.ScreenRect(*hud.DriveLabel());
    rects.exportButton = canvas.ScreenRect(*ui.pausePanel->exportButton);
    rects.importButton = canvas.ScreenRect(*ui.pausePanel->importButton);
    rects.quitButton = canvas.ScreenRect(*ui.pausePanel->quitButton);
    // The shipped list's seven levels.
    hud.BuildLevelList(7);
    rects.levelsButton = canvas.ScreenRect(*ui.levelListPanel->levelsButton);
    rects.leaveReplayButton = canvas.ScreenRect(*ui.levelListPanel->backButton);
    rects.firstLevel = canvas.ScreenRect(*ui.levelListPanel->entries[0].button);
    rects.driveSwitch = canvas.ScreenRect(*ui.pausePanel->driveButton);
    return rects;
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const {
        return &rgb[static_cast<std::size_t>((y * width + x) * 3)];
    }
};

std::optional<Image> LoadPng(const std::filesystem::path& path) {
    Image image;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
    if (pixels == nullptr)
        return std::nullopt;
    image.rgb.assign(pixels, pixels + image.width * image.height * 3);
    stbi_image_free(pixels);
    return image;
}

// The share of the pixels inside rect (shrunk by a margin, clear of rounded corners) that
// pass the test.
template <typename F>
double ShareOf(const Image& image, const UiScreenRect& rect, F&& test) {
    int passed = 0, total = 0;
    for (int y = static_cast<int>(rect.min.y) + 4; y < static_cast<int>(rect.max.y) - 4; ++y) {
        for (int x = static_cast<int>(rect.min.x) + 4; x < static_cast<int>(rect.max.x) - 4; ++x) {
            const unsigned char* p = image.At(x, y);
            passed += test(p[0], p[1], p[2]) ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<double>(passed) / total : 0.0;
}

// The GL driver the windowed game loads keeps allocations of its own to the end; under the
// sanitizers the game's address checks stay on, its leak check (which would report them) off.
void KeepDriverAllocationsFromTheLeakCheck() {
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string merged =
        (options != nullptr && *options != 0 ? std::string(options) + ":" : std::string()) +
        "detect_leaks=0";
    ::setenv("ASAN_OPTIONS", merged.c_str(), 1);
}

// Asks check every 50 ms until it holds; false only once the deadline has passed.
template <typename F>
bool WaitUntil(F&& check) {
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    for (;;) {
        if (check())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A child process of the game that keeps running while the test works its window.
class GameProcess {
  public:
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& log,
                const std::string& display)
        : log_(log) {
        std::vector<std::string> all{RAILRING_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // Emptied before the game starts, so that what an earlier game printed there is never
        // taken for this one's signal.
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            ::unsetenv("SDL_VIDEODRIVER");
            KeepDriverAllocationsFromTheLeakCheck();
            ::setenv("DISPLAY", display.c_str(), 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~GameProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // What the game has printed so far, stdout and stderr together.
    std::string Log() const { return ReadFile(log_); }

    bool Running() {
        if (exited_)
            return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return !exited_;
    }

    // Asks the game to quit as a desktop does when its window is closed, and waits for it;
    // its exit code, or -1 when it did not end within the deadline.
    int Quit() {
        if (Running())
            ::kill(pid_, SIGTERM);
        return Exited();
    }

    // Waits for the game to end by itself; its exit code, or -1 past the deadline.
    int Exited() {
        return WaitUntil([this] { return !Running(); }) ? exitCode_ : -1;
    }

  private:
    std::filesystem::path log_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int exitCode_ = -1;
};

// The line --stats prints as soon as the first frame is done.
bool DrewFirstFrame(const std::string& log) {
    for (const std::string& line : Lines(log)) {
        if (line.rfind("first frame after ", 0) == 0)
            return true;
    }
    return false;
}

bool HasTool(const char* name) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", name).c_str()) == 0;
}

// The game in a real X server of its own, driven by real pointer events.
class XvfbWindowTest : public GameRunFixture {
  protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        if (!HasTool("Xvfb") || !HasTool("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is missing (make deps installs them)";
        // A display number no other X server of this machine holds.
        for (int n = 90 + static_cast<int>(::getpid() % 300); n < 1000; ++n) {
            if (!std::filesystem::exists(fmt::format("/tmp/.X{}-lock", n)) &&
                !std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", n))) {
                display_ = fmt::format(":{}", n);
                break;
            }
        }
        // The screen is the window's size, so the centred window lies at the screen's origin.
        xvfb_ = ::fork();
        if (xvfb_ == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            const std::string screen = fmt::format("{}x{}x24", kWidth, kHeight);
            ::execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_TRUE(WaitUntil([this] { return Xdo("getdisplaygeometry"); }))
            << "Xvfb did not start on " << display_;
    }

    void TearDown() override {
        if (xvfb_ > 0) {
            ::kill(xvfb_, SIGTERM);
            ::waitpid(xvfb_, nullptr, 0);
        }
        GameRunFixture::TearDown();
    }

    bool Xdo(const std::string& command) const {
        return std::system(fmt::format("DISPLAY={} xdotool {} >/dev/null 2>&1", display_, command)
                               .c_str()) == 0;
    }

    // Starts the game and waits until its window is shown and its first frame is done: by then
    // the level was started and the head-up display built, and the game reads the window's
    // events every frame, so a pointer event from then on reaches the game's buttons. (The
    // first progress line is no such signal: the level's start prints it before any frame.)
    std::unique_ptr<GameProcess> Start(bool newGame) const {
        std::vector<std::string> args{
            "--save", save_.string(), "--analytics", analytics_.string(), "--seed", "7", "--stats"};
        if (newGame)
            args.push_back("--new-game");
        auto game = std::make_unique<GameProcess>(args, dir_ / "game.log", display_);
        const bool running =
            WaitUntil([&] { return !game->Running() || DrewFirstFrame(game->Log()); });
        EXPECT_TRUE(running && game->Running()) << "the game drew no first frame:\n"
                                                << Tail(game->Log());
        EXPECT_TRUE(WaitUntil([this] { return Xdo("search --onlyvisible --class railring"); }))
            << "the game's window was never shown";
        return game;
    }

    // Holds the left button down at the centre of rect for the given time, as a finger would.
    void Press(const UiScreenRect& rect, int milliseconds) const {
        const Vec2 at = rect.Center();
        EXPECT_TRUE(Xdo(fmt::format("mousemove {} {} mousedown 1 sleep {} mouseup 1",
                                    static_cast<int>(at.x), static_cast<int>(at.y),
                                    static_cast<double>(milliseconds) / 1000.0)));
    }

    Json TrainData() const {
        const Json save = DumpSaveJson();
        if (!save.contains("TrainData"))
            return Json::object();
        return Json::parse(save["TrainData"].get<std::string>(), nullptr, false);
    }

    std::string display_;
    pid_t xvfb_ = -1;
};

TEST_F(XvfbWindowTest, HoldingTheDriveControlMovesTheHeadToAnotherRailAndQuittingSaves) {
    const HudRects hud = DefaultHudRects();
    {
        auto game = Start(true);
        ASSERT_EQ(game->Quit(), 0) << Tail(game->Log());
    }
    const Json before = TrainData();
    ASSERT_TRUE(before.contains("trainPose")) << before.dump();
    // How far a hold drives depends on how fast this machine runs the game, so the resumed
    // game is driven again, each time for longer, until the saved head has moved on.
    Json after;
    int milliseconds = 500;
    const bool moved = WaitUntil([&] {
        auto game = Start(false);
        Press(hud.drive, milliseconds);
        milliseconds = std::min(milliseconds * 2, 8000);
        EXPECT_EQ(game->Quit(), 0) << Tail(game->Log());
        after = TrainData();
        return after.contains("trainPose") && after["trainPose"] != before["trainPose"];
    });
    EXPECT_TRUE(moved) << "the head stayed on its rail: " << after.dump();
}

// Switched to tap on the pause panel, one short press of the drive control runs the train on
// after the finger is lifted: within one run the head crosses two cells and more, which the
// press's own tenth of a second could never drive. The switch is stored for the next run.
TEST_F(XvfbWindowTest, AfterTheDriveSwitchOneTapDrivesTheTrainOn) {
    const HudRects hud = DefaultHudRects();
    {
        auto game = Start(true);
        EXPECT_TRUE(Xdo("key Escape"));
        Press(hud.driveSwitch, 100);
        EXPECT_TRUE(Xdo("key Escape"));
        ASSERT_EQ(game->Quit(), 0) << Tail(game->Log());
    }
    const Json settings = Json::parse(DumpSaveJson().value("Settings", "{}"), nullptr, false);
    ASSERT_EQ(settings.value("drive", ""), "tap") << settings.dump();
    auto cells = [](const Json& from, const Json& to) {
        return std::abs(to["trainPose"]["x"].get<int>() - from["trainPose"]["x"].get<int>()) +
               std::abs(to["trainPose"]["y"].get<int>() - from["trainPose"]["y"].get<int>());
    };
    // How far the train gets depends on how fast this machine runs the game, so each run waits
    // longer after its tap before it quits; each starts with the train standing where the run
    // before left it.
    Json before;
    Json after;
    int milliseconds = 1000;
    const bool drove = WaitUntil([&] {
        before = TrainData();
        auto game = Start(false);
        Press(hud.drive, 100);
        EXPECT_TRUE(Xdo(fmt::format("sleep {}", static_cast<double>(milliseconds) / 1000.0)));
        milliseconds = std::min(milliseconds * 2, 16000);
        EXPECT_EQ(game->Quit(), 0) << Tail(game->Log());
        after = TrainData();
        return before.contains("trainPose") && after.contains("trainPose") &&
               cells(before, after) >= 2;
    });
    EXPECT_TRUE(drove) << "one tap did not drive on: " << before.dump() << " -> " << after.dump();
}

TEST_F(XvfbWindowTest, PressingAddDuringTheTutorialBuysACarriage) {
    const HudRects hud = DefaultHudRects();
    // Two new games of the same seed, alike but for one press of the add button. The quit
    // comes after the press: the window hands the game every waiting event before quitting.
    auto playNewGame = [&](bool pressAdd) {
        auto game = Start(true);
        if (pressAdd)
            Press(hud.addButton, 150);
        EXPECT_EQ(game->Quit(), 0) << Tail(game->Log());
        return TrainData()["carrages"].size();
    };
    const std::size_t carriagesBefore = playNewGame(false);
    const std::size_t carriagesAfter = playNewGame(true);
    // A new game's train is one carriage, which the save only records once the train changes.
    EXPECT_GT(carriagesAfter, carriagesBefore);
    EXPECT_EQ(carriagesAfter, 2u);
}

// The pause panel's EXPORT writes the save beside it, and IMPORT reads that file back: a file
// that does not read changes nothing, one that does is played from its start.
TEST_F(XvfbWindowTest, ThePausePanelExportsTheSaveBesideItAndImportsItBack) {
    const HudRects hud = DefaultHudRects();
    const std::filesystem::path file = dir_ / "railring-save.json";
    // The game to bring in, from a save of its own that has got further.
    const std::filesystem::path other = dir_ / "other.db";
    ASSERT_EQ(Run({"--headless", "--save", other.string(), "--analytics", analytics_.string(),
                   "--seed", "4", "--autoplay", "full", "--frames", "1500"})
                  .exitCode,
              0);
    const RunResult otherDump = Run({"--save", other.string(), "--dump-save"});
    const Json brought = Json::parse(otherDump.out);

    auto game = Start(true);
    EXPECT_TRUE(Xdo("key Escape"));
    Press(hud.exportButton, 100);
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(file); })) << "nothing exported:\n"
                                                                          << Tail(game->Log());
    const Json exported = Json::parse(ReadFile(file), nullptr, false);
    const Json saved = DumpSaveJson();
    EXPECT_EQ(exported, saved) << "the export is not the save";

    Json bad = brought;
    bad["TrainData"] = "{\"carrages\": [";
    std::ofstream(file) << bad.dump();
    Press(hud.importButton, 100);
    ASSERT_TRUE(WaitUntil([&] { return game->Log().find("cannot import") != std::string::npos; }))
        << Tail(game->Log());
    EXPECT_EQ(DumpSaveJson(), saved) << "a refused import changed the save";

    std::ofstream(file) << otherDump.out;
    Press(hud.importButton, 100);
    ASSERT_TRUE(WaitUntil([&] { return game->Log().find("imported \"") != std::string::npos; }))
        << Tail(game->Log());
    ASSERT_EQ(game->Quit(), 0) << Tail(game->Log());
    // The imported game was played from its start and saved again when the window closed.
    const Json after = DumpSaveJson();
    EXPECT_EQ(after["Level"], brought["Level"]);
    EXPECT_EQ(after["Wave"], brought["Wave"]);
    EXPECT_EQ(Json::parse(after["TrainData"].get<std::string>())["carrages"],
              Json::parse(brought["TrainData"].get<std::string>())["carrages"]);
}

// QUIT on the pause panel ends the game as closing its window does: it saves on the way out
// and exits with 0, by itself.
TEST_F(XvfbWindowTest, QuitOnThePausePanelSavesAndEndsTheGame) {
    const HudRects hud = DefaultHudRects();
    auto game = Start(true);
    EXPECT_TRUE(Xdo("key Escape"));
    Press(hud.quitButton, 100);
    ASSERT_EQ(game->Exited(), 0) << Tail(game->Log());
    const std::string log = game->Log();
    EXPECT_NE(log.find("QUIT was pressed: the game quits as a closed app does"), std::string::npos)
        << Tail(log);
    const std::string kept = FileText(log_);
    EXPECT_NE(kept.find("[error] ON FOCUS CLOSE"), std::string::npos) << "no quit save:\n"
                                                                      << Tail(kept);
    EXPECT_TRUE(TrainData().contains("trainPose")) << "the quit did not save the train";
}

// With the mouse, LEVELS on the pause panel opens the level list, whose first row replays the
// finished first level; BACK on the replay's pause panel brings the saved game back, and the
// window's close saves that game, not the replay.
TEST_F(XvfbWindowTest, TheLevelListReplaysAFinishedLevelAndBackReturnsToTheSavedGame) {
    const HudRects hud = DefaultHudRects();
    ASSERT_EQ(
        Play({"--new-game", "--seed", "5", "--autoplay", "full", "--until-level", "1"}).exitCode,
        0);
    auto game = Start(false);
    EXPECT_TRUE(Xdo("key Escape"));
    Press(hud.levelsButton, 100);
    Press(hud.firstLevel, 100);
    ASSERT_TRUE(WaitUntil([&] {
        return game->Log().find("replaying level 1 on a store of its own") != std::string::npos;
    })) << Tail(game->Log());
    const Json putAway = DumpSaveJson();
    EXPECT_EQ(putAway.value("Level", -1), 1);
    EXPECT_TRUE(Xdo("key Escape"));
    Press(hud.leaveReplayButton, 100);
    ASSERT_TRUE(WaitUntil([&] {
        return game->Log().find("back to the saved game at level 2") != std::string::npos;
    })) << Tail(game->Log());
    ASSERT_EQ(game->Quit(), 0) << Tail(game->Log());
    const Json after = DumpSaveJson();
    EXPECT_EQ(after.value("Level", -1), 1);
    EXPECT_EQ(after["TrainData"], putAway["TrainData"]) << "the saved game came back elsewhere";
}

// Without any X server: the windowed game drawn offscreen, as in CI.
class OffscreenWindowTest : public GameRunFixture {};

TEST_F(OffscreenWindowTest, PlaysByItselfAndItsLastFrameShowsTheSceneAndTheHud) {
    const std::filesystem::path shot = dir_ / "last.png";
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    KeepDriverAllocationsFromTheLeakCheck();
    const RunResult run =
        Run({"--save", save_.string(), "--analytics", analytics_.string(), "--new-game", "--seed",
             "5", "--autoplay", "full", "--frames", "400", "--window",
             fmt::format("{}x{}", kWidth, kHeight), "--screenshot", shot.string(), "--stats"});
    ::unsetenv("SDL_VIDEODRIVER");
    if (run.exitCode != 0 && run.err.find("not even an offscreen window") != std::string::npos)
        GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
    ASSERT_EQ(run.exitCode, 0) << Tail(run.err);
    EXPECT_NE(run.out.find("GL_RENDERER"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("first frame after"), std::string::npos) << run.out;

    const std::optional<Image> image = LoadPng(shot);
    ASSERT_TRUE(image) << "no readable PNG at " << shot;
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);

    // Not blank: the scene's upper half holds many colours.
    std::vector<bool> seen(1 << 15, false);
    int colours = 0;
    for (int y = 0; y < kHeight / 2; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const unsigned char* p = image->At(x, y);
            const int key = ((p[0] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[2] >> 3);
            colours += seen[static_cast<std::size_t>(key)] ? 0 : 1;
            seen[static_cast<std::size_t>(key)] = true;
        }
    }
    EXPECT_GT(colours, 200);

    const HudRects hud = DefaultHudRects();
    // The gold counter sits on a dark see-through panel.
    EXPECT_GT(ShareOf(*image, hud.gold,
                      [](int r, int g, int b) { return r + g + b < 3 * 110 || r > 200; }),
              0.9);
    // The upgrade buttons are blue, dimmed or not.
    for (const UiScreenRect& button : {hud.addButton, hud.damageButton}) {
        EXPECT_GT(ShareOf(*image, button, [](int r, int, int b) { return b > r + 20; }) +
                      ShareOf(*image, button,
                              [](int r, int g, int b) { return r > 150 && g < 150 && b < 150; }),
                  0.6);
    }
    // The drive control's label is green; its area shows the field through.
    EXPECT_GT(ShareOf(*image, hud.driveLabel,
                      [](int r, int g, int b) { return (g > r + 40 && g > b) || r > 200; }),
              0.8);
}

// One seed played alike, by the autoplayer, for the same number of frames, headless and in a
// window drawn offscreen (where every frame is a sixtieth of a second, as headless) leaves the
// same save: both front ends run the one game session.
TEST_F(OffscreenWindowTest, AWindowedRunSavesWhatTheHeadlessRunOfItsSeedSaves) {
    const std::vector<std::string> game{"--new-game", "--seed",   "5",  "--autoplay",
                                        "full",       "--frames", "900"};
    const RunResult headless = Play(game);
    ASSERT_EQ(headless.exitCode, 0) << Tail(headless.err);
    const std::string headlessSave = DumpSave();
    ASSERT_NE(headlessSave.find("TrainData"), std::string::npos) << headlessSave;

    std::vector<std::string> windowed{"--save",      save_.string(),
                                      "--analytics", analytics_.string(),
                                      "--window",    fmt::format("{}x{}", kWidth, kHeight)};
    windowed.insert(windowed.end(), game.begin(), game.end());
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    KeepDriverAllocationsFromTheLeakCheck();
    const RunResult window = Run(windowed);
    ::unsetenv("SDL_VIDEODRIVER");
    if (window.exitCode != 0 &&
        window.err.find("not even an offscreen window") != std::string::npos)
        GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
    ASSERT_EQ(window.exitCode, 0) << Tail(window.err);
    // The progress lines too: the same waves, kills and gold.
    EXPECT_EQ(window.out, headless.out);
    EXPECT_EQ(DumpSave(), headlessSave);
}

}  // namespace
}  // namespace rr::e2e
