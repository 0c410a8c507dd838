#include "ui/FinishLevelPanel.h"

#include "ui/CanvasGroupHelper.h"

namespace rr {

void FinishLevelPanel::Init(ILevelManager& levelManager) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { Show(false); }));
    subscriptions_.Add(levelManager.OnLevelComplete().Subscribe([this] { Show(true); }));
    if (NextButton)
        subscriptions_.Add(
            NextButton->OnPress().Subscribe([&levelManager] { levelManager.NextLevel(); }));
    Show(false);
}

void FinishLevelPanel::Show(bool val) {
    // A running animation stops where it is; a new one starts again from its start values.
    sequince.Kill();
    if (val) {
        sequince = tweens_.CreateSequence();
        if (fadeCg) {
            IUiFadeGroup* fade = fadeCg;
            sequince.Join(tweens_.FloatFromTo([fade](float a) { fade->SetAlpha(a); }, 0.0f, 1.0f,
                                              kShowDuration, Ease::OutCirc));
        }
        if (bg) {
            IUiObject* background = bg;
            sequince.Join(
                tweens_.FloatFromTo([background](float s) { background->SetScale(Vec2(s)); }, 0.0f,
                                    1.0f, kShowDuration, Ease::OutCirc));
        }
    }
    if (cg)
        CanvasGroupHelper::Show(*cg, val);
}

}  // namespace rr
