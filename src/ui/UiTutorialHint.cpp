/*
 * Shows one message and fades it with a single tween, which Show and Hide both kill first, so that
 * an earlier fade cannot dim a newer message.
 */
#include "ui/UiTutorialHint.h"

#include <algorithm>

namespace rr {

UiTutorialHint::UiTutorialHint(ITweenService& tweens, IUiFadeGroup& group, IUiText& text,
                               float holdSeconds)
    : tweens_(tweens), group_(group), text_(text), holdSeconds_(holdSeconds) {
    group_.SetBlocksInput(false);
    Hide();
}

void UiTutorialHint::Show(const std::string& text) {
    tween_.Kill();
    text_.SetText(text);
    const float hold = holdSeconds_;
    IUiFadeGroup* group = &group_;
    // Fully shown for the hold, then a linear fade.
    tween_ = tweens_.FloatFromTo(
        [group, hold](float t) {
            // t runs in seconds: with a hold of 2, t = 2.15 gives 1 - 0.15 / 0.3 = 0.5, and during
            // the hold the clamp keeps it at 1.
            group->SetAlpha(std::clamp(1.0f - (t - hold) / kFadeSeconds, 0.0f, 1.0f));
        },
        0.0f, hold + kFadeSeconds, hold + kFadeSeconds, Ease::Linear);
}

void UiTutorialHint::Hide() {
    tween_.Kill();
    group_.SetAlpha(0.0f);
}

}  // namespace rr
