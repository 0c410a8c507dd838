/*
 * Tests the surface laid over the player's territory, from the points taken off the rail loop to
 * the triangles built through them. Some tests swap in a generator that records points, to check
 * their order, position and the handling of broken loops; another uses the real generator and asks
 * whether cell centres lie on its mesh. The last test runs random captures through a whole field
 * fixture and compares the mesh with the curve outline built from the same points, using the plane
 * geometry helpers below.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/CapturingLog.h"
#include "engine/SplineMeshGenerator.h"
#include "field/IFieldModifier.h"
#include "field/MapRailManager.h"
#include "field/ZonePlane.h"
#include "platform/MeshLook.h"
#include "platform/Random.h"
#include "rails/RailInfo.h"
#include "support/FieldFixture.h"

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

// Whether a triangle of the mesh covers p in the x-z plane, its edges included.
bool InsideMesh(const MeshData& mesh, Vec3 p) {
    // Twice the signed area of a, b, p: the sign tells on which side of the line from a to b the
    // point lies.
    const auto side = [&p](const Vec3& a, const Vec3& b) {
        return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x);
    };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.positions[mesh.indices[t]];
        const Vec3& b = mesh.positions[mesh.indices[t + 1]];
        const Vec3& c = mesh.positions[mesh.indices[t + 2]];
        const float u = side(a, b), v = side(b, c), w = side(c, a);
        // All three sides must agree, in either sign, so the triangle's winding does not matter;
        // zero counts as agreeing, which takes in the edges.
        if ((u >= 0.0f && v >= 0.0f && w >= 0.0f) || (u <= 0.0f && v <= 0.0f && w <= 0.0f))
            return true;
    }
    return false;
}

// How far p is from the closed polyline in the x-z plane.
float DistanceToOutline(const std::vector<Vec3>& ring, Vec3 p) {
    float best = 1e30f;
    // j starts at the last point and trails i by one, so the closing segment is measured too. With
    // an empty ring the loop does not run and the result is 1e30.
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const float dx = ring[i].x - ring[j].x, dz = ring[i].z - ring[j].z;
        const float length2 = dx * dx + dz * dz;
        // How far along the segment p projects, 0 at ring[j] and 1 at ring[i]. For the segment (0,
        // 0) to (2, 0) and p at (3, 1) it is 6 / 4 = 1.5, clamped to 1, giving the distance to the
        // end, about 1.414. A segment of no length uses 0 to avoid dividing by zero.
        float t =
            length2 > 0.0f ? ((p.x - ring[j].x) * dx + (p.z - ring[j].z) * dz) / length2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        best = std::min(best, std::hypot(p.x - ring[j].x - t * dx, p.z - ring[j].z - t * dz));
    }
    return best;
}

// Counts the outline's crossings of a ray from p towards larger x; an odd number means inside.
// Comparing with > on both ends keeps a vertex the outline passes through from counting twice, and
// skips segments of constant z, which would otherwise divide by zero.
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
            made.push_back(std::make_shared<RailInfo>(i, Pose(i), random_));
        // Links need every rail to exist, so they are set in a second pass, and UpdateRailData
        // runs in a third once both neighbours are known. The modulo joins the last rail (1, 0) to
        // the first (0, 0).
        for (std::size_t k = 0; k < made.size(); ++k) {
            made[k]->SetNextRail(made[(k + 1) % made.size()].get());
            made[k]->SetPrevRail(made[(k + made.size() - 1) % made.size()].get());
        }
        for (const auto& rail : made) {
            rail->UpdateRailData();
            rails_.AddRail(rail);
        }
    }

    IRailData* Rail(Int2 i) const { return rails_.GetRail(i); }

    // Captures (3, 3) as the field modifier would: the new rail joins (2, 3) and
    // (3, 2), and the corner (2, 2) leaves the loop with its links kept.
    void CaptureCorner() {
        IRailData* before = Rail({2, 3});
        IRailData* after = Rail({3, 2});
        auto corner = std::make_shared<RailInfo>(Int2{3, 3}, Pose({3, 3}), after, before, random_);
        // Takes a share of the rail before the registry erases it, since a later test still starts
        // a walk from it.
        removed_ = rails_.rails.at({2, 2});
        rails_.RemoveRail(removed_.get());
        before->SetNextRail(corner.get());
        after->SetPrevRail(corner.get());
        before->UpdateRailData();
        after->UpdateRailData();
        rails_.AddRail(corner);
    }

    Random random_{1};
    test::MapRailManager rails_;
    UpdatingModifier modifier_;
    CapturingLog log_;
    RailPtr removed_;
};

TEST_F(ZonePlaneTest, OnePointPerRailInLoopOrderFromTheLastAddedRailJustInside) {
    RecordingGenerator gen;
    ZonePlane plane(gen, nullptr, 0.25f, log_);
    plane.Init(modifier_, rails_);
    plane.GeneratePlane();
    ASSERT_EQ(gen.builds, 1);
    ASSERT_EQ(gen.points.size(), 12u);
    // The walk begins at (1, 0), the last rail added, and follows the next links round through (0,
    // 0).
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
    // 0.35355 is 0.5 / sqrt(2): the corner (0, 0) has its point 0.5 along the diagonal towards (1,
    // 1).
    EXPECT_NEAR(gen.points[1].x, 0.35355f, 1e-4f);
    EXPECT_NEAR(gen.points[1].z, 0.35355f, 1e-4f);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(ZonePlaneTest, ARerouteRebuildsTheSurfaceOverTheNewTerritoryAtOnce) {
    SplineMeshGenerator gen;
    ZonePlane plane(gen, nullptr, 0.0f, log_);
    plane.Init(modifier_, rails_);
    plane.GeneratePlane();
    // (2, 2) is still a rail at the inner corner, so its centre lies outside the surface until the
    // capture turns it into territory.
    EXPECT_FALSE(InsideMesh(*gen.Mesh(), Pose({2, 2})));
    CaptureCorner();
    modifier_.update.Raise();
    EXPECT_EQ(gen.Revision(), 2u);
    EXPECT_FALSE(gen.Mesh()->indices.empty());
    for (const Int2 cell : {Int2{1, 1}, Int2{2, 1}, Int2{1, 2}, Int2{2, 2}})
        EXPECT_TRUE(InsideMesh(*gen.Mesh(), Pose(cell))) << cell.x << "," << cell.y;
    for (const Int2 cell : {Int2{0, 0}, Int2{3, 3}, Int2{0, 2}, Int2{3, 1}})
        EXPECT_FALSE(InsideMesh(*gen.Mesh(), Pose(cell))) << cell.x << "," << cell.y;
}

TEST_F(ZonePlaneTest, ALoopThatDoesNotCloseKeepsTheLastSurfaceAndLogs) {
    RecordingGenerator gen;
    ZonePlane plane(gen, nullptr, 0.0f, log_);
    plane.Init(modifier_, rails_);
    plane.GeneratePlane();
    // Changes the links without raising the update, so the plane still holds the surface of its
    // first build.
    CaptureCorner();
    // The cut-off corner still links into the loop, which never comes back to it.
    plane.GeneratePlane(removed_.get());
    // A rail without a next link.
    RailInfo loose({5, 5}, Pose({5, 5}), random_);
    plane.GeneratePlane(&loose);
    // No rail at all.
    rails_.last = nullptr;
    plane.GeneratePlane();
    EXPECT_EQ(gen.builds, 1);
    EXPECT_EQ(gen.points.size(), 12u);
    EXPECT_EQ(log_.ErrorCount(), 3u);
    // The registry again holds 12 rails, one removed and one added, and the walk from (2, 2) gives
    // up after that many.
    EXPECT_TRUE(log_.HasError("zone plane: the loop from (2, 2) is not closed after 12 rails"));
}

TEST_F(ZonePlaneTest, MaterialGoesToEverySlotOfTheRenderer) {
    RecordingGenerator gen;
    MeshLook look("zone", 2);
    ZonePlane plane(gen, &look, 0.0f, log_);
    plane.SetMaterial("grass_zone");
    EXPECT_EQ(look.slots[0].material, "grass_zone");
    EXPECT_EQ(look.slots[1].material, "grass_zone");
    ZonePlane bare(gen, nullptr, 0.0f, log_);
    bare.SetMaterial("grass_zone");
}

// The surface made of cell rows and anchored fans covers what the curve through the same
// points encloses, on the ragged loops of random capture sequences: every point of a fine
// lattice away from the curve is inside both or outside both.
TEST(ZonePlaneCoverage, PiecesCoverWhatTheCurveEncloses) {
    // The fixed seed makes a failure repeatable, though the standard leaves the distribution's
    // mapping open, so another library may play other sequences.
    std::mt19937 rng(20261224u);
    const auto uniform = [&rng](std::int32_t a, std::int32_t b) {
        return std::uniform_int_distribution<std::int32_t>(a, b)(rng);
    };
    std::int32_t compared = 0, insidePoints = 0;
    for (std::int32_t sequence = 0; sequence < 12; ++sequence) {
        test::FieldFixture f;
        // No train stands in the way of a capture.
        const Subscription clear =
            f.pending.CheckPendingControl().Subscribe([](IRailData*) { return true; });
        const std::int32_t size = uniform(9, 16);
        f.Load(test::FieldFixture::MakeField(
            size, size, test::FieldFixture::Rectangle(size / 2 - 1, size / 2 - 1, 3, 3)));
        SplineMeshGenerator pieces;
        CapturingLog log;
        ZonePlane plane(pieces, nullptr, 0.0f, log);
        // No GeneratePlane call follows: the plane rebuilds from the modifier's updates as
        // captures happen.
        plane.Init(f.modifier, f.railManager);
        std::vector<GridCellPtr> candidates;
        for (std::int32_t step = 0; step < 60; ++step) {
            candidates.clear();
            for (const auto& cell : f.borders.Borders()) {
                // The border list can also hold cells that have since become rails, so the state
                // is checked too.
                if (cell->GetCellState() == CellState::EnemyBorder)
                    candidates.push_back(cell);
            }
            if (candidates.empty())
                break;
            f.pending.AddCell(candidates[static_cast<std::size_t>(
                uniform(0, static_cast<std::int32_t>(candidates.size()) - 1))]);
            f.FixedStep();
            // Goes on to compare after steps 0, 5, 10 and so on up to 55, which limits a sequence
            // to 12 lattice scans.
            if (step % 5 != 0)
                continue;
            SplineMeshGenerator curve;
            // The same points give a second generator's mesh, whose positions are read below as a
            // closed ring in order.
            curve.SetPointsAndRebuild(pieces.Points());
            if (!curve.LastBuildClean())
                continue;
            const std::vector<Vec3>& outline = curve.Mesh()->positions;
            ++compared;
            float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
            for (const Vec3& q : outline) {
                minX = std::min(minX, q.x);
                maxX = std::max(maxX, q.x);
                minZ = std::min(minZ, q.z);
                maxZ = std::max(maxZ, q.z);
            }
            for (float x = minX - 0.5f; x <= maxX + 0.5f; x += 0.15f) {
                for (float z = minZ - 0.5f; z <= maxZ + 0.5f; z += 0.15f) {
                    const Vec3 p(x, 0.0f, z);
                    // This near the curve, rounding alone could put the two answers apart.
                    if (DistanceToOutline(outline, p) < 0.02f)
                        continue;
                    insidePoints += InsideOutline(outline, p);
                    ASSERT_EQ(InsideOutline(outline, p), InsideMesh(*pieces.Mesh(), p))
                        << "sequence " << sequence << " step " << step << " at (" << p.x << ", "
                        << p.z << "), loop" << [&f] {
                               std::string cells;
                               for (Int2 c : f.LoopFrom(f.railManager.LastAddedRail()->Index()))
                                   cells += fmt::format(" ({}, {})", c.x, c.y);
                               return cells;
                           }();
                }
            }
        }
    }
    // Guards against an empty pass: skipped builds or lattices without inside points would
    // otherwise leave nothing tested.
    EXPECT_GT(compared, 50);
    EXPECT_GT(insidePoints, 1000);
}

}  // namespace
}  // namespace rr
