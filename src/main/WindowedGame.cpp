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
#include "engine/FileAnalyticsClient.h"
#include "engine/FollowCamera.h"
#include "engine/LocaleNumberSeparators.h"
#include "engine/LogSocialSdk.h"
#include "engine/StderrLog.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/FrameLoopEventSink.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "main/Autoplayer.h"
#include "main/FrameTimeStats.h"
#include "main/GameLooks.h"
#include "main/HudPainter.h"
#include "main/LookAnimator.h"
#include "main/ProgressReporter.h"
#include "platform/Rotation.h"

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

LoadedFonts LoadFonts(FontAtlas& atlas) {
    LoadedFonts loaded;
    const auto regular = atlas.AddFont(std::string(kFontFolder) + "DejaVuSans.ttf");
    if (regular.font < 0) {
        loaded.error = regular.error + " (make deps installs fonts-dejavu-core)";
        return loaded;
    }
    loaded.fonts.regular = regular.font;
    const auto bold = atlas.AddFont(std::string(kFontFolder) + "DejaVuSans-Bold.ttf");
    loaded.fonts.bold = bold.font >= 0 ? bold.font : regular.font;
    return loaded;
}

// Frames of game time the run may last: as the headless game without a frame limit of its own
// when a level is waited for, else until the player closes the window.
std::optional<long long> FrameLimit(const Options& options) {
    if (options.frames)
        return options.frames;
    if (options.untilLevel)
        return 60LL * 60 * 60 * 4;
    return std::nullopt;
}

}  // namespace

WindowedRunResult RunWindowedGame(const Options& options, DesignerData&& data,
                                  SceneSettings settings, IKeyValueStore& store) {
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

    StderrLog log;
    Renderer renderer;
    if (std::string error = renderer.Init(); !error.empty()) {
        std::fprintf(stderr, "railring: the renderer cannot start: %s\n", error.c_str());
        result.exitCode = 2;
        return result;
    }
    const LoadedFonts fonts = LoadFonts(renderer.Fonts());
    if (!fonts.error.empty()) {
        std::fprintf(stderr, "railring: %s\n", fonts.error.c_str());
        result.exitCode = 2;
        return result;
    }
    renderer.SetWorldTextFont(fonts.fonts.bold);
    renderer.RegisterProceduralMeshes();
    RegisterGameLooks(renderer);

    EngineCore engine(store, log, *options.seed);
    SceneNode* cameraNode = engine.scene.CreateNode("Camera");
    // The camera hangs at its offset and looks back down along it at the train.
    cameraNode->SetLocalRotation(Rotation::LookRotation(-settings.cameraOffset));
    FollowCamera camera(*cameraNode, settings.cameraOffset, settings.cameraDamping);
    renderer.SetCamera(cameraNode, CameraLens{45.0f, 0.3f, 250.0f});

    FileAnalyticsClient analytics(options.analytics, log);
    LogSocialSdk social(log);
    PlatformServices platform{log,          engine.random, engine.streams,
                              engine.clock, engine.tweens, engine.scene,
                              store,        engine.spline, engine.application};
    const Int2 startSize = window.DrawableSize();
    UiCanvas canvas(Vec2(static_cast<float>(startSize.x), static_cast<float>(startSize.y)));
    UiEventSystem uiEvents(canvas);
    uiEvents.Listen(engine.loop);
    GameRoot root(std::move(data), settings,
                  GameRootServices{platform, camera, analytics, social, canvas,
                                   ReadLocaleNumberSeparators()});
    Subscription cameraUpdate = engine.streams.Subscribe(
        UpdateStream::Late, [&] { camera.Update(engine.clock.DeltaTime()); });

    GamePlayContainer& play = *root.GamePlayContainer;
    std::optional<ProgressReporter> progress;
    if (options.autoplay != AutoplayMode::None) {
        progress.emplace(
            *play.levelManager, *play.WaveController,
            [&play] {
                return play.currencyManager ? play.currencyManager->GetCurrency(CurrencyType::Gold)
                                            : 0;
            },
            stdout);
    }
    root.Start();
    camera.Snap();
    Autoplayer autoplayer(options.autoplay, *root.UiContainer, canvas, engine.loop);

    LookAnimator looks(engine.scene);
    HudPainter hud(canvas, renderer.Overlay(), fonts.fonts);
    Int2 size = startSize;
    auto drawFrame = [&] {
        looks.Update(engine.clock.DeltaTime());
        hud.Paint();
        renderer.Render(engine.scene, size.x, size.y);
    };
    engine.loop.SetRender(drawFrame);

    const bool offscreen = window.VideoDriver() == "offscreen";
    FrameLoopEventSink sink(engine.loop);
    // From one frame's start to the next, presenting included, and the game's and the
    // drawing's share of it, without the wait for the frame's turn.
    FrameTimeStats frameTimes;
    FrameTimeStats workTimes;
    const std::optional<long long> limit = FrameLimit(options);
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    long long frames = 0;
    while (!window.QuitRequested() && (!limit || frames < *limit)) {
        window.PollEvents(sink);
        const Int2 now = window.DrawableSize();
        if (now != size) {
            size = now;
            canvas.SetScreenSize(Vec2(static_cast<float>(size.x), static_cast<float>(size.y)));
        }
        const Clock::time_point start = Clock::now();
        const float elapsed = std::chrono::duration<float>(start - last).count();
        last = start;
        if (frames > 0)
            frameTimes.Record(elapsed);
        // Nothing paces an offscreen window, so there every frame stands for a sixtieth of a
        // second, as on a display at 60 Hz; a run then repeats however fast the machine is.
        const float frameTime = offscreen || frames == 0 ? kOffscreenFrameTime : elapsed;
        engine.loop.RunFrame(FrameLoop::ClampDesktopFrameTime(frameTime));
        ++frames;
        autoplayer.AfterFrame();
        if (options.untilLevel && play.levelManager->currentLevel() >= *options.untilLevel)
            break;
        workTimes.Record(std::chrono::duration<float>(Clock::now() - start).count());
        window.Present();
    }

    if (!options.screenshot.empty()) {
        // The last frame again, as it was presented, read back before anything else is drawn.
        hud.Paint();
        renderer.Render(engine.scene, size.x, size.y);
        const ScreenPixels pixels = Screenshot::Read(size.x, size.y);
        const std::string error = Screenshot::WritePng(options.screenshot, pixels);
        if (!error.empty())
            std::fprintf(stderr, "railring: %s\n", error.c_str());
        else
            log.Info(fmt::format("wrote the last frame to {}", options.screenshot));
    }
    if (progress)
        progress->Leave();
    if (options.stats) {
        std::printf(
            "frame time: median %.2f ms, 99th percentile %.2f ms over %zu frames "
            "(update and draw calls: median %.2f ms, 99th percentile %.2f ms); "
            "GL_RENDERER \"%s\", vsync %s\n",
            frameTimes.PercentileMs(50.0), frameTimes.PercentileMs(99.0), frameTimes.Count(),
            workTimes.PercentileMs(50.0), workTimes.PercentileMs(99.0),
            window.RendererName().c_str(), window.HasVsync() ? "on" : "off");
    }
    log.Info(fmt::format("ran {} frames in a window on {}", frames, window.RendererName()));
    // The game hears that it is quitting (it saves) whether the player closed the window or
    // the run reached its limit; the window closes after.
    if (!window.QuitRequested())
        engine.loop.PostQuitting();
    engine.loop.DeliverEvents();
    engine.loop.SetRender({});
    return result;
}

int RunDesktopGame(Options options, DesignerData&& data, SceneSettings settings,
                   IKeyValueStore& store) {
    std::string why = "no DISPLAY or WAYLAND_DISPLAY";
    const bool display = std::getenv("DISPLAY") != nullptr ||
                         std::getenv("WAYLAND_DISPLAY") != nullptr ||
                         std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (display) {
        WindowedRunResult run = RunWindowedGame(options, std::move(data), settings, store);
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
    WindowedRunResult run = RunWindowedGame(options, std::move(data), settings, store);
    if (!run.opened) {
        std::fprintf(stderr, "railring: not even an offscreen window opens: %s\n",
                     run.error.c_str());
        return 2;
    }
    return run.exitCode;
}

}  // namespace rr

#endif  // RAILRING_HAS_DESKTOP
