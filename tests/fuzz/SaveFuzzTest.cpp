#include <gtest/gtest.h>

#include <cstdio>

#include <fmt/format.h>

#include "FuzzSupport.h"
#include "support/ShippedData.h"

namespace rr::fuzz {
namespace {

class SaveFuzzTest : public ::testing::TestWithParam<int> {};

// Every case: one slot of a mid-level save made by the game, damaged one way. The game
// must start, keep a train on the loop that moves when driven, name the key of any value
// it keeps aside, and save back a store that loads cleanly.
TEST_P(SaveFuzzTest, DamagedSavesPlayOn) {
    static const DesignerData data = ShippedDesignerData();
    static const Json baseline = SaveBaseline();
    const int shard = GetParam();
    // RAILRING_FUZZ_CASES counts the saves and the designer files together, half each.
    const int perShard = CasesPerShard(kFuzzShards * 2, kDefaultCasesPerShard);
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

INSTANTIATE_TEST_SUITE_P(Shards, SaveFuzzTest, ::testing::Range(0, kFuzzShards));

}  // namespace
}  // namespace rr::fuzz
