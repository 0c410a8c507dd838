/*
 * Checks the smoothing that sums the normals of vertices at one position and writes the unit
 * result into the vertex colours. A table of small meshes drives the function directly. The later
 * tests go through the two components, whose Start must write the colours to a mesh of the
 * object's own and leave the shared one unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/MeshHolder.h"
#include "platform/SceneNode.h"
#include "platform/SkinnedMeshHolder.h"
#include "scenery/MeshFilterNormalsFix.h"
#include "scenery/NormalSmoothing.h"
#include "scenery/SkinnedMeshNormalsFix.h"

namespace rr {
namespace {

// One over the square root of two: (1, 1, 0) has length 1.41421356, so its unit vector is
// (0.70710678, 0.70710678, 0).
constexpr float kHalf = 0.70710678f;

struct Vertex {
    Vec3 position;
    Vec3 normal;
};

// The colours stay empty, so any found later were written by the code under test.
MeshDataPtr MeshOf(const std::vector<Vertex>& vertices) {
    auto mesh = std::make_shared<MeshData>();
    for (const Vertex& v : vertices) {
        mesh->positions.push_back(v.position);
        mesh->normals.push_back(v.normal);
    }
    return mesh;
}

// The size check comes first because the loop indexes both lists. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void ExpectColors(const MeshData& mesh, const std::vector<Color>& expected) {
    ASSERT_EQ(mesh.colors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_NEAR(mesh.colors[i].r, expected[i].r, 1e-6f);
        EXPECT_NEAR(mesh.colors[i].g, expected[i].g, 1e-6f);
        EXPECT_NEAR(mesh.colors[i].b, expected[i].b, 1e-6f);
        EXPECT_EQ(mesh.colors[i].a, expected[i].a);
    }
}

TEST(NormalSmoothing, EachVertexGetsTheNormalisedSumOfItsPosition) {
    const Vec3 a(1.0f, 0.0f, 0.0f);
    const Vec3 b(0.0f, 1.0f, 0.0f);
    // The closest float above 1. A position match with even a small tolerance would merge it with
    // 1 and fail its case.
    const float nextToOne = std::nextafter(1.0f, 2.0f);
    struct Case {
        const char* name;
        std::vector<Vertex> vertices;
        std::vector<Color> colors;
    };
    // Colours hold the signed direction as it is, with alpha 1, so (0, 0, -3) becomes (0, 0, -1,
    // 1). In the cancelling case the sum is (0, 0, 0.00000001), too short to count as a direction,
    // and zero is expected. The two zeros differ in their bits but compare equal, so their normals
    // add up to (0, 2, 2). NaN is not equal even to itself, yet each such vertex must still get
    // its own normal.
    const Case cases[] = {
        {"a lone vertex gets its own normal, normalised",
         {{a, {0.0f, 0.0f, -3.0f}}},
         {{0.0f, 0.0f, -1.0f, 1.0f}}},
        {"a split corner shares one normal",
         {{a, {1.0f, 0.0f, 0.0f}}, {a, {0.0f, 1.0f, 0.0f}}},
         {{kHalf, kHalf, 0.0f, 1.0f}, {kHalf, kHalf, 0.0f, 1.0f}}},
        {"normals that cancel out give no direction",
         {{a, {1.0f, 0.0f, 0.0f}}, {a, {-1.0f, 0.0f, 0.00000001f}}},
         {{0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}},
        {"positions one bit apart stay apart",
         {{{1.0f, 2.0f, 3.0f}, {1.0f, 0.0f, 0.0f}}, {{nextToOne, 2.0f, 3.0f}, {0.0f, 1.0f, 0.0f}}},
         {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}}},
        {"the two zeros are one position",
         {{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}}, {{-0.0f, 0.0f, -0.0f}, {0.0f, 2.0f, 0.0f}}},
         {{0.0f, kHalf, kHalf, 1.0f}, {0.0f, kHalf, kHalf, 1.0f}}},
        {"groups interleave in the vertex order",
         {{a, {1.0f, 0.0f, 0.0f}}, {b, {0.0f, 0.0f, 1.0f}}, {a, {0.0f, -1.0f, 0.0f}}},
         {{kHalf, -kHalf, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, {kHalf, -kHalf, 0.0f, 1.0f}}},
        {"a position with a NaN matches nothing",
         {{{NAN, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, {{NAN, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}},
         {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshDataPtr mesh = MeshOf(c.vertices);
        WriteSmoothedNormalColors(*mesh);
        ExpectColors(*mesh, c.colors);
    }
}

// Three positions share one normal here. The second vertex has none but stands where the first
// does, so it gets (0, 1, 0) too; the third stands alone and gets zero.
TEST(NormalSmoothing, VerticesWithoutNormalsAddNothing) {
    MeshData mesh;
    mesh.positions = {Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)};
    mesh.normals = {Vec3(0.0f, 4.0f, 0.0f)};
    WriteSmoothedNormalColors(mesh);
    ExpectColors(mesh,
                 {{0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}});
}

// One position with two normals, whose sum (1, 1, 0) gives kHalf in red and green for both
// vertices.
const std::vector<Vertex> kCorner = {{Vec3(1.0f), {1.0f, 0.0f, 0.0f}},
                                     {Vec3(1.0f), {0.0f, 1.0f, 0.0f}}};

TEST(MeshFilterNormalsFix, WritesTheObjectsOwnCopy) {
    SceneNode node;
    MeshDataPtr shared = MeshOf(kCorner);
    MeshHolder& holder = node.Add<MeshHolder>(shared);
    MeshFilterNormalsFix fix(node);
    // The target is already set before Start, so the holder has to be on the node when the fix is
    // constructed.
    ASSERT_EQ(fix.filterTarget, &holder);
    fix.Start();

    ASSERT_TRUE(holder.HasOwnMesh());
    ExpectColors(*holder.DrawnMesh(), {{kHalf, kHalf, 0.0f, 1.0f}, {kHalf, kHalf, 0.0f, 1.0f}});
    EXPECT_TRUE(shared->colors.empty()) << "objects sharing the mesh keep it as it was";
}

TEST(SkinnedMeshNormalsFix, GivesItsObjectAColouredCopyAndLeavesTheSharedMeshAlone) {
    SceneNode node;
    MeshDataPtr shared = MeshOf(kCorner);
    SkinnedMeshHolder& holder = node.Add<SkinnedMeshHolder>(shared);
    SkinnedMeshNormalsFix fix(node);
    fix.Start();

    // The holder's pointer must now lead to another mesh, while the test's own pointer still
    // reaches the original for the checks below.
    ASSERT_NE(holder.sharedMesh, shared);
    ExpectColors(*holder.sharedMesh, {{kHalf, kHalf, 0.0f, 1.0f}, {kHalf, kHalf, 0.0f, 1.0f}});
    EXPECT_EQ(holder.sharedMesh->normals, shared->normals);
    EXPECT_TRUE(shared->colors.empty());
}

TEST(NormalsFix, AnObjectWithoutAMeshIsLeftAlone) {
    SceneNode bare;
    MeshFilterNormalsFix still(bare);
    SkinnedMeshNormalsFix skinned(bare);
    still.Start();
    skinned.Start();
    EXPECT_EQ(still.filterTarget, nullptr);
    EXPECT_EQ(skinned.skinnedTarget, nullptr);

    // A holder with no mesh is a different case from a node with no holder: the component has a
    // target, but nothing to copy.
    SceneNode empty;
    SkinnedMeshHolder& holder = empty.Add<SkinnedMeshHolder>();
    SkinnedMeshNormalsFix none(empty);
    none.Start();
    EXPECT_EQ(holder.sharedMesh, nullptr);
}

}  // namespace
}  // namespace rr
