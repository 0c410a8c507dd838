#include <gtest/gtest.h>

#include <cstdio>

#include <fmt/format.h>
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/FileAssetSource.h"

namespace rr::fuzz {
namespace {

// The damaged-save cases, split into shards so the test runner can spread them.
constexpr int kShards = 6;
// Cases per shard when RAILRING_FUZZ_CASES does not say: 1,500 over the shards.
constexpr int kDefaultPerShard = 250;

DesignerData ShippedData() {
    auto data =
        DesignerData::Load(FileAssetSource(std::filesystem::path(RAILRING_SOURCE_DIR) / "assets"));
    EXPECT_TRUE(data.ok());
    return std::move(data.value());
}

class SaveFuzzTest : public ::testing::TestWithParam<int> {};

// Every case: one slot of a mid-level save made by the game, damaged one way. The game
// must start, keep a train on the loop that moves when driven, name the key of any value
// it keeps aside, and save back a store that loads cleanly.
TEST_P(SaveFuzzTest, DamagedSavesPlayOn) {
    static const DesignerData data = ShippedData();
    static const Json baseline = ReadFixture("today-save.json");
    const int shard = GetParam();
    // RAILRING_FUZZ_CASES counts the saves and the designer files together, half each.
    const int perShard = CasesPerShard(kShards * 2, kDefaultPerShard);
    const std::uint64_t runSeed = RunSeed();
    Tally tally;
    for (int i = 0; i < perShard; ++i) {
        const std::uint64_t index = static_cast<std::uint64_t>(shard) * perShard + i;
        const std::uint64_t seed = CaseSeed(runSeed, index);
        FuzzRandom random(seed);
        const SaveCase c = MakeSaveCase(baseline, random);
        const CaseResult r = RunSaveCase(c, data, seed);
        tally.Add(r, fmt::format("case {} (seed {}, {}: {})", index, runSeed, c.key, c.damage));
    }
    std::printf("%s", tally.Summary(fmt::format("damaged saves, shard {}", shard)).c_str());
    EXPECT_EQ(tally.failures, 0) << tally.Summary("damaged saves");
}

INSTANTIATE_TEST_SUITE_P(Shards, SaveFuzzTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace rr::fuzz
