#pragma once

#include <optional>

#include "app/CameraFraming.h"
#include "app/CameraFramingSettings.h"
#include "app/ICameraController.h"
#include "field/IBorderCellStorage.h"
#include "platform/IFollowCamera.h"
#include "platform/IUpdateStreams.h"
#include "platform/SceneNode.h"
#include "platform/Subscription.h"
#include "platform/Vec.h"
#include "ui/IHudView.h"
#include "ui/IWorldToScreen.h"

namespace rr {

// The camera's scene component: it points the follow camera at the train's camera anchor by
// default, or at another node for a while. Once it frames the field, its default is to show the
// loop and the rings of enemy ground around it in the part of the screen the head-up display
// leaves free, pulling back as the loop grows; it reads the field and moves only the camera.
class CameraController final : public ICameraController, public IWorldToScreen {
  public:
    explicit CameraController(IFollowCamera& cam) : cam_(cam) {}
    CameraController(const CameraController&) = delete;
    CameraController& operator=(const CameraController&) = delete;

    // Remembers the default target and follows it.
    void Init(SceneNode* trainTarget);
    // From now on the default is to frame the field round the border cells, updated every
    // frame after the train has moved.
    void FrameField(const CameraFramingSettings& settings, const IBorderCellStorage& borders,
                    const IHudView& view, IUpdateStreams& streams);
    void SetTarget(SceneNode* target) override;
    void ResetTarget() override;

    // Works out where the framing camera goes now; the frame stream calls it.
    void UpdateFraming();

    void ToScreen(std::span<const Vec3> world, std::span<ScreenPoint> screen) const override;
    // One point: its screen position, and whether it lies in front of the camera.
    bool ToScreen(const Vec3& world, Vec2& screen) const;

    SceneNode* TrainTarget() const { return trainTarget_; }
    // The ground the camera means to show, and from where, as last worked out.
    const GroundRect& FramedGround() const { return framed_; }
    const CameraPlacement& Placement() const { return placement_; }

    // Designer-set; the follow camera is set up with its own offset and nothing reads this.
    Vec3 offset{0.0f};

  private:
    // The ground the border cells and the rings beyond them cover, `rings` deep with the
    // border ring.
    static GroundRect RingsAround(const std::vector<GridCellPtr>& cells, float rings);
    // The nearest placement that shows the wholeRing rings whole and leaves no part of the
    // view without the enemyRing rings of rect behind it; rect whole where the view's shape
    // allows.
    CameraPlacement Fill(const GroundRect& rect, const Vec2& screen,
                         const UiScreenRect& view) const;
    SceneNode* DefaultTarget() { return framing_ ? &frameNode_ : trainTarget_; }

    IFollowCamera& cam_;
    SceneNode* trainTarget_ = nullptr;
    // The point the framing camera looks at; it lives outside the scene, as only the camera
    // reads it.
    SceneNode frameNode_{"CameraFrame"};
    CameraFramingSettings settings_;
    const IBorderCellStorage* borders_ = nullptr;
    const IHudView* view_ = nullptr;
    bool framing_ = false;
    Vec3 startOffset_{0.0f};
    GroundRect framed_;
    CameraPlacement placement_;
    // The lens of the framing, fixed once the field is framed, and the last fit worked out with
    // it: the fit is a search, and the framed ground, the screen and the view change seldom.
    std::optional<CameraFraming> lens_;
    struct Fit {
        GroundRect rect;
        Vec2 screen{0.0f};
        UiScreenRect view;
        CameraPlacement placement;

        bool Matches(const GroundRect& r, const Vec2& s, const UiScreenRect& v) const;
    };
    std::optional<Fit> lastFit_;
    Subscription update_;
};

}  // namespace rr
