#include "ui/FinishLevelPanel.h"

#include <fmt/format.h>

#include "ui/CanvasGroupHelper.h"

namespace rr {

void FinishLevelPanel::Init(ILevelManager& levelManager) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { Show(false); }));
    subscriptions_.Add(levelManager.OnLevelComplete().Subscribe([this] { Show(true); }));
    if (NextButton && nextStartsLevel)
        subscriptions_.Add(
            NextButton->OnPress().Subscribe([&levelManager] { levelManager.NextLevel(); }));
    Show(false);
}

void FinishLevelPanel::BindResults(LevelResultCounter& counter, ILevelManager& levelManager,
                                   const NumberFormater& numberFormater) {
    auto refresh = [this, &counter, &numberFormater] {
        if (killsValue)
            killsValue->SetText(std::to_string(counter.Kills()));
        if (goldValue)
            goldValue->SetText(
                fmt::format("+{}", numberFormater.FormatNumber(counter.GoldEarned())));
        if (cellsValue)
            cellsValue->SetText(std::to_string(counter.CellsCaptured()));
    };
    // The last kill of a level may be counted after the panel was asked to show.
    subscriptions_.Add(counter.OnChange().Subscribe(refresh));
    refresh();
    subscriptions_.Add(levelManager.OnLevelComplete().Subscribe([this, &levelManager] {
        if (!roundText)
            return;
        const bool last = levelManager.zoneLevelCount() >= levelManager.levelCount() - 1;
        roundText->SetText(
            last ? roundNotice +
                       std::to_string(static_cast<std::int64_t>(levelManager.currentRound()) + 2)
                 : std::string());
    }));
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
