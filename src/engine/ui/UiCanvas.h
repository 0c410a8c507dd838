#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiElement.h"
#include "platform/IUiCanvas.h"
#include "platform/ScreenInsets.h"

namespace rr {

// The element tree of the head-up display, laid out for the current screen. The canvas is the
// reference resolution (turned sideways on a landscape safe area) scaled uniformly until it fits
// the screen's safe area, then widened or lengthened to fill it, so anchored elements reach the
// edges and offsets keep their proportions.
class UiCanvas final : public IUiCanvas {
  public:
    explicit UiCanvas(const Vec2& screenSize = Vec2(kReferenceWidth, kReferenceHeight));

    IUiObject* Root() override { return root_; }
    IUiObject* SafeArea() override { return safeArea_; }
    IUiObject* CreateObject(const std::string& name, IUiObject* parent,
                            const UiRect& rect = {}) override;
    IUiText* CreateText(const std::string& name, IUiObject* parent,
                        const UiRect& rect = {}) override;
    IUiButton* CreateButton(const std::string& name, IUiObject* parent,
                            const UiRect& rect = {}) override;
    IUiFadeGroup* CreateFadeGroup(const std::string& name, IUiObject* parent,
                                  const UiRect& rect = {}) override;
    IUiPointerTrigger* CreatePointerTrigger(const std::string& name, IUiObject* parent,
                                            const UiRect& rect = {}) override;
    UiScreenRect ScreenRect(const IUiObject& element) const override;
    float CanvasScale() const override { return scale_; }

    // The backend calls it whenever the window or the screen changes size.
    void SetScreenSize(const Vec2& screenSize);
    const Vec2& ScreenSize() const { return screenSize_; }
    // The front end calls it whenever the system's covered edges change; negative insets count
    // as none.
    void SetSafeInsets(const ScreenInsets& insets);
    const ScreenInsets& SafeInsets() const { return insets_; }

    // Calls draw for every item of every shown element, in draw order: an element before its
    // children, children in creation order. Elements under a fully transparent fade group
    // are still visited, with opacity 0. Allocates nothing.
    template <typename F>
    void VisitDrawItems(F&& draw) const {
        VisitDrawItems(&CallDraw<F>, &draw);
    }

    // The topmost shown element that catches a pointer at the screen position, or nullptr.
    UiElement* HitTest(const Vec2& screenPosition) const;

    // The element behind an interface pointer this canvas made, or nullptr for any other.
    UiElement* ElementOf(const IUiObject* element) const;

  private:
    // Maps a point of an element's layout space to the screen: screen = scale * p + offset.
    struct Transform {
        Vec2 scale{1.0f, 1.0f};
        Vec2 offset{0.0f, 0.0f};
        Vec2 Apply(const Vec2& p) const { return scale * p + offset; }
    };
    // An element's rectangle in its parent's layout space and the transform of its subtree.
    struct Placed {
        Vec2 min;
        Vec2 max;
        Transform transform;
        UiScreenRect Screen() const;
    };

    using DrawFn = void (*)(void*, const UiDrawItem&);
    template <typename F>
    static void CallDraw(void* f, const UiDrawItem& item) {
        (*static_cast<F*>(f))(item);
    }

    template <typename T>
    T* Add(std::unique_ptr<T> element);
    UiElement* ParentFor(IUiObject* parent) const;
    Placed Place(const UiElement& element, const Placed& parent) const;
    Placed PlaceFromRoot(const UiElement& element) const;
    Placed RootPlaced() const;
    void VisitDrawItems(DrawFn draw, void* context) const;
    // held: the element or one above it is held by a pointer.
    void VisitDraw(const UiElement& element, const Placed& placed, float opacity, bool held,
                   DrawFn draw, void* context) const;
    UiElement* Hit(UiElement& element, const Placed& placed, const Vec2& p) const;

    // Keeps the safe area's rectangle on the insets at the current scale.
    void PlaceSafeArea();

    Vec2 screenSize_;
    float scale_ = 1.0f;
    ScreenInsets insets_;
    std::vector<std::unique_ptr<UiElement>> elements_;
    UiElement* root_ = nullptr;
    UiElement* safeArea_ = nullptr;
};

}  // namespace rr
