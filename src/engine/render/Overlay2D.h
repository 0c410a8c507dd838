#pragma once

#include <string_view>

#include "engine/render/FontAtlas.h"
#include "engine/render/QuadVertex.h"
#include "engine/render/TextAlign.h"
#include "platform/Color.h"
#include "platform/Vec.h"

namespace rr {

// How an overlay text is drawn: which font of the atlas, its pixel height, colour and anchor.
struct OverlayTextStyle {
    int font = 0;
    float size = 24.0f;
    Color color;
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
};

// The head-up display's drawing surface: rectangles and texts in screen pixels (origin top
// left, y down), drawn over the 3D scene in the order given. The UI toolkit fills it every
// frame; the renderer draws it and then clears it. Buffers keep their capacity, so a frame
// like the last one allocates nothing.
class Overlay2D {
  public:
    explicit Overlay2D(const FontAtlas& atlas) : atlas_(atlas) {}

    // A rectangle; a corner radius above 0 rounds its corners (capped at half the shorter side).
    void FillRect(const Vec2& topLeft, const Vec2& size, const Color& color,
                  float cornerRadius = 0.0f);
    void Text(const Vec2& anchor, std::string_view text, const OverlayTextStyle& style);
    // Width of the widest line and height of all lines.
    Vec2 MeasureText(std::string_view text, int font, float size) const;

    // Multiplies the alpha of everything drawn after it, to fade a whole panel; 1 by default.
    void SetOpacity(float opacity) { opacity_ = opacity; }
    float Opacity() const { return opacity_; }

    const QuadList& Quads() const { return quads_; }
    // Forgets what was drawn and resets the opacity.
    void Clear();

  private:
    const FontAtlas& atlas_;
    QuadList quads_;
    float opacity_ = 1.0f;
};

}  // namespace rr
