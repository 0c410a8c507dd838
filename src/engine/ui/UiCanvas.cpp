#include "engine/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiPointerTrigger.h"
#include "engine/ui/UiText.h"

namespace rr {

namespace {

// How a held button or trigger is drawn: every fill of its subtree this much darker, and a
// button's subtree this much smaller about its pivot. A trigger may be a large clear area
// with a small label in it, which is darkened but not moved.
constexpr float kHeldShade = 0.72f;
constexpr float kHeldScale = 0.95f;

}  // namespace

UiCanvas::UiCanvas(const Vec2& screenSize) {
    // The root comes first because the safe area hangs from it, and both must exist before
    // SetScreenSize, which writes the safe area's rectangle.
    root_ = Add(std::make_unique<UiObject>("Canvas", nullptr, UiRect{}));
    safeArea_ = Add(std::make_unique<UiObject>("SafeArea", root_, UiRect{}));
    SetScreenSize(screenSize);
}

void UiCanvas::SetScreenSize(const Vec2& screenSize) {
    screenSize_ = Vec2(std::max(screenSize.x, 1.0f), std::max(screenSize.y, 1.0f));
    PlaceSafeArea();
}

void UiCanvas::SetSafeInsets(const ScreenInsets& insets) {
    insets_ = ScreenInsets{std::max(insets.left, 0.0f), std::max(insets.top, 0.0f),
                           std::max(insets.right, 0.0f), std::max(insets.bottom, 0.0f)};
    PlaceSafeArea();
}

void UiCanvas::PlaceSafeArea() {
    // The reference canvas fits the safe part of the screen, so nothing the layout places
    // inside it is pushed off a small or notched screen.
    const Vec2 safe(std::max(screenSize_.x - insets_.left - insets_.right, 1.0f),
                    std::max(screenSize_.y - insets_.top - insets_.bottom, 1.0f));
    // A screen held sideways fits the reference turned the same way, so that a landscape
    // phone's short side holds as many reference pixels as a portrait phone's short side.
    const bool landscape = safe.x > safe.y;
    const float width = landscape ? kReferenceHeight : kReferenceWidth;
    const float height = landscape ? kReferenceWidth : kReferenceHeight;
    scale_ = std::min(safe.x / width, safe.y / height);
    UiRect r;
    r.offsetMin = Vec2(insets_.left, insets_.top) / scale_;
    r.offsetMax = -Vec2(insets_.right, insets_.bottom) / scale_;
    safeArea_->SetRect(r);
}

template <typename T>
T* UiCanvas::Add(std::unique_ptr<T> element) {
    // The raw pointer stays valid while the vector grows, since only the owning pointers move, not
    // the elements.
    T* raw = element.get();
    elements_.push_back(std::move(element));
    return raw;
}

UiElement* UiCanvas::ElementOf(const IUiObject* element) const {
    // The screen and the safe area are asked for many times a frame; they need no cast.
    if (element != nullptr) {
        if (element == static_cast<const IUiObject*>(root_))
            return root_;
        if (element == static_cast<const IUiObject*>(safeArea_))
            return safeArea_;
    }
    return const_cast<UiElement*>(dynamic_cast<const UiElement*>(element));
}

UiElement* UiCanvas::ParentFor(IUiObject* parent) const {
    // A null parent, or one that is not a UiElement, puts the new element directly under the root.
    UiElement* e = parent ? ElementOf(parent) : nullptr;
    return e ? e : root_;
}

IUiObject* UiCanvas::CreateObject(const std::string& name, IUiObject* parent, const UiRect& rect) {
    return Add(std::make_unique<UiObject>(name, ParentFor(parent), rect));
}

IUiText* UiCanvas::CreateText(const std::string& name, IUiObject* parent, const UiRect& rect) {
    return Add(std::make_unique<UiText>(name, ParentFor(parent), rect));
}

IUiButton* UiCanvas::CreateButton(const std::string& name, IUiObject* parent, const UiRect& rect) {
    return Add(std::make_unique<UiButton>(name, ParentFor(parent), rect));
}

IUiFadeGroup* UiCanvas::CreateFadeGroup(const std::string& name, IUiObject* parent,
                                        const UiRect& rect) {
    return Add(std::make_unique<UiFadeGroup>(name, ParentFor(parent), rect));
}

IUiPointerTrigger* UiCanvas::CreatePointerTrigger(const std::string& name, IUiObject* parent,
                                                  const UiRect& rect) {
    return Add(std::make_unique<UiPointerTrigger>(name, ParentFor(parent), rect));
}

UiScreenRect UiCanvas::Placed::Screen() const {
    // A negative scale swaps the corners, so they are sorted again.
    const Vec2 a = transform.Apply(min);
    const Vec2 b = transform.Apply(max);
    return {glm::min(a, b), glm::max(a, b)};
}

UiCanvas::Placed UiCanvas::RootPlaced() const {
    return {Vec2(0.0f), screenSize_, Transform{}};
}

UiCanvas::Placed UiCanvas::Place(const UiElement& element, const Placed& parent) const {
    const UiRect& r = element.Rect();
    const Vec2 size = parent.max - parent.min;
    Placed p;
    // Anchors are fractions of the parent's size and offsets are scaled units. In a parent from 0
    // to 1000, anchors of 0.5 with offsets of -100 and 100 at scale 2 give 300 to 700. These
    // bounds leave out element scales, which are held in the transform alone and so are not
    // applied twice.
    p.min = parent.min + r.anchorMin * size + r.offsetMin * scale_;
    p.max = parent.min + r.anchorMax * size + r.offsetMax * scale_;
    // The element's scale about its pivot applies to its whole subtree.
    const Vec2 pivot = p.min + r.pivot * (p.max - p.min);
    const bool shrinks = element.Held() && element.Kind() == UiElementKind::Button;
    const Vec2 s = shrinks ? element.Scale() * kHeldScale : element.Scale();
    p.transform.scale = parent.transform.scale * s;
    // Chosen so that the pivot stays put: with an unscaled parent, a pivot at 100 and a scale of
    // 0.5, the offset is 50, so 100 maps to 100 and 200 to 150.
    p.transform.offset = parent.transform.scale * (pivot - s * pivot) + parent.transform.offset;
    return p;
}

UiCanvas::Placed UiCanvas::PlaceFromRoot(const UiElement& element) const {
    const UiElement* parent = element.ParentElement();
    // The root's own rectangle and scale are not used; it covers the whole screen.
    if (!parent)
        return RootPlaced();
    return Place(element, PlaceFromRoot(*parent));
}

UiScreenRect UiCanvas::ScreenRect(const IUiObject& element) const {
    const UiElement* e = ElementOf(&element);
    if (!e)
        return {};
    // Activity is not checked on the way up, so a hidden element has a rectangle too.
    return PlaceFromRoot(*e).Screen();
}

void UiCanvas::VisitDrawItems(DrawFn draw, void* context) const {
    VisitDraw(*root_, RootPlaced(), 1.0f, false, draw, context);
}

void UiCanvas::VisitDraw(const UiElement& element, const Placed& placed, float opacity, bool held,
                         DrawFn draw, void* context) const {
    // Returning here hides the whole subtree, not just this element.
    if (!element.ActiveSelf())
        return;
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
    if (element.Kind() == UiElementKind::FadeGroup)
        opacity *= static_cast<const UiFadeGroup&>(element).Alpha();
    held = held || element.Held();

    // One item serves both the fill and the text; the fill is sent first so that the text lies on
    // top of it.
    UiDrawItem item;
    item.element = &element;
    item.rect = placed.Screen();
    item.opacity = opacity;
    if (element.FillColor().a > 0.0f) {
        item.kind = UiDrawItem::Kind::Fill;
        item.color = element.FillColor();
        if (held) {
            item.color.r *= kHeldShade;
            item.color.g *= kHeldShade;
            item.color.b *= kHeldShade;
        }
        draw(context, item);
    }
    if (element.Kind() == UiElementKind::Text) {
        const auto& text = static_cast<const UiText&>(element);
        if (!text.Text().empty()) {
            item.kind = UiDrawItem::Kind::Text;
            item.color = text.TextColor();
            item.text = text.Text();
            // The size follows the vertical scale, without its sign as a mirrored element still
            // needs a positive height: 20 at canvas scale 1.5 and element scale 0.5 gives 15.
            item.fontSize = text.FontSize() * scale_ * std::abs(placed.transform.scale.y);
            item.align = text.Align();
            draw(context, item);
        }
    }
    for (const UiElement* child : element.Children())
        VisitDraw(*child, Place(*child, placed), opacity, held, draw, context);
}

UiElement* UiCanvas::HitTest(const Vec2& screenPosition) const {
    return Hit(*root_, RootPlaced(), screenPosition);
}

UiElement* UiCanvas::Hit(UiElement& element, const Placed& placed, const Vec2& p) const {
    if (!element.ActiveSelf())
        return nullptr;
    // A group that does not block input takes its whole subtree out of the search, whatever its
    // alpha.
    if (element.Kind() == UiElementKind::FadeGroup &&
        !static_cast<const UiFadeGroup&>(element).BlocksInput())
        return nullptr;
    // Later children are drawn over earlier ones, and children over their parent.
    const auto& children = element.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (UiElement* hit = Hit(**it, Place(**it, placed), p))
            return hit;
    }
    // Tested after the children and only for the element itself, so a child reaching outside its
    // parent can still be hit. A held button is tested at its reduced size.
    if (element.CatchesPointer() && placed.Screen().Contains(p))
        return &element;
    return nullptr;
}

}  // namespace rr
