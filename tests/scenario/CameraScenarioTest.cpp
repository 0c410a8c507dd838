#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "enemies/IEnemy.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/GridCell.h"
#include "support/GameRig.h"
#include "support/PhoneShapes.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

// Whether every corner of the framed ground and every border cell shows inside the display's
// field view through the camera where it stands now.
void ExpectFramed(GameRig& rig, const std::string& where) {
    const CameraController& camera = *rig.play().trainContainer->cameraController;
    const UiScreenRect view = rig.root->hud->FieldView();
    auto shows = [&](const Vec3& p) {
        Vec2 at;
        const bool front = camera.ToScreen(p, at);
        return front && at.x >= view.min.x - 1.0f && at.x <= view.max.x + 1.0f &&
               at.y >= view.min.y - 1.0f && at.y <= view.max.y + 1.0f;
    };
    const GroundRect& r = camera.FramedGround();
    // The framed ground shows whole, or it reaches past both sides of the view, its border
    // ring kept whole.
    int shown = 0;
    float left = 1e30f;
    float right = -1e30f;
    for (const Vec3& corner : {Vec3(r.minX, 0, r.minZ), Vec3(r.maxX, 0, r.minZ),
                               Vec3(r.minX, 0, r.maxZ), Vec3(r.maxX, 0, r.maxZ)}) {
        shown += shows(corner) ? 1 : 0;
        Vec2 at;
        camera.ToScreen(corner, at);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
    }
    EXPECT_TRUE(shown == 4 || (left <= view.min.x && right >= view.max.x))
        << where << ": the framed ground, or the whole width of the view";
    const auto& borders = rig.field().borderCellStorage->Borders();
    ASSERT_FALSE(borders.empty()) << where;
    for (const GridCellPtr& cell : borders) {
        for (float side : {-1.0f, 1.0f})
            EXPECT_TRUE(shows(cell->centerPose + Vec3(side, 0.0f, side) * cell->halfSize * 0.99f))
                << where << ": border cell " << cell->index.x << "," << cell->index.y;
        // The ring beyond the border lies inside the framed ground too.
        EXPECT_LE(r.minX, cell->centerPose.x - 3.0f * cell->halfSize) << where;
        EXPECT_GE(r.maxX, cell->centerPose.x + 3.0f * cell->halfSize) << where;
    }
}

// The shipped first level in portrait on a small and a common phone: the camera shows the loop
// and two rings of enemy ground in what the display leaves of the screen, and stands further
// back once captures have grown the loop.
TEST(CameraScenarioTest, TheCameraFramesTheLoopAndItsEnemyRingsAsTheLoopGrows) {
    for (const Vec2 screen : {Vec2(540.0f, 960.0f), Vec2(400.0f, 900.0f)}) {
        const std::string where = fmt::format("{}x{}", screen.x, screen.y);
        MemoryKeyValueStore store;
        GameRig rig(store, ShippedDesignerData(), 3);
        rig.session->SetScreenSize(screen);
        rig.Start();
        // A second and a half for the damped camera to settle on its place.
        rig.RunFrames(90);
        ExpectFramed(rig, where + " at the start");
        const float start = rig.play().trainContainer->cameraController->Placement().distance;

        // Drive and clear what comes until the loop has grown by a few captures.
        rig.play().inputController->SetIsPressed(true);
        const std::size_t startCells = rig.field().playerCellsStorage->PlayerCells().size();
        for (int i = 0;
             i < 200 && rig.field().playerCellsStorage->PlayerCells().size() < startCells + 12;
             ++i) {
            for (IEnemy* enemy :
                 std::vector<IEnemy*>(rig.play().enemyContainer->enemyController->enemies()))
                enemy->SetDamage(1.0e6f);
            rig.RunFrames(30);
        }
        ASSERT_GE(rig.field().playerCellsStorage->PlayerCells().size(), startCells + 12) << where;
        rig.play().inputController->SetIsPressed(false);
        rig.RunFrames(90);
        ExpectFramed(rig, where + " after captures");
        EXPECT_GT(rig.play().trainContainer->cameraController->Placement().distance, start)
            << where << ": pulled back";
        rig.Quit();
    }
}

// On every phone shape, with and without its safe area, the shipped first level's loop and
// its rings fill at least 80 % of the width or of the height that the display leaves free.
TEST(CameraScenarioTest, TheLoopAndItsRingsFillTheFreeWidthOrHeightOnEveryShape) {
    for (const test::PhoneShape& shape : test::PhoneShapes()) {
        const std::string where = shape.Name();
        MemoryKeyValueStore store;
        GameRig rig(store, ShippedDesignerData(), 3);
        rig.session->SetScreenSize(shape.size);
        rig.session->SetSafeInsets(shape.insets);
        rig.Start();
        rig.RunFrames(90);
        const CameraController& camera = *rig.play().trainContainer->cameraController;
        const UiScreenRect view = rig.root->hud->FieldView();
        ASSERT_GT(view.Size().x, 0.0f) << where;
        ASSERT_GT(view.Size().y, 0.0f) << where;
        const GroundRect& r = camera.FramedGround();
        Vec2 lo(1e30f);
        Vec2 hi(-1e30f);
        for (const Vec3& corner : {Vec3(r.minX, 0, r.minZ), Vec3(r.maxX, 0, r.minZ),
                                   Vec3(r.minX, 0, r.maxZ), Vec3(r.maxX, 0, r.maxZ)}) {
            Vec2 at;
            ASSERT_TRUE(camera.ToScreen(corner, at)) << where;
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        }
        // What of the view the rings cover, across and down.
        const Vec2 covered = glm::min(hi, view.max) - glm::max(lo, view.min);
        const Vec2 share = covered / view.Size();
        EXPECT_GE(std::max(share.x, share.y), 0.8f)
            << where << ": " << share.x << " of the width, " << share.y << " of the height";
        rig.Quit();
    }
}

}  // namespace
}  // namespace rr
