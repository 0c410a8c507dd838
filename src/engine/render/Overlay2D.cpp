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
    // Of an opaque rectangle, every pixel more than half a pixel inside its straight edges, or
    // more than the radius and half a pixel inside both edges at a corner, is wholly covered:
    // that inside is written without blending, and only where the edges and corners are
    // smoothed is blended. Blending is what a phone's GPU pays most for in the display.
    const Vec2 inner = half - Vec2(radius + 0.5f);
    const Vec2 outer = half - Vec2(0.5f);
    if (c.a >= 1.0f && inner.x >= kMinOpaqueHalf && inner.y >= kMinOpaqueHalf) {
        const auto piece = [&](const Vec2& a, const Vec2& b, const glm::vec4& fill) {
            const Vec2 s0 = centre + a;
            const Vec2 s1 = centre + b;
            quads_.Add({s0.x, s0.y, 0.0f}, {s1.x, s0.y, 0.0f}, {s1.x, s1.y, 0.0f},
                       {s0.x, s1.y, 0.0f}, a, b, c, fill);
        };
        const glm::vec4 opaque{0.0f, 0.0f, 0.0f, static_cast<float>(QuadFill::Opaque)};
        // The inside as three pieces that meet without overlapping: the middle the whole
        // height between the corners, and the two sides between the corners' heights.
        piece({-inner.x, -outer.y}, {inner.x, outer.y}, opaque);
        piece({-outer.x, -inner.y}, {-inner.x, inner.y}, opaque);
        piece({inner.x, -inner.y}, {outer.x, inner.y}, opaque);
        // The smoothed edge as four bands round it, and the four corners' squares.
        piece({-extent.x, -extent.y}, {extent.x, -outer.y}, params);
        piece({-extent.x, outer.y}, {extent.x, extent.y}, params);
        piece({-extent.x, -outer.y}, {-outer.x, outer.y}, params);
        piece({outer.x, -outer.y}, {extent.x, outer.y}, params);
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                const Vec2 a(sx * inner.x, sy * inner.y);
                const Vec2 b(sx * outer.x, sy * outer.y);
                piece(glm::min(a, b), glm::max(a, b), params);
            }
        }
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
