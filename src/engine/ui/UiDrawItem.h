#pragma once

#include <string_view>

#include "platform/Color.h"
#include "platform/IUiObject.h"
#include "platform/IUiText.h"
#include "platform/UiRect.h"

namespace rr {

// One thing the renderer draws for the head-up display: an element's filled rectangle or its
// text, in screen pixels (y down), in draw order.
struct UiDrawItem {
    enum class Kind { Fill, Text };
    Kind kind = Kind::Fill;
    const IUiObject* element = nullptr;
    UiScreenRect rect;
    // The fill colour or the text colour, before the opacity.
    Color color;
    // The product of the alphas of the fade groups around the element, its own included.
    float opacity = 1.0f;
    // Texts only: what to write, the line height in screen pixels and the alignment across.
    std::string_view text;
    float fontSize = 0.0f;
    UiTextAlign align = UiTextAlign::Center;
};

}  // namespace rr
