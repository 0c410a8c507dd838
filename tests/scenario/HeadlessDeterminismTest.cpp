#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/SceneSettingsReader.h"
#include "engine/FileAssetSource.h"
#include "engine/MemoryKeyValueStore.h"
#include "main/HeadlessGame.h"
#include "main/SaveDump.h"

namespace rr {
namespace {

// One headless run of the shipped game with the drive held, over a fresh store; the
// store's dump afterwards.
std::string DumpAfterHeadlessRun(std::uint32_t seed) {
    auto data =
        DesignerData::Load(FileAssetSource(std::filesystem::path(RAILRING_SOURCE_DIR) / "assets"));
    EXPECT_TRUE(data.ok());
    auto settings = ReadSceneSettings("scene.json", data.value().scene);
    EXPECT_TRUE(settings.ok()) << settings.error().Message();
    const auto analytics = std::filesystem::temp_directory_path() /
                           ("railring-determinism-" + std::to_string(::getpid()) + ".jsonl");
    Options options;
    options.headless = true;
    options.seed = seed;
    options.frames = 1800;
    options.autoplay = AutoplayMode::Drive;
    options.analytics = analytics.string();
    MemoryKeyValueStore store;
    EXPECT_EQ(RunHeadlessGame(options, std::move(data.value()), settings.value(), store), 0);
    std::filesystem::remove(analytics);
    return DumpStore(store);
}

TEST(HeadlessDeterminismTest, OneSeedGivesTheSameSaveAndAnotherSeedAnother) {
    const std::string first = DumpAfterHeadlessRun(42);
    const std::string second = DumpAfterHeadlessRun(42);
    EXPECT_NE(first.find("\"TrainData\""), std::string::npos) << first;
    EXPECT_EQ(first, second);
    EXPECT_NE(DumpAfterHeadlessRun(43), first);
}

}  // namespace
}  // namespace rr
