#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/CameraController.h"
#include "app/CameraFraming.h"
#include "engine/FollowCamera.h"
#include "engine/UpdateStreams.h"

namespace rr {
namespace {

// Used both as the framing's view direction and as the rig camera's starting offset, so the two
// agree.
const Vec3 kOffset(0.0f, 15.0f, -9.5f);
constexpr float kFieldOfView = 45.0f;

// FrameField is not called here, so the camera's target is the anchor itself, and TrainTarget must
// keep it while another node is followed.
TEST(CameraControllerTest, FollowsTheTrainUntilRetargetedAndBackOnReset) {
    SceneNode camera("camera");
    FollowCamera cam(camera, Vec3(0.0f, 10.0f, -5.0f), 0.0f);
    SceneNode anchor("anchor");
    SceneNode other("other");
    CameraController controller(cam);

    controller.Init(&anchor);
    EXPECT_EQ(cam.Target(), &anchor);
    controller.SetTarget(&other);
    EXPECT_EQ(cam.Target(), &other);
    EXPECT_EQ(controller.TrainTarget(), &anchor);
    controller.ResetTarget();
    EXPECT_EQ(cam.Target(), &anchor);
}

// How much room each edge of the view leaves round the framed rectangle's corners, in pixels:
// left, right, top, bottom.
std::array<float, 4> Margins(const CameraFraming& framing, const Vec3& eye, const GroundRect& r,
                             const Vec2& screen, const UiScreenRect& view) {
    // Starts far above any real margin, so the first corner replaces it and the smallest of the
    // four remains. Screen y grows downwards, and a negative margin means that a corner lies
    // outside the view.
    std::array<float, 4> m{1e9f, 1e9f, 1e9f, 1e9f};
    for (const Vec3& corner : {Vec3(r.minX, 0.0f, r.minZ), Vec3(r.maxX, 0.0f, r.minZ),
                               Vec3(r.minX, 0.0f, r.maxZ), Vec3(r.maxX, 0.0f, r.maxZ)}) {
        // A point behind the eye has no meaningful projection, so the margins count only if this
        // holds.
        EXPECT_TRUE(framing.InFront(eye, corner));
        const Vec2 p = framing.Project(eye, corner, screen);
        m[0] = std::min(m[0], p.x - view.min.x);
        m[1] = std::min(m[1], view.max.x - p.x);
        m[2] = std::min(m[2], p.y - view.min.y);
        m[3] = std::min(m[3], view.max.y - p.y);
    }
    return m;
}

// A display size and the part of it left for the field, both in pixels.
struct Screen {
    Vec2 size;
    UiScreenRect view;
};

// Portrait phones with the display's top bar and controls taking the top and the bottom.
const Screen kScreens[] = {
    {{540.0f, 960.0f}, {{0.0f, 108.0f}, {540.0f, 776.0f}}},
    {{400.0f, 900.0f}, {{0.0f, 80.0f}, {400.0f, 765.0f}}},
    {{1080.0f, 1920.0f}, {{0.0f, 216.0f}, {1080.0f, 1552.0f}}},
};

// The nearest place that shows the whole rectangle: every corner inside the view, the
// rectangle as large as it can be (one pair of edges touched) and centred on both axes.
TEST(CameraFramingTest, ShowsTheWholeRectangleAsLargeAsItFitsAndCentred) {
    const GroundRect rects[] = {
        {-4.5f, 4.5f, -4.5f, 4.5f},      // a new level's loop and two rings
        {-13.5f, 13.5f, -13.5f, 13.5f},  // the largest grid whole
        {-2.0f, 9.0f, -6.0f, 1.0f},      // off the origin, wider than deep
        {-1.0f, 1.0f, -8.0f, 8.0f},      // a long thin loop along the camera's view
    };
    const CameraFraming framing(kOffset, kFieldOfView);
    for (const Screen& s : kScreens) {
        for (const GroundRect& r : rects) {
            // Names the case in a failure, as the loops run 3 screens by 4 rectangles, 12 in all.
            const std::string what = fmt::format("{}x{} rect x {}..{} z {}..{}", s.size.x, s.size.y,
                                                 r.minX, r.maxX, r.minZ, r.maxZ);
            const CameraPlacement placed = framing.Frame(r, s.size, s.view);
            EXPECT_NEAR(placed.lookPoint.y, 0.0f, 1e-4f) << what;
            const std::array<float, 4> m = Margins(framing, framing.Eye(placed), r, s.size, s.view);
            for (float margin : m)
                EXPECT_GE(margin, -0.5f) << what;
            // The check above keeps the corners inside; this one rejects a camera farther back
            // than needed, which would leave room on all four sides.
            EXPECT_LT(*std::min_element(m.begin(), m.end()), 0.5f) << what << ": not tight";
            // Equal margins mean that the pair of edges that does not limit the size shares its
            // spare room evenly.
            EXPECT_NEAR(m[0], m[1], 0.5f) << what << ": not centred across";
            EXPECT_NEAR(m[2], m[3], 0.5f) << what << ": not centred from top to bottom";
        }
    }
}

TEST(CameraFramingTest, PullsBackAsTheRectangleGrowsAndCentresAPoint) {
    const CameraFraming framing(kOffset, kFieldOfView);
    const Screen& s = kScreens[0];
    // Starting from 0 also makes the first distance prove itself positive.
    float last = 0.0f;
    for (float half : {2.5f, 4.5f, 8.5f, 13.5f}) {
        const float d = framing.Frame({-half, half, -half, half}, s.size, s.view).distance;
        EXPECT_GT(d, last) << half;
        last = d;
    }
    // Centre puts a ground point in the middle of the view.
    const Vec3 point(3.0f, 0.0f, -2.0f);
    const CameraPlacement placed = framing.Centre(point, 20.0f, s.size, s.view);
    EXPECT_FLOAT_EQ(placed.distance, 20.0f);
    const Vec2 at = framing.Project(framing.Eye(placed), point, s.size);
    EXPECT_NEAR(at.x, s.view.Center().x, 0.5f);
    // The middle of the view is not that of the screen: here it is y = (108 + 776) / 2 = 442,
    // against 480.
    EXPECT_NEAR(at.y, s.view.Center().y, 0.5f);
}

// A border store filled by Ring alone: AddCell and RemoveCell do nothing and neither event is
// raised, so the controller can learn of a new ring only by reading Borders().
class FakeBorders final : public IBorderCellStorage {
  public:
    // The ring of cells round a square loop of side cells, centred on the origin, cell size 1.
    void Ring(int side) {
        borders_.clear();
        // Side 5 gives h = 3: the loop covers -2 to 2 and the ring lies just outside it. An even
        // side gives the ring of the next odd one, as 4 also gives 3.
        const int h = side / 2 + 1;
        for (int x = -h; x <= h; ++x) {
            for (int z = -h; z <= h; ++z) {
                // The larger of the two distances picks out the square's outline with its corners,
                // 8 * h cells, so 24 for h = 3.
                if (std::max(std::abs(x), std::abs(z)) == h)
                    borders_.push_back(std::make_shared<GridCell>(
                        Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)), 0.5f,
                        Int2(x, z)));
            }
        }
    }
    void Clear() override { borders_.clear(); }
    const std::vector<GridCellPtr>& Borders() const override { return borders_; }
    bool IsBorder(const GridCell*) const override { return false; }
    void AddCell(const GridCellPtr&) override {}
    void RemoveCell(const GridCellPtr&) override {}
    Event<const GridCellPtr&>& onBorderAdded() override { return added_; }
    Event<const GridCellPtr&>& onBorderRemoved() override { return removed_; }

  private:
    std::vector<GridCellPtr> borders_;
    Event<const GridCellPtr&> added_;
    Event<const GridCellPtr&> removed_;
};

class FakeHudView final : public IHudView {
  public:
    Screen screen = kScreens[0];
    Vec2 ScreenSize() const override { return screen.size; }
    UiScreenRect FieldView() const override { return screen.view; }
};

// Members are built in the order declared, which matters here: cam takes cameraNode, and
// controller takes cam.
struct FramingRig {
    SceneNode cameraNode{"camera"};
    FollowCamera cam{cameraNode, kOffset, 0.0f};
    SceneNode anchor{"anchor"};
    FakeBorders borders;
    FakeHudView view;
    UpdateStreams streams;
    CameraFraming framing{kOffset, kFieldOfView};
    CameraController controller{cam};
    CameraFramingSettings settings;

    void Start() {
        controller.Init(&anchor);
        controller.FrameField(settings, borders, view, streams);
    }
    // One frame: the framing, then the camera.
    void Frame() {
        // The camera goes second so that it moves with the placement just worked out; the other
        // way round the checks would see the previous frame's.
        streams.Run(UpdateStream::Frame);
        cam.Update(1.0f / 60.0f);
    }
    // Whether the ground point shows inside the field's view through the camera as it is.
    bool Shows(const Vec3& point) const {
        Vec2 at;
        // The point is looked at only when ToScreen succeeds, so a failed projection counts as not
        // shown.
        return controller.ToScreen(point, at) && view.screen.view.Contains(at);
    }
};

// Both rings whole where the designers ask for it; by default only the border ring is kept
// whole, and on the tall view of a portrait phone the camera comes nearer, until the second
// ring reaches past both sides of the view, so no band of the view is left without it.
TEST(CameraControllerTest, FramesTheLoopAndTheEnemyRingsRoundItAndPullsBackAsItGrows) {
    for (float wholeRing : {2.0f, 1.0f}) {
        FramingRig rig;
        rig.settings.minDistance = 1.0f;
        rig.settings.maxDistance = 1000.0f;
        rig.settings.wholeRing = wholeRing;
        rig.Start();
        EXPECT_NE(rig.cam.Target(), &rig.anchor) << "the field, not the train";
        float last = 0.0f;
        for (int side : {5, 9, 15, 21}) {
            const std::string what = fmt::format("{} whole, loop of {}", wholeRing, side);
            rig.borders.Ring(side);
            rig.Frame();
            const float whole = static_cast<float>(side / 2) + wholeRing + 0.5f;
            for (const Vec3& corner : {Vec3(-whole, 0, -whole), Vec3(whole, 0, -whole),
                                       Vec3(-whole, 0, whole), Vec3(whole, 0, whole)})
                EXPECT_TRUE(rig.Shows(corner * 0.999f)) << what << ": a whole ring's corner";
            const float reach = static_cast<float>(side / 2 + 2) + 0.5f;
            EXPECT_FALSE(rig.Shows(Vec3(reach + 2.0f, 0.0f, 0.0f))) << what << ": not much more";
            if (wholeRing < 2.0f) {
                // The second ring's sides, at the near edge of the field, lie off the view.
                EXPECT_FALSE(rig.Shows(Vec3(-reach * 0.999f, 0.0f, -reach * 0.999f))) << what;
                EXPECT_FALSE(rig.Shows(Vec3(reach * 0.999f, 0.0f, -reach * 0.999f))) << what;
            }
            EXPECT_GT(rig.controller.Placement().distance, last) << what;
            last = rig.controller.Placement().distance;
            EXPECT_NEAR(glm::length(rig.cam.Offset()), last, 1e-3f);
        }
    }
}

TEST(CameraControllerTest, ALoopTooLargeToShowWholeIsFollowedRoundTheTrain) {
    FramingRig rig;
    // Too near to show a loop of side 25 whole, so the distance stays at this limit.
    rig.settings.maxDistance = 20.0f;
    rig.Start();
    rig.borders.Ring(25);
    // Still inside the field, so the view can centre on the train exactly.
    rig.anchor.SetWorldPosition(Vec3(11.0f, 0.0f, -4.0f));
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.controller.Placement().distance, 20.0f);
    Vec2 at;
    // An assertion that stops the test, since the point below means nothing if the projection
    // failed.
    ASSERT_TRUE(rig.controller.ToScreen(rig.anchor.WorldPosition(), at));
    EXPECT_NEAR(at.x, rig.view.screen.view.Center().x, 1.0f) << "the train in the middle";
    EXPECT_NEAR(at.y, rig.view.screen.view.Center().y, 1.0f);

    // Far off the field the camera stops at its edge.
    rig.anchor.SetWorldPosition(Vec3(100.0f, 0.0f, 0.0f));
    rig.Frame();
    // The edge is the outer side of the second ring, 12 + 2 + 0.5 = 14.5, and it must appear
    // mid-view although the train is at 100.
    ASSERT_TRUE(rig.controller.ToScreen(Vec3(14.5f, 0.0f, 0.0f), at));
    EXPECT_NEAR(at.x, rig.view.screen.view.Center().x, 1.0f);
}

TEST(CameraControllerTest, BeforeAnyFieldAndWhileRetargetedTheCameraFollowsWhatItIsGiven) {
    FramingRig rig;
    rig.anchor.SetWorldPosition(Vec3(2.0f, 0.0f, 3.0f));
    rig.Start();
    rig.Frame();
    // With no borders there is no rectangle to fit, so the distance is the length of the offset,
    // about 17.76.
    EXPECT_NEAR(glm::length(rig.cam.Offset()), glm::length(kOffset), 1e-3f)
        << "no border yet: the train from the set-up distance";
    Vec2 at;
    ASSERT_TRUE(rig.controller.ToScreen(rig.anchor.WorldPosition(), at));
    EXPECT_NEAR(at.y, rig.view.screen.view.Center().y, 1.0f);

    SceneNode other("other");
    rig.controller.SetTarget(&other);
    EXPECT_EQ(rig.cam.Target(), &other);
    // The field appears while the other node is followed, so the reset has to lead to the framing
    // and not to the train.
    rig.borders.Ring(5);
    rig.controller.ResetTarget();
    // No frame is run after the reset, so the target must change at once. The framing's own target
    // is recognised by being neither of the two nodes.
    EXPECT_NE(rig.cam.Target(), &other);
    EXPECT_NE(rig.cam.Target(), &rig.anchor) << "back to framing the field";

    // Framing switched off by the designers: the camera follows the train as it always did.
    FramingRig plain;
    plain.settings.frameField = false;
    plain.Start();
    EXPECT_EQ(plain.cam.Target(), &plain.anchor);
    // Compared exactly, because with framing off the offset must stay as it was built.
    EXPECT_EQ(plain.cam.Offset(), kOffset);
}

}  // namespace
}  // namespace rr
