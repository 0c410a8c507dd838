#pragma once

#include <string>

#include "platform/Event.h"
#include "platform/IUiObject.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"

namespace rr {

// The line that tells the player the game's progress is not being saved. It shows from a save
// that the store did not keep until one lands again, so a full disk or a browser that refuses
// its storage never passes unseen while the game plays on.
class UiSaveNotice {
  public:
    UiSaveNotice(IUiObject& panel, IUiText& text, std::string notice);
    UiSaveNotice(const UiSaveNotice&) = delete;
    UiSaveNotice& operator=(const UiSaveNotice&) = delete;

    // Follows whether the game's saves land.
    void Init(Observable<bool>& saving);

    // Whether the notice is up; front ends without a screen print it when it comes up.
    Observable<bool>& Shown() { return shown_; }
    // The text of the notice while it is up, else empty.
    std::string ShownText() const { return shown_.Value() ? notice_ : std::string(); }
    const std::string& Notice() const { return notice_; }
    const IUiObject& Panel() const { return panel_; }

  private:
    void Show(bool show);

    IUiObject& panel_;
    IUiText& text_;
    std::string notice_;
    Observable<bool> shown_{false};
    SubscriptionBag subscriptions_;
};

}  // namespace rr
