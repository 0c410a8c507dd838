#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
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
        // Under a wider slab it needs no top either.
        TrackPartCase{"rounded_slab_without_top",
                      [](MeshBuilder& b) {
                          MeshBuilder::RoundedSlab slab = CarriageLikeSlab(0.5f);
                          slab.topCap = false;
                          b.AddRoundedSlab(0, slab);
                      },
                      40, [](const Vec3& p) { return InsideCarriageLikeSlab(p, 0.5f); }},
        // Standing on the ground: an upright cylinder without its underside, a cone without
        // its base. Enough pieces that a facet lies within 0.02 of the round solid.
        TrackPartCase{
            "cylinder_top_cap_only",
            [](MeshBuilder& b) { b.AddCylinder(0, 24, glm::mat4(1.0f), MeshBuilder::kTopCap); }, 72,
            [](const Vec3& p) { return p.x * p.x + p.z * p.z < 0.25f && std::abs(p.y) < 0.5f; }},
        TrackPartCase{"cone_without_base",
                      [](MeshBuilder& b) { b.AddCone(0, 24, glm::mat4(1.0f), false); }, 24,
                      [](const Vec3& p) {
                          const float r = 0.5f * (0.5f - p.y);
                          return p.x * p.x + p.z * p.z < r * r && std::abs(p.y) < 0.5f;
                      }},
        // No longer than its two roundings: the sides along z have no length, and neither
        // they nor the fan's triangles over them may leave a sliver.
        TrackPartCase{"rounded_slab_round_ended",
                      [](MeshBuilder& b) { b.AddRoundedSlab(0, CarriageLikeSlab(0.1f)); }, 52,
                      [](const Vec3& p) { return InsideCarriageLikeSlab(p, 0.1f); }}),
    [](const auto& info) { return info.param.name; });

// Whether a view from above at some elevation of at least lowest degrees, from any side, sees
// the front of a face along facing: sampled, a degree and five degrees apart.
bool SeenFromAbove(const Vec3& facing, float lowest) {
    for (float elevation = lowest; elevation <= 90.0f; elevation += 1.0f) {
        for (float azimuth = 0.0f; azimuth < 360.0f; azimuth += 5.0f) {
            const float e = glm::radians(elevation), a = glm::radians(azimuth);
            const Vec3 toEye(std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a));
            if (glm::dot(facing, toEye) > 0.0f)
                return true;
        }
    }
    return false;
}

// Leaving out what faces down must keep every triangle a view from 20 degrees up or higher
// can see, on round solids placed and squashed as the looks place them.
TEST(MeshBuilderTest, LeavingOutWhatFacesDownKeepsAllAViewFromAboveSees) {
    const glm::mat4 squashed =
        glm::scale(glm::translate(glm::mat4(1.0f), {0.2f, 0.4f, -0.1f}), {0.34f, 0.28f, 0.34f});
    const glm::mat4 alongZ =
        glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), Vec3(1.0f, 0.0f, 0.0f));
    const auto add = [&](MeshBuilder& b) {
        b.AddSphere(0, 6, 10, squashed);
        b.AddCylinder(1, 10, alongZ);
        b.AddCone(1, 8, squashed);
    };
    MeshBuilder whole;
    add(whole);
    const SlottedMesh all = whole.Build();
    std::size_t seen = 0;
    for (std::size_t i = 0; i < all.mesh.indices.size(); i += 3) {
        const Vec3 a = all.mesh.positions[all.mesh.indices[i]];
        const Vec3 b = all.mesh.positions[all.mesh.indices[i + 1]];
        const Vec3 c = all.mesh.positions[all.mesh.indices[i + 2]];
        seen += SeenFromAbove(glm::normalize(glm::cross(b - a, c - a)), 20.0f) ? 1 : 0;
    }
    MeshBuilder filtered;
    filtered.LeaveOutFacingDown(20.0f);
    add(filtered);
    const SlottedMesh kept = filtered.Build();
    EXPECT_EQ(kept.mesh.indices.size() / 3, seen);
    // Something was left out, and the slots still tile what is left.
    EXPECT_LT(kept.mesh.indices.size(), all.mesh.indices.size());
    ASSERT_EQ(kept.slots.size(), 2u);
    EXPECT_EQ(kept.slots[1].firstIndex, kept.slots[0].indexCount);
    EXPECT_EQ(kept.slots[1].firstIndex + kept.slots[1].indexCount, kept.mesh.indices.size());
}

}  // namespace
}  // namespace rr
