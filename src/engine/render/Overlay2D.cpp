#include "engine/render/Overlay2D.h"

#include <algorithm>

namespace rr {
namespace {

// Below this half size the inside of an opaque rectangle is not worth a quad of its own.
constexpr float kMinOpaqueHalf = 4.0f;

}  // namespace

void Overlay2D::FillRect(const Vec2& topLeft, const Vec2& size, const Color& color,
                         float cornerRadius) {
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    const Vec2 half = size * 0.5f;
    const Vec2 centre = topLeft + half;
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    // One pixel of margin leaves room for the smoothed edge.
    const Vec2 extent = half + Vec2(1.0f);
    const Vec2 p0 = centre - extent;
    const Vec2 p1 = centre + extent;
    Color c = color;
    c.a *= opacity_;
    const glm::vec4 params{half.x, half.y, radius, static_cast<float>(QuadFill::RoundedRect)};
    // Of an opaque rectangle, every pixel more than the radius and half a pixel inside its
    // edges is wholly covered: that inside is written without blending, and only the ring
    // round it, where the edges and corners are smoothed, is blended.
    const Vec2 inner = half - Vec2(radius + 0.5f);
    if (c.a >= 1.0f && inner.x >= kMinOpaqueHalf && inner.y >= kMinOpaqueHalf) {
        const Vec2 i0 = centre - inner;
        const Vec2 i1 = centre + inner;
        quads_.Add({i0.x, i0.y, 0.0f}, {i1.x, i0.y, 0.0f}, {i1.x, i1.y, 0.0f}, {i0.x, i1.y, 0.0f},
                   -inner, inner, c, {0.0f, 0.0f, 0.0f, static_cast<float>(QuadFill::Opaque)});
        // The ring as four strips that meet without overlapping: above, below, left, right.
        const auto strip = [&](const Vec2& a, const Vec2& b) {
            quads_.Add({a.x, a.y, 0.0f}, {b.x, a.y, 0.0f}, {b.x, b.y, 0.0f}, {a.x, b.y, 0.0f},
                       a - centre, b - centre, c, params);
        };
        strip(p0, {p1.x, i0.y});
        strip({p0.x, i1.y}, p1);
        strip({p0.x, i0.y}, {i0.x, i1.y});
        strip({i1.x, i0.y}, {p1.x, i1.y});
        return;
    }
    quads_.Add({p0.x, p0.y, 0.0f}, {p1.x, p0.y, 0.0f}, {p1.x, p1.y, 0.0f}, {p0.x, p1.y, 0.0f},
               -extent, extent, c, params);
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
