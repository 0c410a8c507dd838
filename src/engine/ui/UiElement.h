#pragma once

#include <string>
#include <vector>

#include "platform/IUiObject.h"

namespace rr {

// What an element of the canvas is, so that layout, drawing and the pointer dispatcher can
// treat each kind without asking the type system.
enum class UiElementKind { Object, Text, Button, FadeGroup, PointerTrigger };

// The part every element kind shares: its place in the tree, its rectangle and its fill.
// The canvas owns every element; parent and child links are plain pointers.
class UiElement : public virtual IUiObject {
  public:
    UiElement(UiElementKind kind, std::string name, UiElement* parent, const UiRect& rect);
    UiElement(const UiElement&) = delete;
    UiElement& operator=(const UiElement&) = delete;

    const std::string& Name() const override { return name_; }
    IUiObject* Parent() const override { return parent_; }
    void SetActive(bool active) override { active_ = active; }
    bool ActiveSelf() const override { return active_; }
    bool ActiveInHierarchy() const override;
    const UiRect& Rect() const override { return rect_; }
    void SetRect(const UiRect& rect) override { rect_ = rect; }
    Vec2 Scale() const override { return scale_; }
    void SetScale(const Vec2& scale) override { scale_ = scale; }
    const Color& FillColor() const override { return fill_; }
    void SetFillColor(const Color& color) override { fill_ = color; }
    bool CatchesPointer() const override { return catches_; }
    void SetCatchesPointer(bool catches) override { catches_ = catches; }

    UiElementKind Kind() const { return kind_; }
    // Set by the pointer dispatcher while a press of this button or trigger lasts; the canvas
    // draws a held element darker and a little smaller, so a finger sees its press.
    bool Held() const { return held_; }
    void SetHeld(bool held) { held_ = held; }
    UiElement* ParentElement() const { return parent_; }
    const std::vector<UiElement*>& Children() const { return children_; }

  private:
    UiElementKind kind_;
    std::string name_;
    UiElement* parent_;
    std::vector<UiElement*> children_;
    UiRect rect_;
    Vec2 scale_{1.0f, 1.0f};
    Color fill_{0.0f, 0.0f, 0.0f, 0.0f};
    bool active_ = true;
    bool held_ = false;
    bool catches_;
};

// A plain element: a rectangle, a fill and children.
class UiObject final : public UiElement {
  public:
    UiObject(std::string name, UiElement* parent, const UiRect& rect)
        : UiElement(UiElementKind::Object, std::move(name), parent, rect) {}
};

}  // namespace rr
