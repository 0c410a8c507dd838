/*
 * Turns rectangles and texts in screen pixels into quads of one list, which the renderer reads
 * through Quads() and then empties with Clear(). Both drawing calls multiply the colour's alpha by
 * the current opacity as they append, so a later SetOpacity leaves earlier quads as they were.
 */
#include "engine/render/Overlay2D.h"

#include <algorithm>

namespace rr {

void Overlay2D::FillRect(const Vec2& topLeft, const Vec2& size, const Color& color,
                         float cornerRadius) {
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    const Vec2 half = size * 0.5f;
    const Vec2 centre = topLeft + half;
    // For a 100 by 40 rectangle, a radius of 30 becomes 20, which makes the short sides half
    // circles.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    // One pixel of margin leaves room for the smoothed edge.
    const Vec2 extent = half + Vec2(1.0f);
    const Vec2 p0 = centre - extent;
    const Vec2 p1 = centre + extent;
    Color c = color;
    c.a *= opacity_;
    // The uv grows with the margin, so it stays a true pixel offset: 50 at the side of a rectangle
    // 100 wide, 51 at the quad's own edge.
    quads_.Add({p0.x, p0.y, 0.0f}, {p1.x, p0.y, 0.0f}, {p1.x, p1.y, 0.0f}, {p0.x, p1.y, 0.0f},
               -extent, extent, c,
               {half.x, half.y, radius, static_cast<float>(QuadFill::RoundedRect)});
}

void Overlay2D::Text(const Vec2& anchor, std::string_view text, const OverlayTextStyle& style) {
    Color c = style.color;
    c.a *= opacity_;
    const glm::vec4 params{0.0f, 0.0f, 0.0f, static_cast<float>(QuadFill::Text)};
    atlas_.Layout(style.font, text, style.size, style.h, style.v, [&](const GlyphQuad& g) {
        const Vec2 p0 = anchor + g.p0;
        const Vec2 p1 = anchor + g.p1;
        quads_.Add({p0.x, p0.y, 0.0f}, {p1.x, p0.y, 0.0f}, {p1.x, p1.y, 0.0f}, {p0.x, p1.y, 0.0f},
                   g.uv0, g.uv1, c, params);
    });
}

Vec2 Overlay2D::MeasureText(std::string_view text, int font, float size) const {
    return {atlas_.Measure(font, text, size),
            atlas_.LineHeight(font, size) * static_cast<float>(atlas_.LineCount(text))};
}

void Overlay2D::Clear() {
    quads_.Clear();
    opacity_ = 1.0f;
}

}  // namespace rr
