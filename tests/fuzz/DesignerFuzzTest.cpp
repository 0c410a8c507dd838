#include <gtest/gtest.h>

#include <cstdio>

#include <fmt/format.h>

#include "FuzzSupport.h"

namespace rr::fuzz {
namespace {

class DesignerFuzzTest : public ::testing::TestWithParam<int> {};

// Every case: one shipped designer file (or a field text inside a level file) damaged one
// way, read through the asset loader. It is refused in one line naming the file, or what
// was loaded plays: a train on the loop that moves when driven.
TEST_P(DesignerFuzzTest, DamagedDesignerFilesAreRefusedOrPlay) {
    static const AssetFiles shipped = ReadShippedAssets();
    const int shard = GetParam();
    // RAILRING_FUZZ_CASES counts the saves and the designer files together, half each.
    const int perShard = CasesPerShard(kFuzzShards * 2, kDefaultCasesPerShard);
    // Designer cases take their seeds from a range of their own.
    const std::uint64_t runSeed = RunSeed() ^ 0xde5197e7ULL;
    Tally tally;
    for (int i = 0; i < perShard; ++i) {
        const std::uint64_t index = static_cast<std::uint64_t>(shard) * perShard + i;
        const std::uint64_t seed = CaseSeed(runSeed, index);
        FuzzRandom random(seed);
        tally.Add(RunDesignerCase(shipped, random, seed), fmt::format("case {}", index));
    }
    std::printf("%s",
                tally.Summary(fmt::format("damaged designer files, shard {}", shard)).c_str());
    EXPECT_EQ(tally.failures, 0) << tally.Summary("damaged designer files");
}

INSTANTIATE_TEST_SUITE_P(Shards, DesignerFuzzTest, ::testing::Range(0, kFuzzShards));

}  // namespace
}  // namespace rr::fuzz
