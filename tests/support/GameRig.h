#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameRoot.h"
#include "engine/CapturingLog.h"
#include "engine/EngineCore.h"
#include "engine/FileAnalyticsClient.h"
#include "engine/FollowCamera.h"
#include "engine/LogSocialSdk.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"

namespace rr {

// The whole game, headless, over a given store and designer data.
class GameRig {
  public:
    GameRig(IKeyValueStore& store, DesignerData data, std::uint32_t seed = 1,
            std::filesystem::path analyticsFile = {});

    // Builds and starts the game, as the scene start does.
    void Start();
    void RunFrames(int frames) { runner.Run(frames); }
    // Closes the game as a phone app that is closed: it saves.
    void Quit() { runner.Quit(); }

    GamePlayContainer& play() { return *root->GamePlayContainer; }
    FieldContainer& field() { return *root->FieldContainer; }

    CapturingLog log;
    EngineCore engine;
    SceneNode* cameraNode;
    FollowCamera camera;
    std::filesystem::path analyticsPath;
    FileAnalyticsClient analytics;
    LogSocialSdk social;
    UiCanvas canvas;
    UiEventSystem uiEvents{canvas};
    HeadlessRunner runner;
    std::unique_ptr<GameRoot> root;
};

// Designer data of test levels with the shipped balance and zones.
DesignerData TestDesignerData(std::vector<LevelData> levels);

}  // namespace rr
