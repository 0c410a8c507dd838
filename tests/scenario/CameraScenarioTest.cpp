#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "enemies/IEnemy.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/GridCell.h"
#include "support/GameRig.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

// Whether every corner of the framed ground and every border cell shows inside the display's
// field view through the camera where it stands now.
void ExpectFramed(GameRig& rig, const std::string& where) {
    const CameraController& camera = *rig.play().TrainContainer->CameraController;
    const UiScreenRect view = rig.root->hud->FieldView();
    auto shows = [&](const Vec3& p) {
        Vec2 at;
        const bool front = camera.ToScreen(p, at);
        return front && at.x >= view.min.x - 1.0f && at.x <= view.max.x + 1.0f &&
               at.y >= view.min.y - 1.0f && at.y <= view.max.y + 1.0f;
    };
    const GroundRect& r = camera.FramedGround();
    for (const Vec3& corner : {Vec3(r.minX, 0, r.minZ), Vec3(r.maxX, 0, r.minZ),
                               Vec3(r.minX, 0, r.maxZ), Vec3(r.maxX, 0, r.maxZ)})
        EXPECT_TRUE(shows(corner)) << where << ": a corner of the framed ground";
    const auto& borders = rig.field().borderCellStorage->Borders();
    ASSERT_FALSE(borders.empty()) << where;
    for (const GridCellPtr& cell : borders) {
        EXPECT_TRUE(shows(cell->centerPose))
            << where << ": border cell " << cell->index.x << "," << cell->index.y;
        // The ring beyond the border lies inside the framed ground too.
        EXPECT_LE(r.minX, cell->centerPose.x - 3.0f * cell->hafSize) << where;
        EXPECT_GE(r.maxX, cell->centerPose.x + 3.0f * cell->hafSize) << where;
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
        const float start = rig.play().TrainContainer->CameraController->Placement().distance;

        // Drive and clear what comes until the loop has grown by a few captures.
        rig.play().InputController->SetIsPressed(true);
        const std::size_t startCells = rig.field().playerCellsStorage->PlayerCells().size();
        for (int i = 0;
             i < 200 && rig.field().playerCellsStorage->PlayerCells().size() < startCells + 12;
             ++i) {
            for (IEnemy* enemy :
                 std::vector<IEnemy*>(rig.play().EnemyContainer->EnemyController->enemies()))
                enemy->SetDamage(1.0e6f);
            rig.RunFrames(30);
        }
        ASSERT_GE(rig.field().playerCellsStorage->PlayerCells().size(), startCells + 12) << where;
        rig.play().InputController->SetIsPressed(false);
        rig.RunFrames(90);
        ExpectFramed(rig, where + " after captures");
        EXPECT_GT(rig.play().TrainContainer->CameraController->Placement().distance, start)
            << where << ": pulled back";
        rig.Quit();
    }
}

}  // namespace
}  // namespace rr
