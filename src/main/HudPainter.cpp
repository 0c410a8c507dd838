#include "main/HudPainter.h"

// Only built with the desktop backend, which the renderer and the window come from.
#if RAILRING_HAS_DESKTOP

#include <algorithm>

namespace rr {

void HudPainter::Paint() {
    const float scale = canvas_.CanvasScale();
    canvas_.VisitDrawItems([&](const UiDrawItem& item) {
        if (item.opacity <= 0.0f)
            return;
        Color color = item.color;
        color.a *= item.opacity;
        if (color.a <= 0.0f)
            return;
        const Vec2 size = item.rect.Size();
        if (item.kind == UiDrawItem::Kind::Fill) {
            // Small corners read as buttons and cards without hiding the layout's edges.
            overlay_.FillRect(item.rect.min, size, color,
                              std::min(12.0f * scale, 0.25f * std::min(size.x, size.y)));
            return;
        }
        OverlayTextStyle style;
        // Short, large labels (prices, counters) read better in the bold face.
        style.font = item.fontSize >= 30.0f * scale ? fonts_.bold : fonts_.regular;
        style.size = item.fontSize;
        style.color = color;
        style.v = VAlign::Middle;
        Vec2 anchor = item.rect.Center();
        switch (item.align) {
            case UiTextAlign::Left:
                style.h = HAlign::Left;
                anchor.x = item.rect.min.x;
                break;
            case UiTextAlign::Right:
                style.h = HAlign::Right;
                anchor.x = item.rect.max.x;
                break;
            case UiTextAlign::Center:
                style.h = HAlign::Center;
                break;
        }
        overlay_.Text(anchor, item.text, style);
    });
}

}  // namespace rr

#endif  // RAILRING_HAS_DESKTOP
