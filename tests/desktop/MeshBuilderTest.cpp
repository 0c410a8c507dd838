#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/ProceduralMeshes.h"

namespace rr {
namespace {

struct SolidCase {
    std::string name;
    std::function<SlottedMesh()> make;
    std::size_t slots;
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

    std::uint32_t next = 0;
    for (const SlotRange& range : made.slots) {
        EXPECT_EQ(range.firstIndex, next);
        EXPECT_GT(range.indexCount, 0u);
        next += range.indexCount;
    }
    EXPECT_EQ(next, mesh.indices.size());

    Vec3 centre(0.0f);
    for (const Vec3& p : mesh.positions)
        centre += p;
    centre /= static_cast<float>(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.positions.size());
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        const Vec3 facing = glm::cross(b - a, c - a);
        // A flat solid (the quad) faces up; the others away from their middle.
        const Vec3 outward = GetParam().flat ? Vec3(0, 1, 0) : (a + b + c) / 3.0f - centre;
        EXPECT_GT(glm::dot(facing, outward), 0.0f) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(mesh.normals[mesh.indices[i]], facing), 0.0f) << "triangle " << i / 3;
    }
    for (const Vec3& n : mesh.normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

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
    float lowest = 1.0f;
    for (const Vec3& p : sleeper.mesh.positions)
        lowest = std::min(lowest, p.y);
    EXPECT_FLOAT_EQ(lowest, 0.0f);
}

struct TrackPartCase {
    std::string name;
    std::function<void(MeshBuilder&)> add;
    std::size_t triangles;
    // Whether a point lies inside the solid the part was made as.
    std::function<bool(const Vec3&)> inside;
};

MeshBuilder::ArcBar QuarterBar(bool capped, bool backwards) {
    MeshBuilder::ArcBar bar;
    bar.centre = Vec3(0.5f, 0.0f, -0.5f);
    bar.inner = 0.4f;
    bar.outer = 0.6f;
    bar.bottom = 0.02f;
    bar.top = 0.1f;
    bar.angle0 = backwards ? 3.14159265f : 1.5707963f;
    bar.angle1 = backwards ? 1.5707963f : 3.14159265f;
    bar.segments = 4;
    bar.capped = capped;
    return bar;
}

bool InsideQuarterBar(const Vec3& p) {
    const Vec3 d = p - Vec3(0.5f, 0.0f, -0.5f);
    const float r = std::sqrt(d.x * d.x + d.z * d.z);
    // The bar's straight pieces cut inside the circle by at most r (1 - cos(pi / 16)).
    return r > 0.4f * 0.98f && r < 0.6f && p.y > 0.02f && p.y < 0.1f && d.x < 0.0f && d.z > 0.0f;
}

bool InsideUnitBox(const Vec3& p) {
    return std::abs(p.x) < 0.5f && std::abs(p.y) < 0.5f && std::abs(p.z) < 0.5f;
}

MeshBuilder::RoundedSlab CarriageLikeSlab(float front) {
    MeshBuilder::RoundedSlab slab;
    slab.halfWidth = 0.3f;
    slab.rear = -0.3f;
    slab.front = front;
    slab.radius = 0.2f;
    slab.bottom = 0.1f;
    slab.top = 0.3f;
    slab.cornerSegments = 4;
    slab.bottomCap = false;
    return slab;
}

// Inside the rounded outline of CarriageLikeSlab(front) seen from above, and between its
// heights. The straight pieces of a corner cut inside its circle, never outside it.
bool InsideCarriageLikeSlab(const Vec3& p, float front) {
    const float cx = std::max(std::abs(p.x) - 0.1f, 0.0f);
    const float cz = std::max(std::max(-0.1f - p.z, p.z - (front - 0.2f)), 0.0f);
    return cx * cx + cz * cz < 0.2f * 0.2f && p.y > 0.1f && p.y < 0.3f;
}

class TrackPartTest : public ::testing::TestWithParam<TrackPartCase> {};

// Track parts leave out what the camera never sees (undersides, the ends that meet the next
// piece), so what is left must still face out of the solid, agree with its normals, and never
// face down.
TEST_P(TrackPartTest, FacesPointOutOfTheSolidAndNoneFacesDown) {
    MeshBuilder builder;
    GetParam().add(builder);
    const SlottedMesh made = builder.Build();
    const MeshData& mesh = made.mesh;
    ASSERT_EQ(mesh.indices.size(), GetParam().triangles * 3);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        const Vec3 facing = glm::normalize(glm::cross(b - a, c - a));
        const Vec3 middle = (a + b + c) / 3.0f;
        EXPECT_TRUE(GetParam().inside(middle - facing * 0.02f)) << "triangle " << i / 3;
        EXPECT_FALSE(GetParam().inside(middle + facing * 0.02f)) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(mesh.normals[mesh.indices[i]], facing), 0.0f) << "triangle " << i / 3;
        EXPECT_GT(facing.y, -1e-4f) << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, TrackPartTest,
    ::testing::Values(
        TrackPartCase{"box_without_bottom",
                      [](MeshBuilder& b) { b.AddBox(0, glm::mat4(1.0f), MeshBuilder::kNoBottom); },
                      10, InsideUnitBox},
        TrackPartCase{"bar_without_ends",
                      [](MeshBuilder& b) {
                          b.AddBox(0, glm::mat4(1.0f),
                                   MeshBuilder::kNoBottom & ~MeshBuilder::kPlusZ &
                                       ~MeshBuilder::kMinusZ);
                      },
                      6, InsideUnitBox},
        TrackPartCase{"arc_open", [](MeshBuilder& b) { b.AddArcBar(0, QuarterBar(false, false)); },
                      24, InsideQuarterBar},
        TrackPartCase{"arc_capped", [](MeshBuilder& b) { b.AddArcBar(0, QuarterBar(true, false)); },
                      28, InsideQuarterBar},
        TrackPartCase{"arc_capped_backwards",
                      [](MeshBuilder& b) { b.AddArcBar(0, QuarterBar(true, true)); }, 28,
                      InsideQuarterBar},
        // Five points a corner make 20 side quads and a top fan of 18 triangles.
        TrackPartCase{"rounded_slab",
                      [](MeshBuilder& b) { b.AddRoundedSlab(0, CarriageLikeSlab(0.5f)); }, 58,
                      [](const Vec3& p) { return InsideCarriageLikeSlab(p, 0.5f); }},
        // No longer than its two roundings: the sides along z have no length, and neither
        // they nor the fan's triangles over them may leave a sliver.
        TrackPartCase{"rounded_slab_round_ended",
                      [](MeshBuilder& b) { b.AddRoundedSlab(0, CarriageLikeSlab(0.1f)); }, 52,
                      [](const Vec3& p) { return InsideCarriageLikeSlab(p, 0.1f); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rr
