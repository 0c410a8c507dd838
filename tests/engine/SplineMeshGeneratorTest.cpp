/*
 * Checks that closed rings of points in the x-z plane become flat, upward-facing meshes that fill
 * the outline exactly. Random shapes grown from grid cells give large outlines with many corners;
 * each is built and passed to one shared check that compares the triangles with the outline.
 * Further tests fix the number of points on a small rectangle, feed in broken rings, and make sure
 * a generator that has built a big ring can rebuild without allocating.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/SplineMeshGenerator.h"
#include "platform/Random.h"
#include "support/AllocationCounter.h"

namespace rr {
namespace {

// Signed area of the ring in (x, z), positive when anticlockwise: the unit square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and gives 1, and reversed it gives -1. The modulo supplies the closing
// edge.
double Shoelace(const std::vector<Vec3>& ring) {
    double sum = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3& a = ring[i];
        const Vec3& b = ring[(i + 1) % ring.size()];
        sum += static_cast<double>(a.x) * b.z - static_cast<double>(b.x) * a.z;
    }
    return sum * 0.5;
}

// Even-odd test in the x-z plane.
bool InsideRing(const std::vector<Vec3>& ring, double x, double z) {
    bool inside = false;
    // j trails i by one and starts at the last point, which covers the closing edge.
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const double xi = ring[i].x, zi = ring[i].z, xj = ring[j].x, zj = ring[j].z;
        // An edge counts only if its ends lie on different sides of z, with an end exactly at z
        // taken as not above. A corner is therefore not counted twice by mistake, and zj - zi
        // cannot be zero in the division.
        if ((zi > z) != (zj > z) && x < (xj - xi) * (z - zi) / (zj - zi) + xi)
            inside = !inside;
    }
    return inside;
}

// The outer boundary of a random connected set of grid cells, one point per
// lattice step, anticlockwise in (x, z). Sets whose boundary touches itself at a
// corner are thrown away and grown again.
std::vector<Vec3> RandomRectilinearRing(Random& random, int cells, int size) {
    for (;;) {
        std::set<std::pair<int, int>> set{{size / 2, size / 2}};
        // Needs cells to be at most size * size, or the loop cannot end. Picks that are off the
        // grid or already present add nothing and are simply tried again.
        while (static_cast<int>(set.size()) < cells) {
            auto it = set.begin();
            // The set is ordered, so the same random numbers pick the same cells and a seed always
            // gives the same ring.
            std::advance(it, random.Range(0, static_cast<int>(set.size())));
            static const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            const int* s = steps[random.Range(0, 4)];
            const int x = it->first + s[0], z = it->second + s[1];
            if (x >= 0 && z >= 0 && x < size && z < size)
                set.insert({x, z});
        }
        // Directed boundary edges with the cells on their left.
        std::multimap<std::pair<int, int>, std::pair<int, int>> edges;
        // Each side without a neighbour becomes an edge. A lone cell at (0, 0) gives (0,0) to
        // (1,0) to (1,1) to (0,1) and back, which is anticlockwise.
        for (const auto& [x, z] : set) {
            if (!set.count({x, z - 1}))
                edges.insert({{x, z}, {x + 1, z}});
            if (!set.count({x + 1, z}))
                edges.insert({{x + 1, z}, {x + 1, z + 1}});
            if (!set.count({x, z + 1}))
                edges.insert({{x + 1, z + 1}, {x, z + 1}});
            if (!set.count({x - 1, z}))
                edges.insert({{x, z + 1}, {x, z}});
        }
        bool touches = false;
        // Two edges leaving one point mean the boundary meets itself there, and the walk below
        // could not tell which to follow.
        for (auto it = edges.begin(); it != edges.end(); ++it)
            touches = touches || edges.count(it->first) > 1;
        if (touches)
            continue;
        std::vector<Vec3> ring;
        // The smallest key is the leftmost point, which always lies on the outer boundary. Edges
        // around holes are in the map as well but are not reached from here, so holes end up
        // filled.
        const auto start = edges.begin()->first;
        auto at = start;
        do {
            ring.push_back(
                Vec3(static_cast<float>(at.first), 0.25f, static_cast<float>(at.second)));
            at = edges.find(at)->second;
        } while (at != start);
        return ring;
    }
}

// Triangles that all face up, have their centres inside the outline and add up to its area leave
// no room for gaps or overlaps. The mesh's own positions serve as the outline, so they must be in
// ring order with no inner points. A failed ASSERT leaves only this function, not the calling
// test.
void ExpectFilledExactly(const SplineMeshGenerator& gen) {
    const MeshData& mesh = *gen.Mesh();
    ASSERT_GE(mesh.positions.size(), 3u);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    EXPECT_TRUE(gen.LastBuildClean());
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    for (const Vec3& n : mesh.normals)
        ASSERT_EQ(n, Vec3(0.0f, 1.0f, 0.0f));
    double covered = 0.0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.positions.at(mesh.indices[t]);
        const Vec3& b = mesh.positions.at(mesh.indices[t + 1]);
        const Vec3& c = mesh.positions.at(mesh.indices[t + 2]);
        // The y part is twice the triangle's area in the x-z plane, and positive when it faces up.
        // That is clockwise in (x, z): (0,0), (0,1), (1,0) gives 1 and covers 0.5.
        const Vec3 normal = glm::cross(b - a, c - a);
        ASSERT_GT(normal.y, 0.0f) << "triangle " << t / 3 << " faces down";
        covered += 0.5 * normal.y;
        const Vec3 mid = (a + b + c) / 3.0f;
        ASSERT_TRUE(InsideRing(mesh.positions, mid.x, mid.z)) << "triangle " << t / 3;
    }
    // The absolute value is needed because a reversed ring has a negative area.
    EXPECT_NEAR(covered, std::abs(Shoelace(mesh.positions)), 1e-3);
}

TEST(SplineMeshGeneratorTest, RandomRectilinearRingsAreCoveredExactlyInEitherWinding) {
    Random random(7);
    SplineMeshGenerator gen;
    struct Size {
        int cells, grid;
    };
    for (const Size size : {Size{4, 6}, Size{40, 12}, Size{150, 24}, Size{600, 50}}) {
        for (int round = 0; round < 12; ++round) {
            std::vector<Vec3> ring = RandomRectilinearRing(random, size.cells, size.grid);
            // Odd rounds are reversed and every third round repeats its middle point, so rounds 5
            // and 11 do both.
            if (round % 2 == 1)
                std::reverse(ring.begin(), ring.end());
            if (round % 3 == 2)
                ring.insert(ring.begin() + static_cast<long>(ring.size() / 2),
                            ring[ring.size() / 2]);
            SCOPED_TRACE(testing::Message() << size.cells << " cells, round " << round << ", "
                                            << ring.size() << " points");
            gen.SetPointsAndRebuild(ring);
            ExpectFilledExactly(gen);
            // The curve runs through every control point and keeps its height.
            const auto& out = gen.Mesh()->positions;
            for (const Vec3& p : ring)
                ASSERT_NE(std::find(out.begin(), out.end(), p), out.end());
            for (const Vec3& v : out)
                ASSERT_FLOAT_EQ(v.y, 0.25f);
        }
    }
}

TEST(SplineMeshGeneratorTest, CornersAreRoundedAndStraightRunsStayLean) {
    // A 4 x 2 rectangle: four corners and two straight runs of interior points.
    const std::vector<Vec3> ring = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                                    {4, 0, 0}, {4, 0, 1}, {4, 0, 2}, {3, 0, 2},
                                    {2, 0, 2}, {1, 0, 2}, {0, 0, 2}, {0, 0, 1}};
    SplineMeshGenerator gen(SplineMeshSettings{4, 0.5f});
    // Of the 12 pieces between points, 8 touch a corner and 4 do not, so the result is 12 + 8 * 3
    // = 36 points.
    gen.SetPointsAndRebuild(ring);
    ExpectFilledExactly(gen);
    // Only the pieces touching a corner bend: 2 per corner, 3 samples added to each.
    EXPECT_EQ(gen.Mesh()->positions.size(), ring.size() + 8u * 3u);
}

TEST(SplineMeshGeneratorTest, BrokenRingsTerminateWithAUsableResult) {
    struct Case {
        const char* name;
        std::vector<Vec3> ring;
        bool expectTriangles;
    };
    const std::vector<Case> cases = {
        {"empty", {}, false},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, false},
        {"one point repeated", {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}}, false},
        {"collinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false},
        {"two squares touching at a corner",
         {{0, 0, 0},
          {1, 0, 0},
          {2, 0, 0},
          {2, 0, 1},
          {2, 0, 2},
          {3, 0, 2},
          {4, 0, 2},
          {4, 0, 3},
          {4, 0, 4},
          {3, 0, 4},
          {2, 0, 4},
          {2, 0, 3},
          {2, 0, 2},
          {1, 0, 2},
          {0, 0, 2},
          {0, 0, 1}},
         true},
        {"bow tie", {{0, 0, 0}, {2, 0, 2}, {2, 0, 0}, {0, 0, 2}}, true},
        {"spike back along an edge",
         {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}, {3, 0, 1}, {3, 0, 3}, {0, 0, 3}},
         true},
    };
    // One generator serves all the cases, so a broken ring must also leave it able to build the
    // next one.
    SplineMeshGenerator gen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gen.SetPointsAndRebuild(c.ring);
        const MeshData& mesh = *gen.Mesh();
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (std::uint32_t i : mesh.indices)
            ASSERT_LT(i, mesh.positions.size());
        EXPECT_EQ(!mesh.indices.empty(), c.expectTriangles);
        // The points are kept as given, repeated ones included, even when no triangles come out.
        EXPECT_EQ(gen.Points().size(), c.ring.size());
    }
}

TEST(SplineMeshGeneratorTest, WarmedRebuildAllocatesNothing) {
    Random random(3);
    const std::vector<Vec3> big = RandomRectilinearRing(random, 300, 40);
    const std::vector<Vec3> small = RandomRectilinearRing(random, 30, 40);
    SplineMeshGenerator gen;
    // Building the big ring first lets the buffers grow to the largest size needed; the two
    // rebuilds below must fit in them.
    gen.SetPointsAndRebuild(big);
    const std::uint64_t revision = gen.Revision();
    const MeshData* drawn = gen.Mesh().get();
    // Read last, after the setup has done its own allocating, so that only the two rebuilds are
    // measured.
    const long before = test::AllocationCount();
    gen.SetPointsAndRebuild(small);
    gen.SetPointsAndRebuild(big);
    EXPECT_EQ(test::AllocationCount(), before);
    EXPECT_EQ(gen.Revision(), revision + 2);
    // The same address shows that the mesh was refilled in place, so whoever draws it can keep its
    // pointer.
    EXPECT_EQ(gen.Mesh().get(), drawn);
}

}  // namespace
}  // namespace rr
