#pragma once

namespace rr {

// How far in from each edge of the screen the part that the player can see and reach begins,
// in screen pixels: a notch, rounded corners, a home bar or a desktop's task bar take the rest.
// Each front end finds its own (the display's usable bounds on a desktop, the page's safe-area
// insets in a browser) and hands them to the head-up display's canvas.
struct ScreenInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const ScreenInsets& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const ScreenInsets& o) const { return !(*this == o); }
};

}  // namespace rr
