#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/SceneSettings.h"
#include "designer/DesignerData.h"
#include "main/CommandLine.h"
#include "platform/IAudioDevice.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "platform/IVibration.h"
#include "platform/NumberSeparators.h"
#include "platform/ScreenInsets.h"
#include "platform/Vec.h"

namespace rr {

class EngineCore;
class FrameLoop;
class GameRoot;
class GamePlayContainer;
class FieldContainer;
class SceneNode;
class UiCanvas;
class PassThroughKeyValueStore;

// What one run plays and for how long, the same for every front end.
struct SessionSettings {
    std::uint32_t seed = 1;
    AutoplayMode autoplay = AutoplayMode::None;
    // The file the analytics events are appended to.
    std::string analyticsFile;
    // The run ends after this many frames, or once this level is reached, whichever comes
    // first; with neither, after the front end's own limit, if it has one.
    std::optional<long long> frames;
    std::optional<int> untilLevel;
    // A level of the list (from 0) to replay as soon as the saved game has started; the run
    // ends once the replay is left.
    std::optional<int> replayLevel;
    // Where the progress lines go (one per wave start and end) and, each time it comes up, the
    // notice that progress is not being saved; nullptr prints none.
    std::FILE* progress = stdout;
    // The separators the head-up display groups numbers with.
    NumberSeparators separators;

    // The run the command line asks for.
    static SessionSettings FromOptions(const Options& options);
};

// What a front end hands the session: the parts of a run that differ between no window, a
// desktop window and a browser page. The clock is the frame time the front end passes to
// Step; its input goes into Loop() as platform events; it draws through SetDraw.
struct SessionFrontEnd {
    // The screen the head-up display lays out on, in pixels.
    Vec2 screenSize{540.0f, 960.0f};
    // The edges of that screen the system covers, in pixels: the display's usable bounds on a
    // desktop, the page's safe-area insets in a browser.
    ScreenInsets safeInsets;
    // How many frames a run without a frame or level limit of its own lasts; none runs until
    // the player leaves.
    std::optional<long long> defaultFrames;
    // Where the game's sound plays; none is silent.
    IAudioDevice* audio = nullptr;
    // The phone's vibration; none has none.
    IVibration* vibration = nullptr;
    // False for a front end that never draws the scene: the game then leaves out what only the
    // drawing reads (the enemy ground's tiles, the bodies' poses, the clocks of effects and
    // animators), which changes nothing the game plays or saves.
    bool drawn = true;
    // Whether the system asks for less motion (a browser's prefers-reduced-motion): the
    // default of the reduced-motion switch until the player sets it.
    bool reducedMotion = false;
};

// One run of the game: it owns the save store (unless lent one), the designer data, the
// engine with its frame loop, the game root, the camera, the autoplayer and the progress
// lines, and has the one per-frame step that every front end calls.
//
// A replay of a finished level is a game of its own: the saved game is saved and put away
// whole, and a game is built over a store in memory that hands only the records through to the
// save. Leaving the replay puts that game away and builds the saved game again from the save,
// exactly where it was. Both switches happen between frames, and build the engine, the canvas,
// the camera and the game root anew, so a front end that keeps any of them binds them again in
// the callback of SetRebuilt.
class GameSession {
  public:
    // A frame limit that a run waiting for a level never reaches in practice: four hours.
    static constexpr long long kLevelWaitFrames = 60LL * 60 * 60 * 4;

    GameSession(std::unique_ptr<IKeyValueStore> store, DesignerData data, SceneSettings scene,
                ILog& log, const SessionSettings& settings, const SessionFrontEnd& frontEnd);
    // Over a store the caller keeps, as a test that starts the game twice on one save does.
    GameSession(IKeyValueStore& store, DesignerData data, SceneSettings scene, ILog& log,
                const SessionSettings& settings, const SessionFrontEnd& frontEnd);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the save and starts the current level, with the camera on the train.
    void Start();
    // One frame of deltaTime seconds: the frame loop (platform events, game updates, looks,
    // drawing), then the autoplayer's decision for the next frame. False once the run has
    // reached its frame or level limit.
    bool Step(float deltaTime);
    // Whether the run has reached its frame or level limit.
    bool Done() const;
    // Ends the run as a phone app that is closed: the game hears that it is quitting (it
    // saves), unless the front end has already posted that, and the progress line of an
    // unfinished wave says it was left.
    void End(bool quittingPosted = false);
    // Asks for a replay of the level at this index of the list, or to leave the replay; either
    // happens after the current frame.
    void RequestReplay(std::int32_t level);
    void RequestLeaveReplay();
    // Whether the game now playing is a replay.
    bool Replaying() const { return replayStore_ != nullptr; }
    // Called after every switch into or out of a replay, with the new game started.
    void SetRebuilt(std::function<void()> rebuilt);
    // The key a replay hands through to the save.
    static constexpr const char* kRecordsKey = "Records";

    // Whether the game's last save landed (also when none was tried); after End, whether the
    // progress the run leaves is stored.
    bool ProgressSaved() const;
    // The exit status of a run that has ended: 0, or 1 when its last save failed, so that a
    // script learns what the player is told, that the progress was not kept; 2 when the replay
    // the command line asked for was refused.
    int ExitStatus() const { return replayRefused_ ? 2 : ProgressSaved() ? 0 : 1; }

    // Called by the frame loop after the game's updates and the looks, to draw the frame.
    void SetDraw(std::function<void()> draw);
    void SetScreenSize(const Vec2& size);
    // The head-up display keeps its panels inside the insets; an unchanged value costs nothing.
    void SetSafeInsets(const ScreenInsets& insets);

    long long Frames() const { return frames_; }
    ILog& Log() { return log_; }
    IKeyValueStore& Store() { return store_; }
    EngineCore& Engine() { return *engine_; }
    FrameLoop& Loop();
    UiCanvas& Canvas() { return *canvas_; }
    SceneNode& CameraNode() { return *cameraNode_; }
    GameRoot& Root() { return *root_; }
    GamePlayContainer& Play();
    FieldContainer& Field();

  private:
    struct Parts;

    // Prints the notice that progress is not being saved with the progress lines, each time it
    // comes up.
    void PrintSaveNotice();
    // Builds the engine and the game over store, unstarted; replay marks a replay's game.
    void Build(IKeyValueStore& store, bool replay);
    // Puts the engine and the game away, without a save.
    void TearDown();
    void StartGame();
    // Makes the switch asked for, if any, between frames.
    void Switch();
    // The saved game hears it loses the focus, so it saves as a phone app that is left; false
    // when the save did not land.
    bool SaveAsLeft();

    std::unique_ptr<IKeyValueStore> ownedStore_;
    IKeyValueStore& store_;
    ILog& log_;
    SessionSettings settings_;
    // What every game of the run is built from again.
    DesignerData data_;
    SceneSettings scene_;
    SessionFrontEnd frontEnd_;
    std::unique_ptr<PassThroughKeyValueStore> replayStore_;
    std::optional<std::int32_t> pendingReplay_;
    bool pendingLeave_ = false;
    // Set once the replay asked for on the command line is left.
    bool replayLeft_ = false;
    bool replayRefused_ = false;
    std::function<void()> draw_;
    std::function<void()> rebuilt_;
    std::optional<long long> frameLimit_;
    std::unique_ptr<EngineCore> engine_;
    SceneNode* cameraNode_ = nullptr;
    std::unique_ptr<UiCanvas> canvas_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<GameRoot> root_;
    long long frames_ = 0;
    double earlierGameTime_ = 0.0;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace rr
