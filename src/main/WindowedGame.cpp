#include "main/WindowedGame.h"

// Only built with the desktop backend, which the renderer and the window come from.
#if RAILRING_HAS_DESKTOP

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <sys/resource.h>

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "engine/EngineCore.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/FrameLoopEventSink.h"
#include "engine/desktop/SdlAudioDevice.h"
#include "engine/render/FrameWorkReport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "main/FrameTimeStats.h"
#include "main/GameLooks.h"
#include "main/GameSession.h"
#include "main/HudPainter.h"
#include "main/SaveFileControls.h"
#include "main/SaveTransfer.h"
#include "main/StartupReport.h"
#include "main/TerminationSignals.h"
#include "ui/UiContainer.h"

namespace rr {
namespace {

// A minute and a half of play where no display is available.
constexpr long long kOffscreenFrames = 90LL * 60;

constexpr float kOffscreenFrameTime = 1.0f / 60.0f;

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

struct LoadedFonts {
    HudPainter::Fonts fonts;
    std::string error;
};

// Bakes the fonts' glyphs, which takes a good part of a start.
LoadedFonts BakeFonts(FontAtlas& atlas) {
    LoadedFonts loaded;
    const auto regular = atlas.AddFont(std::string(kFontFolder) + "DejaVuSans.ttf");
    if (!regular.Ok()) {
        loaded.error = regular.error + " (make deps installs fonts-dejavu-core)";
        return loaded;
    }
    loaded.fonts.regular = regular.font;
    const auto bold = atlas.AddFont(std::string(kFontFolder) + "DejaVuSans-Bold.ttf");
    loaded.fonts.bold = bold.Ok() ? bold.font : regular.font;
    return loaded;
}

// The atlas the build baked when there is one that this build reads, else the fonts baked now.
LoadedFonts LoadFonts(FontAtlas& atlas, ILog& log) {
#ifdef RAILRING_GLYPH_ATLAS
    std::string error = fmt::format("{} cannot be read", RAILRING_GLYPH_ATLAS);
    // The megabyte is read in one go; a byte at a time through a stream iterator took 2 ms.
    if (std::ifstream in(RAILRING_GLYPH_ATLAS, std::ios::binary | std::ios::ate); in.is_open()) {
        std::vector<std::uint8_t> baked(static_cast<std::size_t>(
            std::max<std::streamoff>(static_cast<std::streamoff>(in.tellg()), 0)));
        in.seekg(0);
        if (in.read(reinterpret_cast<char*>(baked.data()),
                    static_cast<std::streamsize>(baked.size())) &&
            atlas.Load(baked, RAILRING_GLYPH_ATLAS, error) && atlas.FontCount() > 0) {
            // The build bakes the regular face first and the bold one second.
            LoadedFonts loaded;
            loaded.fonts.regular = 0;
            loaded.fonts.bold = atlas.FontCount() > 1 ? 1 : 0;
            return loaded;
        }
    }
    log.Info(fmt::format("{}; baking the glyphs from the fonts instead", error));
#else
    (void)log;
#endif
    return BakeFonts(atlas);
}

// The most memory the process has held at once, in megabytes.
double PeakMemoryMb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0.0;
    // Linux gives kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The pause panel's export: the save written beside it, where the import finds it again.
SaveFileControls::Handler DesktopExport(SqliteKeyValueStore& store, ILog& log) {
    return [&store, &log] {
        const std::filesystem::path file = SaveTransfer::FileBeside(store.Path());
        std::string error;
        if (!SaveTransfer::ExportFile(store, file, error)) {
            log.Error("the save cannot be exported: " + error);
            return std::string("NOT EXPORTED (SEE THE LOG)");
        }
        log.Info(fmt::format("exported the save to {}", file.string()));
        std::printf("railring: exported the save to %s\n", file.c_str());
        std::fflush(stdout);
        return std::string("EXPORTED BESIDE THE SAVE: ") + SaveTransfer::kFileName;
    };
}

// The pause panel's import, from the file the export writes; imported is set once the save
// has been replaced, so the window plays it from its start.
SaveFileControls::Handler DesktopImport(SqliteKeyValueStore& store, ILog& log, bool& imported) {
    return [&store, &log, &imported] {
        const ImportOutcome outcome = ImportSaveFile(store, SaveTransfer::FileBeside(store.Path()));
        if (!outcome.imported) {
            log.Error(outcome.line);
            return std::string("NOT IMPORTED (SEE THE LOG)");
        }
        log.Info(outcome.line);
        imported = true;
        return std::string("IMPORTED");
    };
}

}  // namespace

WindowedRunResult RunWindowedGame(const Options& options, GameFiles& files, ILog& log) {
    WindowedRunResult result;
    WindowSettings windowSettings;
    windowSettings.width = options.windowWidth;
    windowSettings.height = options.windowHeight;
    DesktopWindow::OpenResult opened = DesktopWindow::Open(windowSettings);
    if (!opened.window) {
        result.error = opened.error;
        return result;
    }
    result.opened = true;
    DesktopWindow& window = *opened.window;

    Renderer renderer;
    if (std::string error = renderer.Init(); !error.empty()) {
        std::fprintf(stderr, "railring: the renderer cannot start: %s\n", error.c_str());
        result.exitCode = 2;
        return result;
    }
    const LoadedFonts fonts = LoadFonts(renderer.Fonts(), log);
    if (!fonts.error.empty()) {
        std::fprintf(stderr, "railring: %s\n", fonts.error.c_str());
        result.exitCode = 2;
        return result;
    }
    renderer.SetWorldTextFont(fonts.fonts.bold);
    renderer.RegisterProceduralMeshes();
    RegisterGameLooks(renderer);

    const bool offscreen = window.VideoDriver() == "offscreen";
    // An offscreen window plays by itself where nobody watches, so nobody listens either.
    std::unique_ptr<SdlAudioDevice> speakers = offscreen ? nullptr : SdlAudioDevice::Open(log);
    Int2 size = window.DrawableSize();
    SessionFrontEnd frontEnd;
    frontEnd.screenSize = Vec2(static_cast<float>(size.x), static_cast<float>(size.y));
    frontEnd.safeInsets = window.SafeInsets();
    frontEnd.audio = speakers.get();
    using Clock = std::chrono::steady_clock;
    // The time the frame's drawing calls took, for telling the game's own time apart.
    Clock::duration drawCalls{};
    // From one frame's start to the next, presenting included; the game's own share of it
    // (the session's step without its drawing calls); and the drawing's share (the drawing
    // calls, the swap and the wait for the frame to be drawn), without the wait for the
    // frame's turn.
    FrameTimeStats frameTimes;
    FrameTimeStats gameTimes;
    FrameTimeStats drawTimes;
    // The work of the frame with the most draw calls.
    RenderStats busiest;
    std::uint32_t busiestDraws = 0;
    // A save imported from the pause panel is played from its start: the session playing the
    // old one ends without its quit save, which would write the old game over the new one, and
    // a new session starts over the store.
    bool imported = true;
    // A window can end its own process, so its pause panel offers QUIT.
    SceneSettings scene = files.scene;
    scene.hud.quitButton = true;
    while (imported) {
        imported = false;
        GameSession session(*files.store, files.data, scene, log,
                            SessionSettings::FromOptions(options), frontEnd);
        std::optional<HudPainter> hud;
        std::optional<SaveFileControls> saveFile;
        // QUIT on the pause panel ends the run as closing the window does.
        bool quitPressed = false;
        Subscription quit;
        std::optional<FrameLoopEventSink> sink;
        // What draws the game, takes the window's events and answers the pause panel's buttons
        // is bound to the game now playing, again after every switch into or out of a replay.
        auto bind = [&] {
            renderer.SetCamera(&session.CameraNode(),
                               CameraLens{files.scene.cameraFraming.fieldOfView, 0.3f, 250.0f});
            hud.emplace(session.Canvas(), renderer.Overlay(), fonts.fonts);
            saveFile.reset();
            quit = Subscription();
            if (PausePanel* panel = session.Root().UiContainer->PausePanel) {
                saveFile.emplace(*panel, DesktopExport(*files.store, log),
                                 DesktopImport(*files.store, log, imported));
                if (panel->QuitButton)
                    quit = panel->QuitButton->OnPress().Subscribe(
                        [&quitPressed] { quitPressed = true; });
            }
            sink.emplace(session.Loop());
        };
        bind();
        session.SetRebuilt(bind);
        session.SetDraw([&] {
            const Clock::time_point drawStart = Clock::now();
            // Asked every frame: a replay is a game of its own, with its own switches.
            renderer.ShowFlashes(
                !session.Root().FeedbackContainer->settings->ReducedMotion().Value());
            hud->Paint();
            renderer.Render(session.Engine().scene, size.x, size.y);
            drawCalls += Clock::now() - drawStart;
        });
        session.Start();
        Clock::time_point last = Clock::now();
        int signal = 0;
        while (!window.QuitRequested() && !quitPressed && !session.Done() && !imported) {
            window.PollEvents(*sink);
            // Checked after the events, so that what the player did before it reaches the game.
            if (!window.QuitRequested() && (signal = TerminationSignals::Received()) != 0) {
                TerminationSignals::LogQuit(signal, log);
                break;
            }
            const Int2 now = window.DrawableSize();
            if (now != size) {
                size = now;
                session.SetScreenSize(Vec2(static_cast<float>(size.x), static_cast<float>(size.y)));
            }
            session.SetSafeInsets(window.SafeInsets());
            const Clock::time_point start = Clock::now();
            const float elapsed = std::chrono::duration<float>(start - last).count();
            last = start;
            const bool first = session.Frames() == 0;
            if (!first)
                frameTimes.Record(elapsed);
            // Nothing paces an offscreen window, so there every frame stands for a sixtieth of a
            // second, as on a display at 60 Hz; a run then repeats however fast the machine is.
            const float frameTime = offscreen || first ? kOffscreenFrameTime : elapsed;
            drawCalls = {};
            session.Step(FrameLoop::ClampDesktopFrameTime(frameTime));
            const Clock::time_point stepped = Clock::now();
            if (options.stats) {
                std::uint32_t draws = 0;
                for (const FrameWork& part : renderer.LastStats().work)
                    draws += part.draws;
                if (draws > busiestDraws) {
                    busiestDraws = draws;
                    busiest = renderer.LastStats();
                }
            }
            window.Show();
            if (first && options.stats)
                PrintFirstFrame();
            gameTimes.Record(std::chrono::duration<float>(stepped - start - drawCalls).count());
            drawTimes.Record(
                std::chrono::duration<float>(Clock::now() - stepped + drawCalls).count());
            window.WaitForTurn();
        }
        if (imported) {
            session.SetDraw({});
            continue;
        }
        if (quitPressed)
            log.Info("QUIT was pressed: the game quits as a closed app does");
        if (!options.screenshot.empty()) {
            // The last frame again, as it was presented, read back before anything else is drawn.
            hud->Paint();
            renderer.Render(session.Engine().scene, size.x, size.y);
            const ScreenPixels pixels = Screenshot::Read(size.x, size.y);
            const std::string error = Screenshot::WritePng(options.screenshot, pixels);
            if (!error.empty())
                std::fprintf(stderr, "railring: %s\n", error.c_str());
            else
                log.Info(fmt::format("wrote the last frame to {}", options.screenshot));
        }
        if (options.stats) {
            std::printf(
                "frame time: median %.2f ms, 99th percentile %.2f ms over %zu frames; "
                "game without drawing: median %.2f ms, 99th percentile %.2f ms; "
                "drawing and presenting: median %.2f ms, 99th percentile %.2f ms; "
                "peak memory %.0f MB; GL_RENDERER \"%s\", vsync %s\n",
                frameTimes.PercentileMs(50.0), frameTimes.PercentileMs(99.0), frameTimes.Count(),
                gameTimes.PercentileMs(50.0), gameTimes.PercentileMs(99.0),
                drawTimes.PercentileMs(50.0), drawTimes.PercentileMs(99.0), PeakMemoryMb(),
                window.RendererName().c_str(), window.HasVsync() ? "on" : "off");
            // The last frame once more as a counting frame, which leaves the window as it is.
            renderer.CountFragments(true);
            hud->Paint();
            renderer.Render(session.Engine().scene, size.x, size.y);
            renderer.CountFragments(false);
            std::printf(
                "frame work of the busiest frame: %s\n"
                "frame work of the last frame drawn whole, fragments counted: %s\n",
                FrameWorkReport::Line(busiest.work).c_str(),
                FrameWorkReport::Line(renderer.LastStats().work).c_str());
        }
        log.Info(fmt::format("drawn in a window on {}", window.RendererName()));
        // The game hears that it is quitting (it saves) whether the player closed the window or
        // the run reached its limit; the window closes after.
        session.SetDraw({});
        session.End(window.QuitRequested());
        result.exitCode = session.ExitStatus();
    }
    return result;
}

int RunDesktopGame(Options options, GameFiles files, ILog& log) {
    std::string why = "no DISPLAY or WAYLAND_DISPLAY";
    const bool display = std::getenv("DISPLAY") != nullptr ||
                         std::getenv("WAYLAND_DISPLAY") != nullptr ||
                         std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (display) {
        WindowedRunResult run = RunWindowedGame(options, files, log);
        if (run.opened)
            return run.exitCode;
        why = run.error;
    }
    options.autoplay = AutoplayMode::Full;
    if (!options.frames && !options.untilLevel)
        options.frames = kOffscreenFrames;
    if (options.screenshot.empty())
        options.screenshot =
            (std::filesystem::path(options.save).parent_path() / "offscreen.png").string();
    std::printf("railring: no display (%s); playing offscreen by itself, last frame to %s\n",
                why.c_str(), options.screenshot.c_str());
    std::fflush(stdout);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowedRunResult run = RunWindowedGame(options, files, log);
    if (!run.opened) {
        std::fprintf(stderr, "railring: not even an offscreen window opens: %s\n",
                     run.error.c_str());
        return 2;
    }
    return run.exitCode;
}

}  // namespace rr

#endif  // RAILRING_HAS_DESKTOP
