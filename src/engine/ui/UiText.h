/*
 * A canvas element that holds a string with its colour, font size and alignment; the setters only
 * store, and nothing is measured or laid out here.
 */
#pragma once

#include <string>

#include "engine/ui/UiElement.h"
#include "platform/IUiText.h"

namespace rr {

class UiText final : public UiElement, public IUiText {
  public:
    UiText(std::string name, UiElement* parent, const UiRect& rect)
        : UiElement(UiElementKind::Text, std::move(name), parent, rect) {}

    const std::string& Text() const override { return text_; }
    // Copies by length, so the view needs no terminating zero and may end right after the call.
    void SetText(std::string_view text) override { text_.assign(text.data(), text.size()); }
    const Color& TextColor() const override { return color_; }
    void SetTextColor(const Color& color) override { color_ = color; }
    float FontSize() const override { return fontSize_; }
    void SetFontSize(float size) override { fontSize_ = size; }
    UiTextAlign Align() const override { return align_; }
    void SetAlign(UiTextAlign align) override { align_ = align; }

  private:
    std::string text_;
    Color color_;
    float fontSize_ = 32.0f;
    UiTextAlign align_ = UiTextAlign::Center;
};

}  // namespace rr
