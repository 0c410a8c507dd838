#pragma once

#include <array>

#include "enemies/IEnemyController.h"
#include "platform/IUiCanvas.h"
#include "platform/IUiText.h"
#include "platform/IUpdateStreams.h"
#include "platform/Subscription.h"
#include "ui/IHudView.h"
#include "ui/IWorldToScreen.h"

namespace rr {

// Arrows at the edge of the field's part of the screen that point at zombies the player cannot
// see: the zombies off that part are counted in eight directions from its centre, and each
// direction that holds any shows one arrow on the edge, towards them.
class OffscreenEnemyArrows {
  public:
    static constexpr int kDirections = 8;

    // The template's elements: one panel per direction with its arrow text, hidden at first.
    struct Arrow {
        IUiObject* panel = nullptr;
        IUiText* text = nullptr;
    };
    std::array<Arrow, kDirections> arrows{};
    // The arrows' size on the screen, in reference pixels.
    float size = 44.0f;

    void Init(IUiCanvas& canvas, const IEnemyController& enemies, const IWorldToScreen& camera,
              const IHudView& view, IUpdateStreams& streams);
    // Counts the zombies off the field's view and places the arrows; called after the zombies
    // and the camera have moved.
    void Update();

    // The direction (0 right, then clockwise on the screen in eighths) from the view's centre
    // to a point of the screen.
    static int DirectionOf(const Vec2& from, const Vec2& to);

  private:
    IUiCanvas* canvas_ = nullptr;
    const IEnemyController* enemies_ = nullptr;
    const IWorldToScreen* camera_ = nullptr;
    const IHudView* view_ = nullptr;
    Subscription update_;
};

}  // namespace rr
