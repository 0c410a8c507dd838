#include "ui/UiSaveNotice.h"

#include <utility>

namespace rr {

UiSaveNotice::UiSaveNotice(IUiObject& panel, IUiText& text, std::string notice)
    : panel_(panel), text_(text), notice_(std::move(notice)) {
    text_.SetText(notice_);
    // It only tells; the controls under it keep their presses.
    panel_.SetCatchesPointer(false);
    Show(false);
}

void UiSaveNotice::Init(Observable<bool>& saving) {
    subscriptions_.Add(saving.Subscribe([this](const bool& landing) { Show(!landing); }));
}

void UiSaveNotice::Show(bool show) {
    panel_.SetActive(show);
    shown_.Set(show);
}

}  // namespace rr
