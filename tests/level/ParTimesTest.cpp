#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "designer/DesignerData.h"
#include "level/ParTimes.h"
#include "support/TestLevels.h"

namespace rr {
namespace {

TEST(ParTimesTest, AFinishEarnsStarsByItsLevelsParTimes) {
    const ParTimes par{100.0, 150.0};
    struct Case {
        double seconds;
        int stars;
    };
    const Case cases[] = {
        {0.5, 3}, {99.99, 3}, {100.0, 3}, {100.01, 2}, {150.0, 2}, {150.01, 1}, {1e6, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(par.Stars(c.seconds), c.stars) << c.seconds << " s";
}

// The asset's own par times count; a level without them gets them from its zombies, with the
// slacks of a measured time, so both kinds of level are judged alike.
TEST(ParTimesTest, ALevelWithoutParTimesGetsThemFromItsZombies) {
    LevelData level = MakeRectLevel("a", 12, 12, {4, 4}, {7, 7});
    level.enemiesPerWave = {100, 300};
    const ParTimes fromWaves = ParTimes::For(level);
    EXPECT_EQ(fromWaves.threeStars, std::ceil(400 * ParTimes::kSecondsPerZombie * 1.1));
    EXPECT_EQ(fromWaves.twoStars, std::ceil(400 * ParTimes::kSecondsPerZombie * 1.5));
    EXPECT_EQ(ParTimes::FromPlay(240.07).threeStars, 265.0);
    EXPECT_EQ(ParTimes::FromPlay(240.07).twoStars, 361.0);

    level.par = {265.0f, 361.0f};
    const ParTimes own = ParTimes::For(level);
    EXPECT_EQ(own.threeStars, 265.0);
    EXPECT_EQ(own.twoStars, 361.0);
}

// The level writer puts the par times last and reads them back; a file without them reads
// without them.
TEST(ParTimesTest, ParTimesSurviveTheLevelWriterAndAreOptional) {
    LevelData level = MakeRectLevel("a", 12, 12, {4, 4}, {7, 7});
    const std::string without = DesignerData::WriteLevel(level);
    level.par = {282.0f, 384.0f};
    const std::string with = DesignerData::WriteLevel(level);
    EXPECT_EQ(with.rfind("\"par\""), with.find("\"par\""));
    EXPECT_GT(with.find("\"par\""), with.find("\"enemiesPerwaves\""));
    auto read = DesignerData::ReadLevel("levels/a.json", with);
    ASSERT_TRUE(read.ok()) << read.error().Message();
    EXPECT_EQ(read.value().par, level.par);
    EXPECT_EQ(DesignerData::WriteLevel(read.value()), with);
    auto plain = DesignerData::ReadLevel("levels/a.json", without);
    ASSERT_TRUE(plain.ok()) << plain.error().Message();
    EXPECT_TRUE(plain.value().par.empty());
}

}  // namespace
}  // namespace rr
