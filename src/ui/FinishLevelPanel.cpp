/*
 * Runs the level-complete panel from events. Init ties showing and hiding to the level manager,
 * while BindResults and BindRecords keep the texts and star colours current through their own
 * subscriptions. Show builds one tween sequence for the fade, the rise and, through AppendStars,
 * the stars; a later Show kills that sequence first. The star count is read from the bound records
 * when Show runs, so the finish has to be entered by then for its stars to pop in.
 */
#include "ui/FinishLevelPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "ui/CanvasGroupHelper.h"

namespace rr {

FinishLevelPanel::FinishLevelPanel(ITweenService& tweens)
    : tweens_(tweens), overshoot_([](float t) {
          // Past its size by a twentieth and back: a flourish rather than a plain grow.
          const float c = 1.7f;
          // u runs from -1 to 0, so the curve starts at 0 and ends at 1. It peaks near t = 0.58 at
          // about 1.10, which on a growth from 0.5 to 1 is a scale of about 1.05.
          const float u = t - 1.0f;
          return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
      }) {}

void FinishLevelPanel::Init(ILevelManager& levelManager) {
    subscriptions_.Add(levelManager.OnLevelStartLoad().Subscribe([this](bool) { Show(false); }));
    subscriptions_.Add(levelManager.OnLevelComplete().Subscribe([this] { Show(true); }));
    // Both are read here once, so they must be set before Init.
    if (nextButton && nextStartsLevel)
        subscriptions_.Add(
            nextButton->OnPress().Subscribe([&levelManager] { levelManager.NextLevel(); }));
    Show(false);
}

void FinishLevelPanel::BindResults(LevelResultCounter& counter, ILevelManager& levelManager,
                                   const NumberFormatter& numberFormatter) {
    auto refresh = [this, &counter, &numberFormatter] {
        if (killsValue)
            killsValue->SetText(std::to_string(counter.Kills()));
        if (goldValue)
            goldValue->SetText(
                fmt::format("+{}", numberFormatter.FormatNumber(counter.GoldEarned())));
        if (cellsValue)
            cellsValue->SetText(std::to_string(counter.CellsCaptured()));
    };
    // The last kill of a level may be counted after the panel was asked to show.
    subscriptions_.Add(counter.OnChange().Subscribe(refresh));
    refresh();
    subscriptions_.Add(levelManager.OnLevelComplete().Subscribe([this, &levelManager] {
        if (!roundText)
            return;
        // The level index is compared as counting from 0: of 10 levels, index 9 is the last. The
        // round counts from 0 too, so completing round 0 announces round 2; it is widened before
        // the addition so that the sum cannot overflow.
        const bool last = levelManager.zoneLevelCount() >= levelManager.levelCount() - 1;
        roundText->SetText(
            last ? roundNotice +
                       std::to_string(static_cast<std::int64_t>(levelManager.currentRound()) + 2)
                 : std::string());
    }));
}

void FinishLevelPanel::BindRecords(LevelRecordKeeper& records) {
    records_ = &records;
    subscriptions_.Add(
        records.OnFinish().Subscribe([this](const LevelFinish& finish) { ShowFinish(finish); }));
    // A finish already held at binding is shown at once, without waiting for the next event.
    if (records.Finish())
        ShowFinish(*records.Finish());
}

std::string FinishLevelPanel::FormatTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0)
        seconds = 0.0;
    // Tenths are rounded first, so that 59.96 s reads 1:00.0 rather than 0:60.0.
    const auto tenths = static_cast<long long>(std::llround(seconds * 10.0));
    // 257.3 s is 2573 tenths: 4 minutes, 17 seconds and 3 tenths. Minutes do not roll over into
    // hours, so an hour reads 60:00.0.
    return fmt::format("{}:{:02}.{}", tenths / 600, (tenths / 10) % 60, tenths % 10);
}

void FinishLevelPanel::ShowFinish(const LevelFinish& finish) {
    if (timeValue)
        timeValue->SetText(FormatTime(finish.seconds));
    if (bestValue)
        bestValue->SetText(FormatTime(finish.best));
    if (newBest)
        newBest->SetActive(finish.newBest);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i])
            stars[i]->SetTextColor(static_cast<std::int32_t>(i) < finish.stars ? starEarned
                                                                               : starMissed);
    }
}

// Adds to the sequence Show has just created, so it must run after that. Each earned star takes
// 0.16 s, so three stars lengthen the show by 0.48 s.
void FinishLevelPanel::AppendStars() {
    const std::int32_t earned = records_ && records_->Finish() ? records_->Finish()->stars : 0;
    // With reduced motion every star stands at once, earned or not.
    if (still_) {
        for (IUiText* star : stars) {
            if (star)
                star->SetScale(Vec2(1.0f));
        }
        return;
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        IUiText* star = stars[i];
        if (!star || static_cast<std::int32_t>(i) >= earned)
            continue;
        auto scale = [star](float s) { star->SetScale(Vec2(s)); };
        sequence.Append(
            tweens_.FloatFromTo(scale, 0.0f, kStarOvershoot, kStarGrowDuration, Ease::OutQuad));
        sequence.Append(
            tweens_.FloatFromTo(scale, kStarOvershoot, 1.0f, kStarSettleDuration, Ease::InOutSine));
    }
    // Set after the tweens are made, as making one sets its start value: an earned star waits
    // its turn unseen, a missed one stands dim from the start.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i])
            stars[i]->SetScale(Vec2(static_cast<std::int32_t>(i) < earned ? 0.0f : 1.0f));
    }
}

void FinishLevelPanel::Show(bool val) {
    // A running animation stops where it is; a new one starts again from its start values.
    sequence.Kill();
    if (val) {
        sequence = tweens_.CreateSequence();
        if (fadeCg) {
            IUiFadeGroup* fade = fadeCg;
            sequence.Join(tweens_.FloatFromTo([fade](float a) { fade->SetAlpha(a); }, 0.0f, 1.0f,
                                              kShowDuration, Ease::OutCirc));
        }
        // Taken once: PlaceRisen moves this rect, so a later reading could catch the panel part
        // way and shift its rest place for good.
        if (bg && !rest_)
            rest_ = bg->Rect();
        if (bg && still_) {
            bg->SetScale(Vec2(1.0f));
            PlaceRisen(0.0f);
        } else if (bg) {
            IUiObject* background = bg;
            sequence.Join(
                tweens_.FloatFromTo([background](float s) { background->SetScale(Vec2(s)); },
                                    kFlourishFromScale, 1.0f, kFlourishDuration, overshoot_));
            sequence.Join(tweens_.FloatFromTo([this](float rise) { PlaceRisen(rise); },
                                              kFlourishRise, 0.0f, kFlourishDuration,
                                              Ease::OutCirc));
        }
        AppendStars();
    }
    if (cg)
        CanvasGroupHelper::Show(*cg, val);
}

void FinishLevelPanel::SetStill(bool still) {
    still_ = still;
    // With no show running nothing is touched; the flag then acts on the next Show.
    if (still && sequence.IsActive()) {
        sequence.Kill(true);
        if (bg)
            bg->SetScale(Vec2(1.0f));
        PlaceRisen(0.0f);
        for (IUiText* star : stars) {
            if (star)
                star->SetScale(Vec2(1.0f));
        }
    }
}

void FinishLevelPanel::PlaceRisen(float rise) {
    if (!bg || !rest_)
        return;
    // Counted from the rest place, not the current one, so that successive calls do not add up.
    // Both edges move alike, which keeps the height.
    UiRect r = *rest_;
    r.offsetMin.y += rise;
    r.offsetMax.y += rise;
    bg->SetRect(r);
}

}  // namespace rr
