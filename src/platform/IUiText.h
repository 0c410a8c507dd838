#pragma once

#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/IUiObject.h"

namespace rr {

// How a text lies in its rectangle across; it is always centred from top to bottom.
enum class UiTextAlign { Left, Center, Right };

// A text label: a settable text and colour.
class IUiText : public virtual IUiObject {
  public:
    virtual const std::string& Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual const Color& TextColor() const = 0;
    virtual void SetTextColor(const Color& color) = 0;
    // Line height in reference pixels.
    virtual float FontSize() const = 0;
    virtual void SetFontSize(float size) = 0;
    virtual UiTextAlign Align() const = 0;
    virtual void SetAlign(UiTextAlign align) = 0;
};

}  // namespace rr
