#include "main/WindowedGame.h"

// Only built with the desktop backend, which the renderer and the window come from.
#if RAILRING_HAS_DESKTOP

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "engine/EngineCore.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/FrameLoopEventSink.h"
#include "engine/desktop/SdlAudioDevice.h"
#include "main/GameSession.h"
#include "main/HudPainter.h"
#include "main/SaveFileControls.h"
#include "main/SaveTransfer.h"
#include "main/StartupReport.h"
#include "main/TerminationSignals.h"
#include "main/WindowedDisplay.h"
#include "main/WindowedFrameStats.h"
#include "main/WindowedScreenshot.h"
#include "ui/UiContainer.h"

namespace rr {
namespace {

// A minute and a half of play where no display is available.
constexpr long long kOffscreenFrames = 90LL * 60;

constexpr float kOffscreenFrameTime = 1.0f / 60.0f;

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

using Clock = std::chrono::steady_clock;

// How the window reaches the game now playing: its events, and whether QUIT was pressed. Both are
// bound again whenever the session switches into or out of a replay.
struct WindowBinding {
    std::optional<FrameLoopEventSink> sink;
    bool quitPressed = false;
};

// One session's frames in the window, on real frame time, until the player closes the window
// or presses QUIT, a termination signal comes, the session reaches its limit or a save is
// imported. size follows the window's drawable size; drawCalls is what the session's drawing
// takes of each frame.
void PlayFrames(GameSession& session, WindowedDisplay& display, WindowBinding& binding, Int2& size,
                Clock::duration& drawCalls, const Options& options, WindowedFrameStats& stats,
                const bool& imported, ILog& log) {
    DesktopWindow& window = *display.window;
    const bool offscreen = window.VideoDriver() == "offscreen";
    Clock::time_point last = Clock::now();
    int signal = 0;
    while (!window.QuitRequested() && !binding.quitPressed && !session.Done() && !imported) {
        // The sink is taken anew each frame: a replay switched to in the last one binds another.
        window.PollEvents(*binding.sink);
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
        // Nothing paces an offscreen window, so there every frame stands for a sixtieth of a
        // second, as on a display at 60 Hz; a run then repeats however fast the machine is.
        const float frameTime = offscreen || first ? kOffscreenFrameTime : elapsed;
        drawCalls = {};
        session.Step(FrameLoop::ClampDesktopFrameTime(frameTime));
        const Clock::time_point stepped = Clock::now();
        if (options.stats)
            stats.RecordDraws(display.renderer.LastStats());
        window.Show();
        if (first && options.stats)
            PrintFirstFrame();
        stats.RecordFrame(elapsed, first,
                          std::chrono::duration<float>(stepped - start - drawCalls).count(),
                          std::chrono::duration<float>(Clock::now() - stepped + drawCalls).count());
        window.WaitForTurn();
    }
}

}  // namespace

WindowedRunResult RunWindowedGame(const Options& options, GameFiles& files, ILog& log) {
    WindowedRunResult result;
    WindowedDisplay::OpenResult opened = WindowedDisplay::Open(options, log);
    result.opened = opened.opened;
    result.error = opened.error;
    result.exitCode = opened.exitCode;
    if (!opened.display)
        return result;
    WindowedDisplay& display = *opened.display;
    DesktopWindow& window = *display.window;

    const bool offscreen = window.VideoDriver() == "offscreen";
    // An offscreen window plays by itself where nobody watches, so nobody listens either.
    std::unique_ptr<SdlAudioDevice> speakers = offscreen ? nullptr : SdlAudioDevice::Open(log);
    Int2 size = window.DrawableSize();
    SessionFrontEnd frontEnd;
    frontEnd.screenSize = Vec2(static_cast<float>(size.x), static_cast<float>(size.y));
    frontEnd.safeInsets = window.SafeInsets();
    frontEnd.audio = speakers.get();
    // The time the frame's drawing calls took, for telling the game's own time apart.
    Clock::duration drawCalls{};
    WindowedFrameStats stats;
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
        WindowBinding binding;
        Subscription quit;
        // What draws the game, takes the window's events and answers the pause panel's buttons
        // is bound to the game now playing, again after every switch into or out of a replay.
        auto bind = [&] {
            display.renderer.SetCamera(
                &session.CameraNode(),
                CameraLens{files.scene.cameraFraming.fieldOfView, 0.3f, 250.0f});
            hud.emplace(session.Canvas(), display.renderer.Overlay(), display.fonts);
            saveFile.reset();
            quit = Subscription();
            if (PausePanel* panel = session.Root().uiContainer->pausePanel) {
                saveFile.emplace(*panel, DesktopExport(*files.store, log),
                                 DesktopImport(*files.store, log, imported));
                // QUIT on the pause panel ends the run as closing the window does.
                if (panel->quitButton)
                    quit = panel->quitButton->OnPress().Subscribe(
                        [&binding] { binding.quitPressed = true; });
            }
            binding.sink.emplace(session.Loop());
        };
        bind();
        session.SetRebuilt(bind);
        const auto draw = [&] { display.Draw(*hud, session.Engine().scene, size); };
        session.SetDraw([&] {
            const Clock::time_point drawStart = Clock::now();
            // Asked every frame: a replay is a game of its own, with its own switches.
            display.renderer.ShowFlashes(
                !session.Root().feedbackContainer->settings->ReducedMotion().Value());
            draw();
            drawCalls += Clock::now() - drawStart;
        });
        session.Start();
        PlayFrames(session, display, binding, size, drawCalls, options, stats, imported, log);
        if (imported) {
            session.SetDraw({});
            continue;
        }
        if (binding.quitPressed)
            log.Info("QUIT was pressed: the game quits as a closed app does");
        if (!options.screenshot.empty())
            WriteWindowedScreenshot(options.screenshot, size, draw, log);
        if (options.stats)
            stats.Print(window, display.renderer, draw);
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
