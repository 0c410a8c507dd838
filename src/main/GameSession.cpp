#include "main/GameSession.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "engine/EngineCore.h"
#include "engine/FileAnalyticsClient.h"
#include "engine/FollowCamera.h"
#include "engine/LocaleNumberSeparators.h"
#include "engine/LogSocialSdk.h"
#include "engine/PassThroughKeyValueStore.h"
#include "engine/audio/NullVibration.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "main/Autoplayer.h"
#include "main/BuildCredits.h"
#include "main/PartialGame.h"
#include "main/ProgressReporter.h"
#include "persistence/GameSaveController.h"
#include "persistence/GameSettings.h"
#include "platform/Rotation.h"

namespace rr {

SessionSettings SessionSettings::FromOptions(const Options& options) {
    SessionSettings settings;
    settings.seed = options.seed.value_or(1);
    settings.autoplay = options.autoplay;
    settings.analyticsFile = options.analytics;
    settings.frames = options.frames;
    settings.untilLevel = options.untilLevel;
    settings.replayLevel = options.replayLevel;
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
    // The level list's asks for a replay and to leave one.
    SubscriptionBag replayRequests;
};

GameSession::GameSession(std::unique_ptr<IKeyValueStore> store, DesignerData data,
                         SceneSettings scene, ILog& log, const SessionSettings& settings,
                         const SessionFrontEnd& frontEnd)
    : GameSession(*store, std::move(data), std::move(scene), log, settings, frontEnd) {
    // The other constructor has already kept a reference to the store. Moving the pointer leaves
    // the object where it is, so that reference stays valid.
    ownedStore_ = std::move(store);
}

GameSession::GameSession(IKeyValueStore& store, DesignerData data, SceneSettings scene, ILog& log,
                         const SessionSettings& settings, const SessionFrontEnd& frontEnd)
    : store_(store),
      log_(log),
      settings_(settings),
      data_(std::move(data)),
      scene_(std::move(scene)),
      frontEnd_(frontEnd) {
    if (settings_.frames)
        frameLimit_ = settings_.frames;
    else if (settings_.untilLevel || settings_.replayLevel)
        frameLimit_ = kLevelWaitFrames;
    else
        frameLimit_ = frontEnd.defaultFrames;
    if (settings_.replayLevel)
        pendingReplay_ = *settings_.replayLevel;
    Build(store_, false);
}

void GameSession::Build(IKeyValueStore& store, bool replay) {
    engine_ = std::make_unique<EngineCore>(store, log_, settings_.seed);
    cameraNode_ = engine_->scene.CreateNode("Camera");
    // The camera hangs at its offset and looks back down along it at the train.
    cameraNode_->SetLocalRotation(Rotation::LookRotation(-scene_.cameraOffset));
    canvas_ = std::make_unique<UiCanvas>(frontEnd_.screenSize);
    canvas_->SetSafeInsets(frontEnd_.safeInsets);
    parts_ = std::make_unique<Parts>(*cameraNode_, scene_, settings_, log_, *canvas_);
    parts_->uiEvents.Listen(engine_->loop);

    EngineCore& engine = *engine_;
    GameRootServices services{PlatformServicesOf(engine),
                              parts_->camera,
                              parts_->analytics,
                              parts_->social,
                              *canvas_,
                              settings_.separators,
                              frontEnd_.audio ? *frontEnd_.audio : parts_->silence,
                              frontEnd_.vibration ? *frontEnd_.vibration : parts_->noVibration,
                              engine.clock,
                              frontEnd_.drawn,
                              BuildCredits()};
    services.replay = replay;
    services.reducedMotionDefault = frontEnd_.reducedMotion;
    root_ = std::make_unique<GameRoot>(data_, scene_, services);
    if (!frontEnd_.drawn)
        engine.loop.SetLooks({});
    FollowCamera& camera = parts_->camera;
    parts_->cameraUpdate = engine.streams.Subscribe(
        UpdateStream::Late, [&camera, &engine] { camera.Update(engine.clock.DeltaTime()); });
    if (LevelListPanel* levels = root_->uiContainer->levelListPanel) {
        parts_->replayRequests.Add(
            levels->OnReplay().Subscribe([this](std::int32_t level) { RequestReplay(level); }));
        parts_->replayRequests.Add(levels->OnLeave().Subscribe([this] { RequestLeaveReplay(); }));
    }
    if (draw_)
        engine.loop.SetRender(draw_);

    if (settings_.progress != nullptr) {
        GamePlayContainer& play = *root_->gamePlayContainer;
        // Built before the start, so that the first wave's start is reported too.
        parts_->progress.emplace(
            *play.levelManager, *play.waveController,
            [&play] {
                return play.currencyManager ? play.currencyManager->GetCurrency(CurrencyType::Gold)
                                            : 0;
            },
            settings_.progress);
        PrintSaveNotice();
    }
}

void GameSession::TearDown() {
    // What watches and drives the game goes before the game, the game before what it was
    // built over.
    parts_->autoplayer.reset();
    parts_->progress.reset();
    engine_->loop.SetRender({});
    root_.reset();
    parts_.reset();
    canvas_.reset();
    cameraNode_ = nullptr;
    // A replay builds the engine anew, and its clock starts at 0: the time played so far is
    // kept, so that the run's total counts every part of it.
    earlierGameTime_ += static_cast<double>(engine_->clock.Time());
    engine_.reset();
}

void GameSession::PrintSaveNotice() {
    UiSaveNotice* notice = root_->uiContainer->saveNotice;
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
    TearDown();
}

void GameSession::Start() {
    StartGame();
    started_ = true;
    // A replay asked for on the command line starts before the first frame, so the saved game
    // plays none.
    Switch();
}

void GameSession::StartGame() {
    root_->Start();
    parts_->camera.Snap();
    parts_->autoplayer.emplace(settings_.autoplay, *root_->uiContainer, *canvas_, engine_->loop);
}

bool GameSession::Step(float deltaTime) {
    engine_->loop.RunFrame(deltaTime);
    ++frames_;
    if (parts_->autoplayer)
        parts_->autoplayer->AfterFrame();
    Switch();
    return !Done();
}

void GameSession::RequestReplay(std::int32_t level) {
    if (level < 0 || level >= static_cast<std::int32_t>(data_.levels.size()))
        return;
    pendingReplay_ = level;
}

void GameSession::RequestLeaveReplay() {
    if (Replaying())
        pendingLeave_ = true;
}

void GameSession::SetRebuilt(std::function<void()> rebuilt) {
    rebuilt_ = std::move(rebuilt);
}

bool GameSession::SaveAsLeft() {
    // A game between a level's start and its loaded field does not hear the focus; it saves
    // all the same, as the level's start itself does.
    if (!root_->gameFocusController->IsListening())
        root_->saveContainer->saveLoadController->SaveGame();
    engine_->loop.PostFocusChanged(false);
    engine_->loop.DeliverEvents();
    return ProgressSaved();
}

void GameSession::Switch() {
    if (!started_ || ended_)
        return;
    const std::optional<std::int32_t> replay = pendingReplay_;
    const bool leave = pendingLeave_ && !replay;
    pendingReplay_.reset();
    pendingLeave_ = false;
    if (!replay && !leave)
        return;
    if (replay && !Replaying()) {
        const LevelListPanel* levels = root_->uiContainer->levelListPanel;
        if (levels == nullptr || !levels->Replayable(*replay)) {
            log_.Error(
                fmt::format("level {} cannot be replayed: it is not finished yet", *replay + 1));
            replayLeft_ = settings_.replayLevel.has_value();
            replayRefused_ = replayLeft_;
            return;
        }
    }
    if (replay) {
        // The saved game is put away only once it is saved where it stands; a replay never
        // costs the player the game.
        if (!Replaying() && !SaveAsLeft()) {
            log_.Error("no replay: the saved game cannot be saved first, and goes on");
            return;
        }
        TearDown();
        replayStore_ = std::make_unique<PassThroughKeyValueStore>(
            store_, std::set<std::string, std::less<>>{kRecordsKey});
        // The player's own switches hold in the replay too; the replay starts the level anew,
        // past the tutorial.
        replayStore_->CopyFrom(store_, {GameSettings::kKey});
        replayStore_->SetInt(GameSaveController::kLevelKey, *replay);
        replayStore_->SetInt(GameSaveController::kTutorKey, 1);
        Build(*replayStore_, true);
        log_.Info(fmt::format("replaying level {} on a store of its own", *replay + 1));
    } else {
        TearDown();
        replayStore_.reset();
        Build(store_, false);
        replayLeft_ = settings_.replayLevel.has_value();
    }
    StartGame();
    // The saved game comes back paused, as the player left it on the pause or finish panel, and
    // as a phone app comes back from the background.
    if (leave) {
        root_->feedbackContainer->pauseController->Pause();
        log_.Info(fmt::format("back to the saved game at level {}",
                              root_->gamePlayContainer->levelManager->currentLevel() + 1));
    }
    if (settings_.progress != nullptr) {
        std::fprintf(settings_.progress, "%s\n",
                     replay ? fmt::format("replay of level {} starts", *replay + 1).c_str()
                            : "replay left: back to the saved game");
        std::fflush(settings_.progress);
    }
    if (rebuilt_)
        rebuilt_();
}

bool GameSession::Done() const {
    if (frameLimit_ && frames_ >= *frameLimit_)
        return true;
    if (replayLeft_)
        return true;
    return settings_.untilLevel && started_ && !Replaying() &&
           root_->gamePlayContainer->levelManager->currentLevel() >= *settings_.untilLevel;
}

void GameSession::End(bool quittingPosted) {
    if (ended_)
        return;
    ended_ = true;
    log_.Info(fmt::format("ran {} frames, {:.1f} s of game time", frames_,
                          earlierGameTime_ + static_cast<double>(engine_->clock.Time())));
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
    const SavesContainer* saves = root_->saveContainer.get();
    return saves == nullptr || saves->saveLoadController->Saving().Value();
}

void GameSession::SetDraw(std::function<void()> draw) {
    draw_ = std::move(draw);
    engine_->loop.SetRender(draw_);
}

void GameSession::SetScreenSize(const Vec2& size) {
    frontEnd_.screenSize = size;
    if (size == canvas_->ScreenSize())
        return;
    canvas_->SetScreenSize(size);
    root_->hud->Relayout();
}

void GameSession::SetSafeInsets(const ScreenInsets& insets) {
    frontEnd_.safeInsets = insets;
    if (insets == canvas_->SafeInsets())
        return;
    canvas_->SetSafeInsets(insets);
    root_->hud->Relayout();
}

FrameLoop& GameSession::Loop() {
    return engine_->loop;
}

GamePlayContainer& GameSession::Play() {
    return *root_->gamePlayContainer;
}

FieldContainer& GameSession::Field() {
    return *root_->fieldContainer;
}

}  // namespace rr
