#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/ui/UiElement.h"
#include "platform/IUiPointerTrigger.h"

namespace rr {

class UiPointerTrigger final : public UiElement, public IUiPointerTrigger {
  public:
    UiPointerTrigger(std::string name, UiElement* parent, const UiRect& rect)
        : UiElement(UiElementKind::PointerTrigger, std::move(name), parent, rect) {}

    void AddEntry(UiPointerEvent kind, std::function<void()> callback) override {
        entries_.push_back({kind, std::move(callback)});
    }

    // Calls the entries of that kind; entries added meanwhile wait for the next event. The
    // entries sit in a deque so that one added by a running callback does not move it.
    void Fire(UiPointerEvent kind) {
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].kind == kind && entries_[i].callback)
                entries_[i].callback();
        }
    }

  private:
    struct Entry {
        UiPointerEvent kind;
        std::function<void()> callback;
    };
    std::deque<Entry> entries_;
};

}  // namespace rr
