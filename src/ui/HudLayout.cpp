#include "ui/HudLayout.h"

#include <algorithm>

namespace rr {

namespace {

// The gap between the gold panel and the level label under it.
constexpr float kStackGap = 4.0f;

}  // namespace

UiRect HudLayout::Gold() const {
    return UiRect::At(kUiTopLeft, Vec2(s_.margin), Vec2(s_.goldWidth, s_.goldHeight), kUiTopLeft);
}

UiRect HudLayout::Level() const {
    return UiRect::At(kUiTopLeft, Vec2(s_.margin, s_.margin + s_.goldHeight + kStackGap),
                      Vec2(s_.goldWidth, s_.levelHeight), kUiTopLeft);
}

UiRect HudLayout::Wave() const {
    return UiRect::At(kUiTopCentre, Vec2(0.0f, s_.margin),
                      Vec2(s_.waveWidth, s_.waveHeight + s_.killsHeight), kUiTopCentre);
}

UiRect HudLayout::Pause() const {
    return UiRect::At(kUiTopRight, Vec2(-s_.margin, s_.margin), Vec2(s_.pauseSize), kUiTopRight);
}

float HudLayout::TopBarBottom() const {
    const float left = s_.goldHeight + kStackGap + s_.levelHeight;
    const float centre = s_.waveHeight + s_.killsHeight;
    return s_.margin + std::max({left, centre, s_.pauseSize});
}

UiRect HudLayout::Banner() const {
    return UiRect::At(kUiTopCentre, Vec2(0.0f, TopBarBottom() + s_.bannerGap),
                      Vec2(s_.bannerWidth, s_.bannerHeight), kUiTopCentre);
}

UiRect HudLayout::SaveNotice() const {
    const float top = TopBarBottom() + s_.bannerGap + s_.bannerHeight + s_.saveNoticeGap;
    return UiRect::At(kUiTopCentre, Vec2(0.0f, top), Vec2(s_.saveNoticeWidth, s_.saveNoticeHeight),
                      kUiTopCentre);
}

UiRect HudLayout::Upgrade(int i) const {
    const float step = s_.upgradeWidth + s_.upgradeSpacing;
    const float x = (static_cast<float>(i) - 1.5f) * step;
    return UiRect::At(kUiBottomCentre, Vec2(x, -s_.margin), Vec2(s_.upgradeWidth, s_.upgradeHeight),
                      kUiBottomCentre);
}

UiRect HudLayout::DriveArea() const {
    UiRect r;
    r.anchorMin = Vec2(0.0f, s_.driveTop);
    r.anchorMax = Vec2(1.0f, 1.0f);
    return r;
}

UiRect HudLayout::DriveLabel(bool raised) const {
    const float lift = raised ? PointerLane() : 0.0f;
    const float bottom = -(s_.margin + s_.upgradeHeight + s_.upgradeSpacing + lift);
    return UiRect::At(kUiBottomCentre, Vec2(0.0f, bottom), Vec2(s_.driveWidth, s_.driveHeight),
                      kUiBottomCentre);
}

float HudLayout::PointerLane() const {
    const HudFeedbackSettings& f = s_.feedback;
    return f.pointerHeight + f.pointerBob - f.pointerReach + s_.upgradeSpacing;
}

UiRect HudLayout::ButtonPointer() const {
    const HudFeedbackSettings& f = s_.feedback;
    return UiRect::At(kUiTopCentre, Vec2(0.0f, f.pointerReach - f.pointerBob),
                      Vec2(f.pointerWidth, f.pointerHeight), kUiBottomCentre);
}

UiRect HudLayout::DrivePointer() const {
    const HudFeedbackSettings& f = s_.feedback;
    // Level with the label's top, it reaches down into the lane under the raised label, never
    // up into the field.
    return UiRect::At(kUiTopLeft, Vec2(-f.pointerBob, 0.0f), Vec2(f.pointerWidth, f.pointerHeight),
                      kUiTopRight);
}

UiRect HudLayout::Hint() const {
    const HudFeedbackSettings& f = s_.feedback;
    // The arrows towards zombies below the screen stand along the field's bottom edge, just
    // above the raised label, so the hint keeps an arrow's height above that edge.
    const float bottom = -(s_.margin + s_.upgradeHeight + s_.upgradeSpacing + PointerLane() +
                           s_.driveHeight + s_.arrowSize + f.lineGap);
    return UiRect::At(kUiBottomCentre, Vec2(0.0f, bottom), Vec2(f.hintWidth, f.hintHeight),
                      kUiBottomCentre);
}

std::vector<HudLayout::Slot> HudLayout::Panels() const {
    // The drive area ends at the safe area's bottom, so its label's bottom-anchored place is
    // the same in the safe area.
    std::vector<Slot> panels{{"gold", Gold()},
                             {"level", Level()},
                             {"wave", Wave()},
                             {"pause", Pause()},
                             {"banner", Banner()},
                             {"saveNotice", SaveNotice()},
                             {"driveLabel", DriveLabel()}};
    for (int i = 0; i < 4; ++i)
        panels.push_back({"upgrade" + std::to_string(i), Upgrade(i)});
    return panels;
}

}  // namespace rr
