#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/SceneGraph.h"
#include "engine/render/MeshPass.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/StillLookGrid.h"
#include "platform/MeshLook.h"
#include "platform/Rotation.h"

namespace rr {
namespace {

constexpr std::int32_t kTile = 0;
constexpr std::int32_t kUnknown = 1;

// A field of tiles one unit apart, as the enemy ground lays them, plus a look too large for a
// square and one of a mesh whose box is unknown; every look watched as a still object.
class StillLookGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int x = 0; x < kSide; ++x) {
            for (int z = 0; z < kSide; ++z)
                Add(kTile, Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)), 0.94f);
        }
        large_ = Add(kTile, Vec3(-40.0f, 0.0f, -40.0f), 30.0f);
        unknown_ = Add(kUnknown, Vec3(-60.0f, 0.0f, -60.0f), 1.0f);
    }

    SceneNode* Add(std::int32_t mesh, const Vec3& at, float scale) {
        SceneNode* node = graph_.CreateNode("tile");
        node->SetLocalPosition(at);
        node->SetLocalScale(Vec3(scale, 1.0f, scale));
        MeshLook& look = node->Add<MeshLook>("tile");
        look.meshId = mesh;
        graph_.WatchStill(*node, look);
        looks_.push_back({node, &look});
        return node;
    }

    void Update() {
        grid_.Update(looks_, graph_.StillChanges(), 0,
                     [](std::int32_t mesh, Vec3& low, Vec3& high) {
                         low = Vec3(-0.5f, 0.0f, -0.5f);
                         high = Vec3(0.5f, 0.02f, 0.5f);
                         return mesh == kTile;
                     });
    }

    std::set<const SceneNode*> Visited(const glm::mat4& viewProjection) const {
        std::set<const SceneNode*> visited;
        grid_.ForEachInView(viewProjection,
                            [&](SceneNode& node, MeshLook&) { visited.insert(&node); });
        return visited;
    }

    // The looks the renderer's own test keeps: a sphere round the box, scaled by the
    // model's longest axis, not wholly outside one of the view's planes.
    std::vector<const SceneNode*> InView(const glm::mat4& viewProjection) const {
        glm::vec4 planes[6];
        MeshPass::ViewPlanes(viewProjection, planes);
        std::vector<const SceneNode*> seen;
        for (const StillLookGrid::Entry& entry : looks_) {
            const glm::mat4& model = entry.node->LocalToWorld();
            const glm::vec4 centre = model * glm::vec4(0.0f, 0.01f, 0.0f, 1.0f);
            const float scale = std::sqrt(std::max({glm::dot(Vec3(model[0]), Vec3(model[0])),
                                                    glm::dot(Vec3(model[1]), Vec3(model[1])),
                                                    glm::dot(Vec3(model[2]), Vec3(model[2]))}));
            const float radius = glm::length(Vec3(1.0f, 0.02f, 1.0f)) * 0.5f * scale;
            bool outside = false;
            for (const glm::vec4& plane : planes)
                outside = outside || glm::dot(plane, centre) < -radius;
            if (!outside || entry.look->meshId == kUnknown)
                seen.push_back(entry.node);
        }
        return seen;
    }

    static glm::mat4 View(const Vec3& eye, const Vec3& target) {
        SceneNode camera("camera");
        camera.SetLocalPose(eye, Rotation::LookRotation(target - eye));
        return RenderCamera::FromNode(camera, CameraLens{50.0f, 0.3f, 300.0f}, 540.0f / 960.0f)
            .viewProjection;
    }

    static constexpr int kSide = 256;
    SceneGraph graph_;
    std::vector<StillLookGrid::Entry> looks_;
    StillLookGrid grid_;
    SceneNode* large_ = nullptr;
    SceneNode* unknown_ = nullptr;
};

// A look the renderer would draw must never be left out, from any view; a view of a corner
// of the field visits a few squares of it.
TEST_F(StillLookGridTest, VisitsEveryLookInViewAndFewBeyondIt) {
    Update();
    EXPECT_EQ(grid_.AlwaysCount(), 2u) << "the large look and the one of an unknown mesh";
    struct Case {
        const char* what;
        Vec3 eye;
        Vec3 target;
        std::size_t atMost;
    };
    const Case cases[] = {
        {"looking down on a corner", {20.0f, 30.0f, 5.0f}, {20.0f, 0.0f, 20.0f}, 2000},
        {"looking down on the middle", {128.0f, 25.0f, 115.0f}, {128.0f, 0.0f, 128.0f}, 2000},
        {"on an edge, half the view beyond the field",
         {0.0f, 20.0f, 100.0f},
         {0.0f, 0.0f, 110.0f},
         1000},
        {"at the horizon along a diagonal", {-5.0f, 3.0f, -5.0f}, {255.0f, 0.0f, 255.0f}, 35000},
        {"wholly beyond the field", {600.0f, 20.0f, 600.0f}, {600.0f, 0.0f, 620.0f}, 2},
    };
    for (const Case& c : cases) {
        const glm::mat4 view = View(c.eye, c.target);
        const std::set<const SceneNode*> visited = Visited(view);
        for (const SceneNode* node : InView(view))
            ASSERT_TRUE(visited.count(node)) << c.what << ": a look in view was left out";
        EXPECT_LE(visited.size(), c.atMost) << c.what;
    }
}

// The squares are sorted from where the looks stood: a look moved into the view is found once
// the count of changes says something changed, and a forgotten grid is sorted again.
TEST_F(StillLookGridTest, ALookMovedIntoTheViewIsFoundOnceTheCountMoves) {
    const glm::mat4 view = View({20.0f, 30.0f, 5.0f}, {20.0f, 0.0f, 20.0f});
    Update();
    SceneNode* far = looks_[static_cast<std::size_t>(200 * kSide + 200)].node;
    ASSERT_FALSE(Visited(view).count(far));
    const std::uint64_t before = graph_.StillChanges();
    far->SetLocalPosition(Vec3(20.0f, 0.0f, 20.0f));
    ASSERT_NE(graph_.StillChanges(), before);
    Update();
    EXPECT_TRUE(Visited(view).count(far));

    // The looks but the last in a new list, at the count of the last sort.
    looks_.pop_back();
    grid_.Forget();
    Update();
    EXPECT_TRUE(Visited(view).count(far));
    EXPECT_EQ(grid_.AlwaysCount(), 1u) << "the look of an unknown mesh left the list";
}

}  // namespace
}  // namespace rr
