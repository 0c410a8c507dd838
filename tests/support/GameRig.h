#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameRoot.h"
#include "engine/CapturingLog.h"
#include "engine/EngineCore.h"
#include "main/GameSession.h"
#include "support/AudioFakes.h"

namespace rr {

// The whole game, headless, over a given store and designer data: the game session every front
// end builds, with the scene settings of the data's scene.json and a log the test can read.
class GameRig {
  public:
    GameRig(IKeyValueStore& store, DesignerData data, std::uint32_t seed = 1,
            std::filesystem::path analyticsFile = {});

    // Builds and starts the game, as the scene start does.
    void Start() { session->Start(); }
    // Runs frames of 1/60 s, as the headless game does.
    void RunFrames(int frames);
    // A finger on the element's centre, down and up over two frames, as a player taps.
    void Tap(const IUiObject& element);
    // Closes the game as a phone app that is closed: it saves.
    void Quit() { session->End(); }

    GamePlayContainer& play() { return session->Play(); }
    FieldContainer& field() { return session->Field(); }

    CapturingLog log;
    std::filesystem::path analyticsPath;
    // What the game played and shook, for the tests that listen.
    test::RecordingAudioDevice audio;
    test::RecordingVibration vibration;
    std::unique_ptr<GameSession> session;
    // The first game's engine; a replay and the game built again after it have engines of
    // their own (session->Engine()).
    EngineCore& engine;
    // The game now playing, also after a switch into or out of a replay.
    GameRoot* root;
};

// Designer data of test levels with the shipped balance and zones.
DesignerData TestDesignerData(std::vector<LevelData> levels);

}  // namespace rr
