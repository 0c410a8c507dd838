#pragma once

#include "platform/Vec.h"

namespace rr {

// Where a UI element sits inside its parent. Anchors are fractions of the parent's rectangle,
// (0, 0) its top-left and (1, 1) its bottom-right corner; the offsets move the element's
// top-left and bottom-right corners away from their anchor points, in reference pixels, y down.
// The pivot, a fraction of the element's own rectangle, is the point it scales about.
// Anchor and pivot points the layouts use by name.
inline const Vec2 kUiTopLeft(0.0f, 0.0f);
inline const Vec2 kUiTopCentre(0.5f, 0.0f);
inline const Vec2 kUiTopRight(1.0f, 0.0f);
inline const Vec2 kUiBottomLeft(0.0f, 1.0f);
inline const Vec2 kUiBottomCentre(0.5f, 1.0f);
inline const Vec2 kUiBottomRight(1.0f, 1.0f);

struct UiRect {
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{1.0f, 1.0f};
    Vec2 offsetMin{0.0f, 0.0f};
    Vec2 offsetMax{0.0f, 0.0f};
    Vec2 pivot{0.5f, 0.5f};

    // Fills the parent, inset by `inset` reference pixels on every side.
    static UiRect Stretch(float inset = 0.0f) {
        UiRect r;
        r.offsetMin = Vec2(inset, inset);
        r.offsetMax = Vec2(-inset, -inset);
        return r;
    }

    // A fixed-size element whose pivot lies `position` reference pixels from the anchor
    // point `anchor` of the parent.
    static UiRect At(const Vec2& anchor, const Vec2& position, const Vec2& size,
                     const Vec2& pivot = Vec2(0.5f, 0.5f)) {
        UiRect r;
        r.anchorMin = anchor;
        r.anchorMax = anchor;
        r.pivot = pivot;
        r.offsetMin = position - size * pivot;
        r.offsetMax = position + size * (Vec2(1.0f, 1.0f) - pivot);
        return r;
    }
};

// A rectangle on the screen in pixels, y down.
struct UiScreenRect {
    Vec2 min{0.0f, 0.0f};
    Vec2 max{0.0f, 0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const Vec2& p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
};

}  // namespace rr
