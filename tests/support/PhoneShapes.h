#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/ScreenInsets.h"
#include "platform/Vec.h"

namespace rr::test {

// A screen the display is laid out on, in CSS pixels at a pixel ratio of 1, with the edges a
// notch, a home bar or rounded sides cover.
struct PhoneShape {
    Vec2 size;
    ScreenInsets insets;
    // The smallest touch target the shape must give, in CSS pixels: 48, and 44 on the smallest
    // phone, where the display has the least room.
    float target = 48.0f;

    bool Landscape() const { return size.x > size.y; }
    std::string Name() const {
        return fmt::format("{}x{} insets l{} t{} r{} b{}", size.x, size.y, insets.left, insets.top,
                           insets.right, insets.bottom);
    }
};

// The shapes most phones sold today have, a small old phone, a phone held sideways and a
// tablet, each without and with its safe area: a notch or camera cut-out at the top and a home
// bar at the bottom in portrait; the cut-out at one side, rounded corners at the other and the
// home bar in landscape.
inline std::vector<PhoneShape> PhoneShapes() {
    const ScreenInsets portrait{0.0f, 47.0f, 0.0f, 34.0f};
    const ScreenInsets landscape{47.0f, 0.0f, 47.0f, 21.0f};
    const ScreenInsets tablet{0.0f, 24.0f, 0.0f, 20.0f};
    std::vector<PhoneShape> shapes;
    auto both = [&](Vec2 size, const ScreenInsets& insets, float target) {
        shapes.push_back({size, {}, target});
        shapes.push_back({size, insets, target});
    };
    both(Vec2(360.0f, 640.0f), ScreenInsets{0.0f, 24.0f, 0.0f, 0.0f}, 44.0f);
    both(Vec2(360.0f, 800.0f), portrait, 48.0f);
    both(Vec2(390.0f, 844.0f), portrait, 48.0f);
    both(Vec2(412.0f, 915.0f), portrait, 48.0f);
    both(Vec2(844.0f, 390.0f), landscape, 48.0f);
    both(Vec2(820.0f, 1180.0f), tablet, 48.0f);
    return shapes;
}

}  // namespace rr::test
