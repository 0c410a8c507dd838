#include "main/HeadlessGame.h"

#include <cstdio>

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "engine/EngineCore.h"
#include "engine/FileAnalyticsClient.h"
#include "engine/FollowCamera.h"
#include "engine/LocaleNumberSeparators.h"
#include "engine/LogSocialSdk.h"
#include "engine/StderrLog.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "main/Autoplayer.h"
#include "main/ProgressReporter.h"

namespace rr {

int RunHeadlessGame(const Options& options, DesignerData data, SceneSettings settings,
                    IKeyValueStore& store) {
    StderrLog log;
    EngineCore engine(store, log, *options.seed);
    SceneNode* cameraNode = engine.scene.CreateNode("Camera");
    FollowCamera camera(*cameraNode, settings.cameraOffset, settings.cameraDamping);
    FileAnalyticsClient analytics(options.analytics, log);
    LogSocialSdk social(log);
    PlatformServices platform{log,          engine.random, engine.streams,
                              engine.clock, engine.tweens, engine.scene,
                              store,        engine.spline, engine.application};
    UiCanvas canvas;
    UiEventSystem uiEvents(canvas);
    uiEvents.Listen(engine.loop);
    GameRoot root(std::move(data), settings,
                  GameRootServices{platform, camera, analytics, social, canvas,
                                   ReadLocaleNumberSeparators()});
    engine.streams.Subscribe(UpdateStream::Late, [&] { camera.Update(engine.clock.DeltaTime()); });

    GamePlayContainer& play = *root.GamePlayContainer;
    // Built before the start so that the first wave's start is reported too.
    ProgressReporter progress(
        *play.levelManager, *play.WaveController,
        [&play] {
            return play.currencyManager ? play.currencyManager->GetCurrency(CurrencyType::Gold) : 0;
        },
        stdout);
    root.Start();
    Autoplayer autoplayer(options.autoplay, *root.UiContainer, canvas, engine.loop);

    HeadlessRunner runner(engine.loop);
    const long long maxFrames =
        options.frames.value_or(options.untilLevel ? 60LL * 60 * 60 * 4 : 60LL * 60);
    long long ran = 0;
    while (ran < maxFrames) {
        const int chunk = static_cast<int>(std::min<long long>(maxFrames - ran, 600));
        ran += runner.RunUntil(chunk, [&] {
            autoplayer.AfterFrame();
            return options.untilLevel && play.levelManager->currentLevel() >= *options.untilLevel;
        });
        if (options.untilLevel && play.levelManager->currentLevel() >= *options.untilLevel)
            break;
    }
    progress.Leave();
    log.Info(
        fmt::format("ran {} frames, {:.1f} s of game time", ran, static_cast<double>(ran) / 60.0));
    runner.Quit();
    return 0;
}

}  // namespace rr
