#include "main/GameSession.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "engine/EngineCore.h"
#include "engine/FileAnalyticsClient.h"
#include "engine/FollowCamera.h"
#include "engine/LocaleNumberSeparators.h"
#include "engine/LogSocialSdk.h"
#include "engine/audio/NullVibration.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "main/Autoplayer.h"
#include "main/BuildCredits.h"
#include "main/ProgressReporter.h"
#include "platform/Rotation.h"

namespace rr {

SessionSettings SessionSettings::FromOptions(const Options& options) {
    SessionSettings settings;
    settings.seed = options.seed.value_or(1);
    settings.autoplay = options.autoplay;
    settings.analyticsFile = options.analytics;
    settings.frames = options.frames;
    settings.untilLevel = options.untilLevel;
    settings.separators = ReadLocaleNumberSeparators();
    return settings;
}

// The session's parts the game root is built over, and those that watch and drive the game.
struct GameSession::Parts {
    Parts(SceneNode& cameraNode, const SceneSettings& scene, const SessionSettings& settings,
          ILog& log, UiCanvas& canvas)
        : camera(cameraNode, scene.cameraOffset, scene.cameraDamping),
          analytics(settings.analyticsFile, log),
          social(log),
          uiEvents(canvas) {}

    FollowCamera camera;
    FileAnalyticsClient analytics;
    LogSocialSdk social;
    // What plays where the front end has no sound or no vibration.
    SilentAudioDevice silence;
    NullVibration noVibration;
    UiEventSystem uiEvents;
    Subscription cameraUpdate;
    std::optional<ProgressReporter> progress;
    Subscription saveNoticeLine;
    std::optional<Autoplayer> autoplayer;
};

GameSession::GameSession(std::unique_ptr<IKeyValueStore> store, DesignerData data,
                         SceneSettings scene, ILog& log, const SessionSettings& settings,
                         const SessionFrontEnd& frontEnd)
    : GameSession(*store, std::move(data), std::move(scene), log, settings, frontEnd) {
    ownedStore_ = std::move(store);
}

GameSession::GameSession(IKeyValueStore& store, DesignerData data, SceneSettings scene, ILog& log,
                         const SessionSettings& settings, const SessionFrontEnd& frontEnd)
    : store_(store), log_(log), settings_(settings) {
    if (settings_.frames)
        frameLimit_ = settings_.frames;
    else if (settings_.untilLevel)
        frameLimit_ = kLevelWaitFrames;
    else
        frameLimit_ = frontEnd.defaultFrames;

    engine_ = std::make_unique<EngineCore>(store_, log_, settings_.seed);
    cameraNode_ = engine_->scene.CreateNode("Camera");
    // The camera hangs at its offset and looks back down along it at the train.
    cameraNode_->SetLocalRotation(Rotation::LookRotation(-scene.cameraOffset));
    canvas_ = std::make_unique<UiCanvas>(frontEnd.screenSize);
    canvas_->SetSafeInsets(frontEnd.safeInsets);
    parts_ = std::make_unique<Parts>(*cameraNode_, scene, settings_, log_, *canvas_);
    parts_->uiEvents.Listen(engine_->loop);

    EngineCore& engine = *engine_;
    PlatformServices platform{log_,         engine.random, engine.streams,
                              engine.clock, engine.tweens, engine.scene,
                              store_,       engine.spline, engine.application};
    root_ = std::make_unique<GameRoot>(
        std::move(data), std::move(scene),
        GameRootServices{platform, parts_->camera, parts_->analytics, parts_->social, *canvas_,
                         settings_.separators, frontEnd.audio ? *frontEnd.audio : parts_->silence,
                         frontEnd.vibration ? *frontEnd.vibration : parts_->noVibration,
                         engine.clock, frontEnd.drawn, BuildCredits()});
    if (!frontEnd.drawn)
        engine.loop.SetLooks({});
    FollowCamera& camera = parts_->camera;
    parts_->cameraUpdate = engine.streams.Subscribe(
        UpdateStream::Late, [&camera, &engine] { camera.Update(engine.clock.DeltaTime()); });

    if (settings_.progress != nullptr) {
        GamePlayContainer& play = *root_->GamePlayContainer;
        // Built before the start, so that the first wave's start is reported too.
        parts_->progress.emplace(
            *play.levelManager, *play.WaveController,
            [&play] {
                return play.currencyManager ? play.currencyManager->GetCurrency(CurrencyType::Gold)
                                            : 0;
            },
            settings_.progress);
        PrintSaveNotice();
    }
}

void GameSession::PrintSaveNotice() {
    UiSaveNotice* notice = root_->UiContainer->saveNotice;
    if (notice == nullptr)
        return;
    std::FILE* out = settings_.progress;
    parts_->saveNoticeLine = notice->Shown().Subscribe([notice, out](const bool& shown) {
        if (!shown)
            return;
        std::fprintf(out, "%s\n", notice->Notice().c_str());
        std::fflush(out);
    });
}

GameSession::~GameSession() {
    // What watches and drives the game goes before the game, the game before what it was
    // built over.
    parts_->autoplayer.reset();
    parts_->progress.reset();
    engine_->loop.SetRender({});
    root_.reset();
}

void GameSession::Start() {
    root_->Start();
    parts_->camera.Snap();
    parts_->autoplayer.emplace(settings_.autoplay, *root_->UiContainer, *canvas_, engine_->loop);
    started_ = true;
}

bool GameSession::Step(float deltaTime) {
    engine_->loop.RunFrame(deltaTime);
    ++frames_;
    if (parts_->autoplayer)
        parts_->autoplayer->AfterFrame();
    return !Done();
}

bool GameSession::Done() const {
    if (frameLimit_ && frames_ >= *frameLimit_)
        return true;
    return settings_.untilLevel && started_ &&
           root_->GamePlayContainer->levelManager->currentLevel() >= *settings_.untilLevel;
}

void GameSession::End(bool quittingPosted) {
    if (ended_)
        return;
    ended_ = true;
    log_.Info(fmt::format("ran {} frames, {:.1f} s of game time", frames_,
                          static_cast<double>(engine_->clock.Time())));
    if (!quittingPosted)
        engine_->loop.PostQuitting();
    engine_->loop.DeliverEvents();
    // The last progress line comes after the quit save, so that it tells what the save holds:
    // a press the autoplayer had queued for the next frame lands before the save and may spend
    // gold.
    if (parts_->progress)
        parts_->progress->Leave();
    if (!ProgressSaved())
        log_.Error("the run ends with its progress not saved: the last save failed");
}

bool GameSession::ProgressSaved() const {
    const SavesContainer* saves = root_->_saveContainer.get();
    return saves == nullptr || saves->saveLoadController->Saving().Value();
}

void GameSession::SetDraw(std::function<void()> draw) {
    engine_->loop.SetRender(std::move(draw));
}

void GameSession::SetScreenSize(const Vec2& size) {
    canvas_->SetScreenSize(size);
}

void GameSession::SetSafeInsets(const ScreenInsets& insets) {
    if (insets != canvas_->SafeInsets())
        canvas_->SetSafeInsets(insets);
}

FrameLoop& GameSession::Loop() {
    return engine_->loop;
}

GamePlayContainer& GameSession::Play() {
    return *root_->GamePlayContainer;
}

FieldContainer& GameSession::Field() {
    return *root_->FieldContainer;
}

}  // namespace rr
