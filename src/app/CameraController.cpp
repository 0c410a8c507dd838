/*
 * Points the follow camera at the train or, once FrameField has turned framing on, steers it by
 * the border cells, the free part of the screen and the train's position. UpdateFraming, run by
 * the frame stream and by ResetTarget, measures the ground, fits it through the fixed lens, bounds
 * the distance and writes the result to frameNode_ and the camera's offset. ToScreen projects with
 * the same lens. Init has to come first, since FrameField compares the camera's target with the
 * train's anchor.
 */
#include "app/CameraController.h"

#include <algorithm>

#include "field/GridCell.h"

namespace rr {

bool CameraController::Fit::Matches(const GroundRect& r, const Vec2& s,
                                    const UiScreenRect& v) const {
    return rect.minX == r.minX && rect.maxX == r.maxX && rect.minZ == r.minZ &&
           rect.maxZ == r.maxZ && screen == s && view.min == v.min && view.max == v.max;
}

void CameraController::Init(SceneNode* trainTarget) {
    trainTarget_ = trainTarget;
    cam_.Follow(trainTarget_);
}

void CameraController::FrameField(const CameraFramingSettings& settings,
                                  const IBorderCellStorage& borders, const IHudView& view,
                                  IUpdateStreams& streams) {
    settings_ = settings;
    borders_ = &borders;
    view_ = &view;
    // Read before UpdateFraming overwrites the camera's offset: its direction fixes the lens, and
    // its length is the distance used while there is nothing to frame.
    startOffset_ = cam_.Offset();
    lens_.emplace(startOffset_, settings_.fieldOfView);
    // The cached fit records neither the lens nor the settings, so a new framing has to drop it.
    lastFit_.reset();
    if (!settings.frameField)
        return;
    // A camera that SetTarget has put on another node stays there and moves to frameNode_ at the
    // next ResetTarget.
    const bool followedDefault = cam_.Target() == trainTarget_;
    framing_ = true;
    update_ = streams.Subscribe(UpdateStream::Frame, [this] { UpdateFraming(); });
    UpdateFraming();
    if (followedDefault)
        cam_.Follow(&frameNode_);
}

void CameraController::SetTarget(SceneNode* target) {
    cam_.Follow(target);
}

void CameraController::ResetTarget() {
    // A level has just started: the framing catches up before the camera is put in place.
    UpdateFraming();
    cam_.Follow(DefaultTarget());
}

void CameraController::UpdateFraming() {
    if (!framing_)
        return;
    const std::vector<GridCellPtr>& cells = borders_->Borders();
    const Vec2 screen = view_->ScreenSize();
    const UiScreenRect view = view_->FieldView();
    const Vec3 train = trainTarget_ ? trainTarget_->WorldPosition() : Vec3(0.0f);
    const CameraFraming& framing = *lens_;
    if (cells.empty() || view.Size().x <= 0.0f || view.Size().y <= 0.0f) {
        // Nothing to frame yet (before the first level): the train, from where the camera
        // was set up to hang.
        placement_ = framing.Centre(train, glm::length(startOffset_), screen, view);
    } else {
        // The border cells ring the loop; the rings beyond them are grown by whole cells.
        const GroundRect rect = RingsAround(cells, settings_.enemyRing);
        framed_ = rect;
        if (!lastFit_ || !lastFit_->Matches(rect, screen, view))
            lastFit_ = Fit{rect, screen, view, Fill(rect, screen, view)};
        placement_ = lastFit_->placement;
        const Vec3 centre((rect.minX + rect.maxX) * 0.5f, 0.0f, (rect.minZ + rect.maxZ) * 0.5f);
        // With a minimum of 10, a fit at 7 is replaced by a view of the rectangle's centre from
        // 10.
        if (placement_.distance < settings_.minDistance) {
            placement_ = framing.Centre(centre, settings_.minDistance, screen, view);
        } else if (placement_.distance > settings_.maxDistance) {
            // Too large to show whole: the part round the train, never looking past the
            // framed ground's edges.
            const Vec3 kept(std::clamp(train.x, rect.minX, rect.maxX), 0.0f,
                            std::clamp(train.z, rect.minZ, rect.maxZ));
            placement_ = framing.Centre(kept, settings_.maxDistance, screen, view);
        }
    }
    // The look point plus the offset set below is the placement's eye, as in CameraFraming::Eye,
    // so both must come from the same placement.
    frameNode_.SetWorldPosition(placement_.lookPoint);
    cam_.SetOffset(framing.Back() * placement_.distance);
}

GroundRect CameraController::RingsAround(const std::vector<GridCellPtr>& cells, float rings) {
    // Inverted bounds let the first cell set all four sides. An empty list would return them
    // unchanged, which is why UpdateFraming tests for one beforehand.
    GroundRect rect{1e30f, -1e30f, 1e30f, -1e30f};
    for (const GridCellPtr& cell : cells) {
        // Half a cell covers the border ring itself and each further ring adds a whole cell: with
        // halfSize 1 and 2 rings the reach is 3. Fewer than 1 ring counts as 1.
        const float reach = cell->halfSize * (1.0f + 2.0f * std::max(rings - 1.0f, 0.0f));
        rect.minX = std::min(rect.minX, cell->centerPose.x - reach);
        rect.maxX = std::max(rect.maxX, cell->centerPose.x + reach);
        rect.minZ = std::min(rect.minZ, cell->centerPose.z - reach);
        rect.maxZ = std::max(rect.maxZ, cell->centerPose.z + reach);
    }
    return rect;
}

CameraPlacement CameraController::Fill(const GroundRect& rect, const Vec2& screen,
                                       const UiScreenRect& view) const {
    const CameraFraming& framing = *lens_;
    const CameraPlacement all = framing.Frame(rect, screen, view);
    if (settings_.wholeRing >= settings_.enemyRing)
        return all;
    const CameraPlacement whole =
        framing.Frame(RingsAround(borders_->Borders(), settings_.wholeRing), screen, view);
    // How much of the view the whole rectangle fills across and down: the camera may come as
    // near as makes it fill the less filled of the two, the picture growing about as the
    // distance shrinks.
    const Vec3 eye = framing.Eye(all);
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec3& corner :
         {Vec3(rect.minX, 0.0f, rect.minZ), Vec3(rect.maxX, 0.0f, rect.minZ),
          Vec3(rect.minX, 0.0f, rect.maxZ), Vec3(rect.maxX, 0.0f, rect.maxZ)}) {
        const Vec2 p = framing.Project(eye, corner, screen);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vec2 filled = (hi - lo) / view.Size();
    // If the fit at 40 fills 0.9 of the view across and 0.5 down, covering is 20. When the
    // wholeRing rings need 25 the camera stands at 25; when they need 15 it stops at 20.
    const float covering = all.distance * std::min(filled.x, filled.y);
    if (covering >= all.distance)
        return all;
    if (whole.distance >= covering)
        return whole.distance < all.distance ? whole : all;
    const Vec3 centre((rect.minX + rect.maxX) * 0.5f, 0.0f, (rect.minZ + rect.maxZ) * 0.5f);
    return framing.Centre(centre, covering, screen, view);
}

void CameraController::ToScreen(std::span<const Vec3> world, std::span<ScreenPoint> screen) const {
    const std::size_t n = std::min(world.size(), screen.size());
    // FrameField sets both even when framing is switched off, so points project from then on;
    // before that each gets a default ScreenPoint.
    if (!view_ || !lens_) {
        for (std::size_t i = 0; i < n; ++i)
            screen[i] = ScreenPoint{};
        return;
    }
    const CameraFraming& framing = *lens_;
    const Vec3 eye = cam_.Position();
    const Vec2 size = view_->ScreenSize();
    for (std::size_t i = 0; i < n; ++i)
        screen[i] = {framing.Project(eye, world[i], size), framing.InFront(eye, world[i])};
}

bool CameraController::ToScreen(const Vec3& world, Vec2& screen) const {
    ScreenPoint point;
    ToScreen(std::span<const Vec3>(&world, 1), std::span<ScreenPoint>(&point, 1));
    screen = point.at;
    return point.inFront;
}

}  // namespace rr
