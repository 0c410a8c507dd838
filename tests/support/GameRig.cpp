#include "support/GameRig.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace rr {

namespace {
std::string ReadRepoAsset(const std::string& name) {
    std::ifstream in(std::filesystem::path(RAILRING_SOURCE_DIR) / "assets" / name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::filesystem::path DefaultAnalyticsPath() {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("railring-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
            ".jsonl");
}
}  // namespace

DesignerData TestDesignerData(std::vector<LevelData> levels) {
    DesignerData data;
    data.balance = BalanceData::FromJsonText("balance.json", ReadRepoAsset("balance.json")).value();
    data.zones = DesignerData::ReadZones("zones.json", ReadRepoAsset("zones.json")).value();
    data.levels = std::move(levels);
    return data;
}

GameRig::GameRig(IKeyValueStore& store, DesignerData data, std::uint32_t seed,
                 std::filesystem::path analyticsFile)
    : engine(store, log, seed),
      cameraNode(engine.scene.CreateNode("Camera")),
      camera(*cameraNode, Vec3(0.0f, 11.0f, -7.5f), 0.25f),
      analyticsPath(analyticsFile.empty() ? DefaultAnalyticsPath() : analyticsFile),
      analytics(analyticsPath, log),
      social(log),
      runner(engine.loop) {
    uiEvents.Listen(engine.loop);
    PlatformServices platform{log,          engine.random, engine.streams,
                              engine.clock, engine.tweens, engine.scene,
                              store,        engine.spline, engine.application};
    root = std::make_unique<GameRoot>(
        std::move(data), SceneSettings{},
        GameRootServices{platform, camera, analytics, social, canvas, NumberSeparators{}});
}

void GameRig::Start() {
    root->Start();
}

}  // namespace rr
