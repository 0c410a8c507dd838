#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/CapturingLog.h"
#include "engine/SplineMeshGenerator.h"
#include "field/IFieldModifier.h"
#include "field/MapRailManager.h"
#include "field/ZonePlane.h"
#include "platform/MeshLook.h"
#include "platform/Random.h"
#include "rails/RailInfo.h"

namespace rr {
namespace {

class UpdatingModifier final : public IFieldModifier {
  public:
    void AddPlayerCell(GridCell*) override {}
    Event<>& onFieldUpdate() override { return update; }
    void CheckAddedCells() override {}
    Event<> update;
};

// Keeps the points of every build, and builds nothing.
class RecordingGenerator final : public ISplineMeshGenerator {
  public:
    void SetPointsAndRebuild(std::span<const Vec3> p) override {
        points.assign(p.begin(), p.end());
        ++builds;
    }
    std::span<const Vec3> Points() const override { return points; }
    const MeshDataPtr& Mesh() const override { return mesh; }
    std::uint64_t Revision() const override { return static_cast<std::uint64_t>(builds); }
    std::vector<Vec3> points;
    int builds = 0;
    MeshDataPtr mesh = std::make_shared<MeshData>();
};

Vec3 Pose(Int2 i) {
    return Vec3(static_cast<float>(i.x), 0.0f, static_cast<float>(i.y));
}

bool InsideOutline(const std::vector<Vec3>& ring, Vec3 p) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        if ((ring[i].z > p.z) != (ring[j].z > p.z) &&
            p.x < (ring[j].x - ring[i].x) * (p.z - ring[i].z) / (ring[j].z - ring[i].z) + ring[i].x)
            inside = !inside;
    }
    return inside;
}

// The loop round the L-shaped territory {(1, 1), (2, 1), (1, 2)}, travelling
// with the outside on the left; the registry's last added rail is (1, 0).
class ZonePlaneTest : public testing::Test {
  protected:
    ZonePlaneTest() {
        const std::vector<Int2> loop = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3},
                                        {2, 2}, {3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}};
        std::vector<std::shared_ptr<RailInfo>> made;
        for (const Int2 i : loop)
            made.push_back(std::make_shared<RailInfo>(i, Pose(i), random));
        for (std::size_t k = 0; k < made.size(); ++k) {
            made[k]->SetNextRail(made[(k + 1) % made.size()].get());
            made[k]->SetPrevRail(made[(k + made.size() - 1) % made.size()].get());
        }
        for (const auto& rail : made) {
            rail->UpdateRailData();
            rails.AddRail(rail);
        }
    }

    IRailData* Rail(Int2 i) const { return rails.Getrail(i); }

    // Captures (3, 3) as the field modifier would: the new rail joins (2, 3) and
    // (3, 2), and the corner (2, 2) leaves the loop with its links kept.
    void CaptureCorner() {
        IRailData* before = Rail({2, 3});
        IRailData* after = Rail({3, 2});
        auto corner = std::make_shared<RailInfo>(Int2{3, 3}, Pose({3, 3}), after, before, random);
        removed = rails.rails.at({2, 2});
        rails.RemoveRail(removed.get());
        before->SetNextRail(corner.get());
        after->SetPrevRail(corner.get());
        before->UpdateRailData();
        after->UpdateRailData();
        rails.AddRail(corner);
    }

    Random random{1};
    test::MapRailManager rails;
    UpdatingModifier modifier;
    CapturingLog log;
    RailPtr removed;
};

TEST_F(ZonePlaneTest, OnePointPerRailInLoopOrderFromTheLastAddedRailJustInside) {
    RecordingGenerator gen;
    ZonePlane plane(gen, nullptr, 0.25f, log);
    plane.Init(modifier, rails);
    plane.GeneratePlane();
    ASSERT_EQ(gen.builds, 1);
    ASSERT_EQ(gen.points.size(), 12u);
    const std::vector<Int2> order = {{1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3},
                                     {2, 3}, {2, 2}, {3, 2}, {3, 1}, {3, 0}, {2, 0}};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Vec3 p = gen.points[k];
        EXPECT_FLOAT_EQ(p.y, 0.25f);
        // Each point is within half a cell of its own rail's centre.
        const Vec3 centre = Pose(order[k]);
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.z - centre.z), 0.5f, 1e-5f) << k;
    }
    // A straight rail's point is on the edge it shares with the territory; a
    // corner's is on the diagonal towards the inner corner.
    EXPECT_NEAR(gen.points[2].x, 0.5f, 1e-5f);
    EXPECT_NEAR(gen.points[2].z, 1.0f, 1e-5f);
    EXPECT_NEAR(gen.points[1].x, 0.35355f, 1e-4f);
    EXPECT_NEAR(gen.points[1].z, 0.35355f, 1e-4f);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ZonePlaneTest, ARerouteRebuildsTheSurfaceOverTheNewTerritoryAtOnce) {
    SplineMeshGenerator gen;
    ZonePlane plane(gen, nullptr, 0.0f, log);
    plane.Init(modifier, rails);
    plane.GeneratePlane();
    EXPECT_FALSE(InsideOutline(gen.Mesh()->positions, Pose({2, 2})));
    CaptureCorner();
    modifier.update.Raise();
    const std::vector<Vec3>& outline = gen.Mesh()->positions;
    EXPECT_EQ(gen.Revision(), 2u);
    EXPECT_FALSE(gen.Mesh()->indices.empty());
    for (const Int2 cell : {Int2{1, 1}, Int2{2, 1}, Int2{1, 2}, Int2{2, 2}})
        EXPECT_TRUE(InsideOutline(outline, Pose(cell))) << cell.x << "," << cell.y;
    for (const Int2 cell : {Int2{0, 0}, Int2{3, 3}, Int2{0, 2}, Int2{3, 1}})
        EXPECT_FALSE(InsideOutline(outline, Pose(cell))) << cell.x << "," << cell.y;
}

TEST_F(ZonePlaneTest, ALoopThatDoesNotCloseKeepsTheLastSurfaceAndLogs) {
    RecordingGenerator gen;
    ZonePlane plane(gen, nullptr, 0.0f, log);
    plane.Init(modifier, rails);
    plane.GeneratePlane();
    CaptureCorner();
    // The cut-off corner still links into the loop, which never comes back to it.
    plane.GeneratePlane(removed.get());
    // A rail without a next link.
    RailInfo loose({5, 5}, Pose({5, 5}), random);
    plane.GeneratePlane(&loose);
    // No rail at all.
    rails.last = nullptr;
    plane.GeneratePlane();
    EXPECT_EQ(gen.builds, 1);
    EXPECT_EQ(gen.points.size(), 12u);
    EXPECT_EQ(log.ErrorCount(), 3u);
    EXPECT_TRUE(log.HasError("zone plane: the loop from (2, 2) is not closed after 12 rails"));
}

TEST_F(ZonePlaneTest, MaterialGoesToEverySlotOfTheRenderer) {
    RecordingGenerator gen;
    MeshLook look("zone", 2);
    ZonePlane plane(gen, &look, 0.0f, log);
    plane.SetMaterial("grass_zone");
    EXPECT_EQ(look.slots[0].material, "grass_zone");
    EXPECT_EQ(look.slots[1].material, "grass_zone");
    ZonePlane bare(gen, nullptr, 0.0f, log);
    bare.SetMaterial("grass_zone");
}

}  // namespace
}  // namespace rr
