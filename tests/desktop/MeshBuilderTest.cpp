/*
 * Checks generated meshes for what drawing relies on: index ranges without gaps, triangles wound
 * to face outwards, and unit normals on the same side. One parameterised test runs over several
 * shapes, each case supplying a factory, the expected slot count and whether the shape is flat.
 * The sleeper has its own test for the size of its slots and its height above the ground.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/ProceduralMeshes.h"

namespace rr {
namespace {

struct SolidCase {
    std::string name;
    // Called inside the test body, so no mesh is built while the cases are being registered.
    std::function<SlottedMesh()> make;
    std::size_t slots;
    // A flat shape's middle lies in its own plane, so a direction away from it is at right angles
    // to the facing and the dot product would be 0, not positive.
    bool flat = false;
};

class ProceduralMeshTest : public ::testing::TestWithParam<SolidCase> {};

// The slot ranges must tile the index list, and every triangle of a solid round the origin
// must face outwards, or culling would show the inside.
TEST_P(ProceduralMeshTest, SlotsTileTheIndicesAndTrianglesFaceOutwards) {
    const SlottedMesh made = GetParam().make();
    const MeshData& mesh = made.mesh;
    ASSERT_EQ(made.slots.size(), GetParam().slots);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);

    // Where the next range must start. Ranges of 36 and 72 indices would take it from 0 to 36 to
    // 108, which must then be the length of the list.
    std::uint32_t next = 0;
    for (const SlotRange& range : made.slots) {
        EXPECT_EQ(range.firstIndex, next);
        EXPECT_GT(range.indexCount, 0u);
        next += range.indexCount;
    }
    EXPECT_EQ(next, mesh.indices.size());

    // The mean of the vertices lies inside a convex solid, so the way from it to any triangle's
    // middle points outwards.
    Vec3 centre(0.0f);
    for (const Vec3& p : mesh.positions)
        centre += p;
    centre /= static_cast<float>(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.positions.size());
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        // Follows the winding a, b, c. A triangle without area gives a zero vector and fails both
        // strict checks below.
        const Vec3 facing = glm::cross(b - a, c - a);
        // A flat solid (the quad) faces up; the others away from their middle.
        const Vec3 outward = GetParam().flat ? Vec3(0, 1, 0) : (a + b + c) / 3.0f - centre;
        EXPECT_GT(glm::dot(facing, outward), 0.0f) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(mesh.normals[mesh.indices[i]], facing), 0.0f) << "triangle " << i / 3;
    }
    for (const Vec3& n : mesh.normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

// The last argument names each test after its case, so the names must be unique and fit for a test
// name.
INSTANTIATE_TEST_SUITE_P(
    Solids, ProceduralMeshTest,
    ::testing::Values(SolidCase{"box", [] { return ProceduralMeshes::Box(); }, 1},
                      SolidCase{"cylinder", [] { return ProceduralMeshes::Cylinder(7); }, 1},
                      SolidCase{"cone", [] { return ProceduralMeshes::Cone(9); }, 1},
                      SolidCase{"sphere", [] { return ProceduralMeshes::Sphere(6, 10); }, 1},
                      SolidCase{"quad", [] { return ProceduralMeshes::Quad(); }, 1, true}),
    [](const auto& info) { return info.param.name; });

TEST(RailSleeperTest, WoodAndSteelAreTwoSlotsStandingOnTheGround) {
    const SlottedMesh sleeper = ProceduralMeshes::RailSleeper();
    ASSERT_EQ(sleeper.slots.size(), 2u);
    // One box of wood, two bars of steel: 12 and 24 triangles.
    EXPECT_EQ(sleeper.slots[0].indexCount, 36u);
    EXPECT_EQ(sleeper.slots[1].indexCount, 72u);
    // Starts above the ground, so a mesh without vertices fails instead of passing at 0.
    float lowest = 1.0f;
    for (const Vec3& p : sleeper.mesh.positions)
        lowest = std::min(lowest, p.y);
    EXPECT_FLOAT_EQ(lowest, 0.0f);
}

}  // namespace
}  // namespace rr
