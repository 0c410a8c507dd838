/*
 * Feeds parsed JSON scenes to ReadSceneSettings and checks both outcomes. A good scene must come
 * back as SceneSettings in which the members given hold the new values and the checked members
 * left out equal those of a default-constructed SceneSettings. A faulty scene must come back as an
 * error holding the file name passed in and the dotted path of the one member at fault.
 */
#include <gtest/gtest.h>

#include "app/SceneSettingsReader.h"

namespace rr {
namespace {

TEST(SceneSettingsReaderTest, MembersOverrideDefaultsAndTheRestKeepThem) {
    const Json scene = Json::parse(R"({
        "field": {"props": {"appearChance": 80, "maxCount": 5}, "cornerPiece": {"wallMesh": "stone_wall"}},
        "hud": {"driveText": "GO", "driveColor": [0.1, 0.2, 0.3]},
        "carriage": {"colorsBylevel": [[1, 0, 0], [0, 1, 0, 0.5]]},
        "cameraOffset": [0, 12, -8]
    })");
    auto read = ReadSceneSettings("scene.json", scene);
    ASSERT_TRUE(read.ok()) << read.error().Message();
    const SceneSettings& s = read.value();
    // Comparing with a default-constructed value, not with literals, lets a default change without
    // breaking this test.
    const SceneSettings defaults;
    EXPECT_EQ(s.field.props.appearChance, 80.0f);
    EXPECT_EQ(s.field.props.maxCount, 5);
    EXPECT_EQ(s.field.props.trySpawnCount, defaults.field.props.trySpawnCount);
    EXPECT_EQ(s.field.cornerPiece.wallMesh, "stone_wall");
    EXPECT_EQ(s.hud.driveText, "GO");
    EXPECT_EQ(s.hud.driveColor, Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(s.hud.nextText, defaults.hud.nextText);
    // Must stop here on a wrong size, since element 1 is read next.
    ASSERT_EQ(s.carriage.colorsByLevel.size(), 2u);
    EXPECT_EQ(s.carriage.colorsByLevel[1], Color(0, 1, 0, 0.5f));
    EXPECT_EQ(s.cameraOffset, Vec3(0, 12, -8));
}

TEST(SceneSettingsReaderTest, WrongKindsAndUnknownMembersAreRefusedByName) {
    struct Case {
        const char* text;
        const char* member;
    };
    // Paths count list elements from 0, so a zero in the middle of scale is reported as scale[1],
    // but a bad color is reported as a whole. When a minimum exceeds its maximum, as 3 over 2, the
    // maximum is named. 4294967296 is 2^32 and would wrap to 0 in 32 bits, so the range has to be
    // checked before narrowing.
    const Case cases[] = {
        {R"({"field": {"props": {"appearChance": "often"}}})", "field.props.appearChance"},
        {R"({"field": {"props": {"apearChance": 10}}})", "field.props.apearChance"},
        {R"({"hud": {"goldColor": [1, 2, 0]}})", "hud.goldColor"},
        {R"({"zombie": []})", "zombie"},
        {R"({"camera": {}})", "camera"},
        {R"({"field": {"props": {"maxCount": 4294967296}}})", "field.props.maxCount"},
        {R"({"field": {"props": {"maxCount": -1}}})", "field.props.maxCount"},
        {R"({"field": {"props": {"appearChance": 101}}})", "field.props.appearChance"},
        {R"({"field": {"props": {"minSpawnDistance": 3, "maxSpawnDistance": 2}}})",
         "field.props.maxSpawnDistance"},
        {R"({"field": {"cornerPiece": {"scale": [1, 0, 1]}}})", "field.cornerPiece.scale[1]"},
        {R"({"projectile": {"Speed": 0}})", "projectile.Speed"},
        {R"({"projectile": {"hitDistance": -1}})", "projectile.hitDistance"},
        {R"({"hitFx": {"lifeTime": 0}})", "hitFx.lifeTime"},
        {R"({"hitFxPoolSize": 0})", "hitFxPoolSize"},
        {R"({"hitFxPoolSize": 100000000})", "hitFxPoolSize"},
        {R"({"zombie": {"minBossScale": 2, "maxBossScale": 1}})", "zombie.maxBossScale"},
        {R"({"enemyLooks": {"minScale": 0}})", "enemyLooks.minScale"},
        {R"({"carriage": {"levelTextSize": -1}})", "carriage.levelTextSize"},
        {R"({"carriage": {"canonOffset": [0, 1e9, 0]}})", "carriage.canonOffset[1]"},
        {R"({"hud": {"goldWidth": 0}})", "hud.goldWidth"},
        {R"({"hud": {"margin": -4}})", "hud.margin"},
        {R"({"cameraOffset": [0, 1e30, 0]})", "cameraOffset[1]"},
        {R"({"cameraDamping": -1})", "cameraDamping"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = ReadSceneSettings("scene.json", Json::parse(c.text));
        // A successful read has no error to inspect, so the test ends here instead of going on.
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().file, "scene.json");
        EXPECT_EQ(read.error().member, c.member);
    }
}

}  // namespace
}  // namespace rr
