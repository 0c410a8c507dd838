/*
 * Links a new element into its parent's child list, and answers whether an element is active with
 * all its ancestors; one inactive ancestor is enough for false.
 */
#include "engine/ui/UiElement.h"

#include <utility>

namespace rr {

UiElement::UiElement(UiElementKind kind, std::string name, UiElement* parent, const UiRect& rect)
    : kind_(kind),
      name_(std::move(name)),
      parent_(parent),
      rect_(rect),
      catches_(kind == UiElementKind::Button || kind == UiElementKind::PointerTrigger) {
    if (parent_)
        parent_->children_.push_back(this);
}

bool UiElement::ActiveInHierarchy() const {
    for (const UiElement* e = this; e; e = e->parent_) {
        if (!e->active_)
            return false;
    }
    return true;
}

}  // namespace rr
