/*
 * Checks which edge arrows the HUD shows for zombies outside the field view, and where it puts
 * them. A rig joins a real canvas and HUD template to a fake camera and a fixed view; the tests
 * place zombies, run the late update and read back the active panels. Zombies stay listed between
 * updates until the enemy list is cleared, so later expectations build on earlier placements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/TweenService.h"
#include "engine/UpdateStreams.h"
#include "engine/ui/UiCanvas.h"
#include "support/WorldIndicatorFakes.h"
#include "ui/HudTemplate.h"

namespace rr {
namespace {

// A camera that shows the world's x and z as the screen's x and y, with everything beyond
// x = 5000 behind it.
class FlatCamera final : public IWorldToScreen {
  public:
    // World x and z pass through as pixels, so zombie positions can be written directly in screen
    // units.
    void ToScreen(std::span<const Vec3> world, std::span<ScreenPoint> screen) const override {
        for (std::size_t i = 0; i < world.size() && i < screen.size(); ++i)
            screen[i] = {Vec2(world[i].x, world[i].z), world[i].x < 5000.0f};
    }
};

class FixedView final : public IHudView {
  public:
    Vec2 ScreenSize() const override { return {540.0f, 960.0f}; }
    UiScreenRect FieldView() const override { return {{0.0f, 108.0f}, {540.0f, 776.0f}}; }
};

struct ArrowsRig {
    // Order matters: the HUD is built from the canvas and the tweens, so both come first, and the
    // constructor body hands over the camera, view and streams once they exist.
    UiCanvas canvas{Vec2(540.0f, 960.0f)};
    TweenService tweens;
    HudTemplate hud{canvas, HudSettings{}, NumberFormatter{}, tweens};
    test::RaisingEnemyController enemies;
    std::vector<std::unique_ptr<test::StandingZombie>> zombies;
    FlatCamera camera;
    FixedView view;
    UpdateStreams streams;

    ArrowsRig() { hud.Arrows().Init(canvas, enemies, camera, view, streams); }

    void ZombieAt(float x, float y) {
        // The rig owns the zombie while the enemy list holds a bare pointer, so clearing that list
        // leaves the object alive.
        zombies.push_back(std::make_unique<test::StandingZombie>(1));
        zombies.back()->node.SetWorldPosition(Vec3(x, 0.0f, y));
        enemies.none.push_back(zombies.back().get());
    }
    // The directions whose arrows show after the late update.
    std::vector<int> Shown() {
        streams.Run(UpdateStream::Late);
        std::vector<int> shown;
        for (int d = 0; d < OffscreenEnemyArrows::kDirections; ++d) {
            if (hud.Arrows().arrows[d].panel->ActiveSelf())
                shown.push_back(d);
        }
        return shown;
    }
    UiScreenRect RectOf(int direction) {
        return canvas.ScreenRect(*hud.Arrows().arrows[direction].panel);
    }
};

TEST(OffscreenArrowsTest, OneArrowPerDirectionOfZombiesOutOfView) {
    ArrowsRig rig;
    rig.ZombieAt(270.0f, 400.0f);
    EXPECT_TRUE(rig.Shown().empty()) << "a zombie in view needs no arrow";

    rig.ZombieAt(270.0f, 40.0f);  // under the top bar
    rig.ZombieAt(700.0f, 430.0f);
    rig.ZombieAt(900.0f, 450.0f);  // two to the right make one arrow
    rig.ZombieAt(-60.0f, 1000.0f);
    // Seen from the view's centre (270, 442), the last zombie lies 330 to the left and 558 down,
    // about 121 degrees clockwise from the right. In steps of 45 degrees that is nearest to 3.
    EXPECT_EQ(rig.Shown(), (std::vector<int>{0, 3, 6}));

    const UiScreenRect view = rig.view.FieldView();
    for (int d : {0, 3, 6}) {
        const UiScreenRect r = rig.RectOf(d);
        EXPECT_GE(r.min.x, view.min.x - 0.5f) << d;
        EXPECT_GE(r.min.y, view.min.y - 0.5f) << d;
        EXPECT_LE(r.max.x, view.max.x + 0.5f) << d;
        EXPECT_LE(r.max.y, view.max.y + 0.5f) << d;
    }
    EXPECT_NEAR(rig.RectOf(6).min.y, view.min.y, 0.5f) << "on the top edge";
    EXPECT_NEAR(rig.RectOf(0).max.x, view.max.x, 0.5f) << "on the right edge";
    EXPECT_EQ(rig.hud.Arrows().arrows[6].text->Text(), "\u2191");
    EXPECT_EQ(rig.hud.Arrows().arrows[0].text->Text(), "\u2192");

    // Behind the camera a zombie's image is mirrored: this one lies to the left.
    rig.enemies.none.clear();
    // This projects to the right of the centre, but x is past 5000, so the direction turns round
    // from 0 to 4.
    rig.ZombieAt(6000.0f, 442.0f);
    EXPECT_EQ(rig.Shown(), std::vector<int>{4});
    rig.enemies.none.clear();
    EXPECT_TRUE(rig.Shown().empty()) << "the arrows go with the zombies";
}

// Screen y grows downwards, so 2 is down and 6 is up. Each direction is centred on its axis: a
// point just above or just below the left axis gives 4, and (10, -9), 42 degrees above the right,
// is nearer to 7 than to 0.
TEST(OffscreenArrowsTest, DirectionsGoClockwiseFromTheRight) {
    const Vec2 c(0.0f);
    EXPECT_EQ(OffscreenEnemyArrows::DirectionOf(c, {10.0f, 0.0f}), 0);
    EXPECT_EQ(OffscreenEnemyArrows::DirectionOf(c, {10.0f, 10.0f}), 1);
    EXPECT_EQ(OffscreenEnemyArrows::DirectionOf(c, {0.0f, 10.0f}), 2);
    EXPECT_EQ(OffscreenEnemyArrows::DirectionOf(c, {-10.0f, 0.1f}), 4);
    EXPECT_EQ(OffscreenEnemyArrows::DirectionOf(c, {-10.0f, -0.1f}), 4);
    EXPECT_EQ(OffscreenEnemyArrows::DirectionOf(c, {0.0f, -10.0f}), 6);
    EXPECT_EQ(OffscreenEnemyArrows::DirectionOf(c, {10.0f, -9.0f}), 7);
}

}  // namespace
}  // namespace rr
