/*
 * Plays the tutorial on the real head-up display by pressing controls at their centres on the
 * screen, and checks what each step blocks, points at and grants. The steps ask for add, merge and
 * drive in turn; a step grants 200 gold as it begins and ends when its control is pressed. The
 * fixture builds the display and then the tutorial, and a test calls Start with a stored value to
 * set it going. Results are read from the fake currency and progress, the log of presses, and the
 * canvas as drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/InputManager.h"
#include "engine/TweenService.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "support/FakeLevelManager.h"
#include "support/HudRig.h"
#include "support/UiFakes.h"
#include "support/WorldIndicatorFakes.h"
#include "tutorial/TutorialContainer.h"
#include "ui/HudTemplate.h"

namespace rr {
namespace {

using test::TutorProgress;
using test::UiFakeCurrency;
using test::UiFakeUpgrade;
using test::UiFakeWaveController;

// Add, Merge and Drive each have a step; Damage and Speed are only ever blocked.
enum class Control { Add, Merge, Drive, Damage, Speed };
const Control kAll[] = {Control::Add, Control::Merge, Control::Drive, Control::Damage,
                        Control::Speed};

// The real head-up display over fake upgrades, pressed through the pointer dispatcher as a
// finger would; the tutorial is built after the display, as at start-up.
struct TutorialFixture : ::testing::Test, test::HudRig {
    TutorProgress progress;
    // A pointer, because the tutorial can be built only after BindHud has run, not together with
    // the other members.
    std::unique_ptr<TutorialContainer> tutorial;

    void SetUp() override {
        BindHud();
        tutorial = std::make_unique<TutorialContainer>(ui, progress, currency);
        levels.loaded.Raise();
    }

    // The load of the stored "Tutor" value, then the tutorial's start.
    void Start(std::int32_t storedTutor) {
        // The stored value has to be loaded before Execute, which starts the steps for 0 and
        // leaves them alone for 1 or 2.
        progress.LoadTutor(storedTutor);
        tutorial->Execute();
    }

    ITutorialAffected& Of(Control c) {
        switch (c) {
            case Control::Add:
                return *ui.upgradeAddButtonTutor;
            case Control::Merge:
                return *ui.mergeButtonTutor;
            case Control::Drive:
                return *ui.trainControlPanel;
            case Control::Damage:
                return *ui.upgradeDamageButtonTutor;
            case Control::Speed:
                return *ui.upgradeSpeedButtonTutor;
        }
        // Reached only by a value outside the enum; it gives every path a return.
        return *ui.trainControlPanel;
    }
    bool PointerShown(Control c) {
        switch (c) {
            case Control::Add:
                return ui.addButton->tutorialVisual->ActiveSelf();
            case Control::Merge:
                return ui.mergeButton->tutorialVisual->ActiveSelf();
            case Control::Drive:
                // The drive control is marked by a label where the buttons have a pointer.
                return ui.trainControlPanel->tutorialLabel->ActiveSelf();
            case Control::Damage:
                return ui.damageButton->tutorialVisual->ActiveSelf();
            case Control::Speed:
                return ui.speedButton->tutorialVisual->ActiveSelf();
        }
        return false;
    }
    // Drive has no upgrade button and would fall through to the speed button, so callers must deal
    // with it first.
    UiMonoUpgradeButton& ButtonOf(Control c) {
        switch (c) {
            case Control::Add:
                return *ui.addButton;
            case Control::Merge:
                return *ui.mergeButton;
            case Control::Damage:
                return *ui.damageButton;
            default:
                return *ui.speedButton;
        }
    }
    const IUiObject& Target(Control c) {
        switch (c) {
            case Control::Add:
                return *ui.addButton->button;
            case Control::Merge:
                return *ui.mergeButton->button;
            case Control::Drive:
                return *ui.trainControlPanel->trigger;
            case Control::Damage:
                return *ui.damageButton->button;
            case Control::Speed:
                return *ui.speedButton->button;
        }
        return *ui.trainControlPanel->trigger;
    }
    // A tap; for the drive control, what the tap did while the finger was down.
    std::string Tap(Control c) {
        const Vec2 at = canvas.ScreenRect(Target(c)).Center();
        // Emptied first, so that an empty result means this tap reached nothing.
        log.clear();
        events.PointerDown(at);
        // Driving lasts only while the finger is down, so it has to be read between the two
        // events.
        const bool drove = input.IsPressed();
        events.PointerUp(at);
        if (c == Control::Drive) {
            return drove ? "drive" : "";
        }
        return log.empty() ? "" : log.back();
    }
};

TEST_F(TutorialFixture, EachStepSinglesOutOneControlAndBlocksTheOthers) {
    struct StepCase {
        Control listened;
        std::vector<Control> blocked;
        const char* pressed;
    };
    const StepCase steps[] = {
        {Control::Add, {Control::Merge, Control::Drive, Control::Damage, Control::Speed}, "add"},
        {Control::Merge, {Control::Add, Control::Drive, Control::Damage, Control::Speed}, "merge"},
        {Control::Drive, {}, "drive"},
    };
    // The first purchase fails: the step completes on the press all the same.
    add.purchase.Set(false);
    Start(0);

    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const StepCase& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(tutorial->Controller().Step(), static_cast<std::int32_t>(i));
        // The gold comes when a step begins, not when it ends: 200 is there before the first
        // press, then 400 and 600.
        EXPECT_EQ(currency.gold, 200 * static_cast<std::int32_t>(i + 1));
        for (Control c : kAll) {
            const bool blocked =
                std::find(s.blocked.begin(), s.blocked.end(), c) != s.blocked.end();
            EXPECT_EQ(Of(c).IgnoreClick(), blocked) << static_cast<int>(c);
            EXPECT_EQ(PointerShown(c), c == s.listened) << static_cast<int>(c);
        }
        // The blocked controls are tapped first, since the tap on the listened one moves the
        // tutorial to its next step.
        for (Control c : s.blocked) {
            EXPECT_EQ(Tap(c), "") << "blocked control " << static_cast<int>(c);
        }
        EXPECT_EQ(tutorial->Controller().Step(), static_cast<std::int32_t>(i))
            << "no blocked press moves the tutorial on";
        EXPECT_EQ(Tap(s.listened), s.pressed);
    }

    EXPECT_TRUE(tutorial->Controller().Completed());
    EXPECT_EQ(currency.gold, 600);
    // A 1 is recorded for each of the three steps, and a stored 1 keeps the tutorial from starting
    // again.
    EXPECT_EQ(progress.tutor, (std::vector<std::int32_t>{1, 1, 1}));
    for (Control c : kAll) {
        EXPECT_FALSE(Of(c).IgnoreClick());
        EXPECT_FALSE(PointerShown(c));
    }
    EXPECT_EQ(Tap(Control::Add), "add");
    EXPECT_EQ(currency.gold, 600) << "a press after the end grants nothing";
}

TEST_F(TutorialFixture, BlockedControlsLookDimmedAndAPressOnOneSaysWhatToPressInstead) {
    const auto dimmed = [this](Control c) {
        const IUiObject* layer =
            c == Control::Drive ? ui.trainControlPanel->blockedLabel : ButtonOf(c).blockedLabel;
        // Asks for the whole chain of parents, because an active layer under a hidden parent is
        // not seen.
        return layer->ActiveInHierarchy();
    };
    UiTutorialHint& hint = *ui.tutorialHint;
    EXPECT_FALSE(ui.tutorialGoal->ActiveSelf());
    Start(0);
    EXPECT_TRUE(ui.tutorialGoal->ActiveSelf()) << "the goal is stated from the start";
    for (Control c : kAll)
        EXPECT_EQ(dimmed(c), c != Control::Add) << static_cast<int>(c);
    EXPECT_FLOAT_EQ(hint.Group().Alpha(), 0.0f);

    EXPECT_EQ(Tap(Control::Speed), "");
    EXPECT_EQ(hint.Text().Text(), "Tap ADD first");
    EXPECT_FLOAT_EQ(hint.Group().Alpha(), 1.0f);
    // Long enough for the hint to be shown and to fade out.
    tweens.Update(5.0f);
    EXPECT_FLOAT_EQ(hint.Group().Alpha(), 0.0f) << "it fades after a moment";
    // Tapped after the fade, so the full alpha comes from this press and not from the one on
    // speed.
    EXPECT_EQ(Tap(Control::Drive), "");
    EXPECT_FLOAT_EQ(hint.Group().Alpha(), 1.0f) << "the drive control says so too";

    EXPECT_EQ(Tap(Control::Add), "add");
    // The step is now merge, so the control that was just asked for is blocked in its turn.
    EXPECT_EQ(Tap(Control::Add), "");
    EXPECT_EQ(hint.Text().Text(), "Tap MERGE first");
    EXPECT_EQ(Tap(Control::Merge), "merge");
    for (Control c : kAll)
        EXPECT_FALSE(dimmed(c)) << "nothing is blocked in the last step";
    EXPECT_EQ(Tap(Control::Drive), "drive");
    EXPECT_FALSE(ui.tutorialGoal->ActiveSelf()) << "the goal goes with the tutorial";
    // No tween time has passed since the MERGE hint came up, so it was hidden at once and did not
    // fade.
    EXPECT_FLOAT_EQ(hint.Group().Alpha(), 0.0f);
}

// What a control looks like as drawn: the colour its fills make at its centre over a black
// field, and the colours of its shown texts.
struct Look {
    Color fill{0.0f, 0.0f, 0.0f};
    std::vector<Color> texts;
};

// The channels may differ slightly and still count as grey. White passes too, so the text check
// also needs a limit on brightness.
bool Grey(const Color& c) {
    return std::abs(c.r - c.g) < 0.03f && std::abs(c.g - c.b) < 0.03f;
}

// A blocked control is drawn in flat greys, its texts dimmed below white, so that it reads as
// switched off; the one the tutorial singles out keeps its colours, and so does every control
// once its block is lifted.
TEST_F(TutorialFixture, BlockedControlsAreDrawnGreyWithDimmedTexts) {
    const auto lookOf = [this](Control c) {
        const IUiObject* root = c == Control::Drive ? hud.DriveLabel() : ButtonOf(c).node;
        const Vec2 centre = canvas.ScreenRect(*root).Center();
        Look look;
        canvas.VisitDrawItems([&](const UiDrawItem& item) {
            bool within = false;
            // An item belongs to the control if the control's root is the item's element or one of
            // its parents.
            for (const IUiObject* e = item.element; e != nullptr && !within; e = e->Parent())
                within = e == root;
            const float a = item.color.a * item.opacity;
            if (!within || a <= 0.0f)
                return;
            if (item.kind == UiDrawItem::Kind::Text) {
                // The text's own colour is kept without its opacity, so dimming has to show in the
                // colour itself.
                look.texts.push_back(item.color);
            } else if (item.rect.Contains(centre)) {
                // Lays each fill over the ones before it, which relies on items being visited from
                // back to front. White at half opacity over black gives 0.5, and black at half
                // opacity over that gives 0.25.
                Color& f = look.fill;
                f = Color(f.r + (item.color.r - f.r) * a, f.g + (item.color.g - f.g) * a,
                          f.b + (item.color.b - f.b) * a);
            }
        });
        return look;
    };
    const auto expectOff = [&](Control c, bool off) {
        const Look look = lookOf(c);
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(Grey(look.fill), off);
        // Without any text the loop below would pass having checked nothing.
        ASSERT_FALSE(look.texts.empty());
        for (const Color& t : look.texts) {
            const bool dimmed = Grey(t) && t.r < 0.9f;
            EXPECT_EQ(dimmed, off) << t.r << " " << t.g << " " << t.b;
        }
    };
    Start(0);
    for (Control c : kAll)
        expectOff(c, c != Control::Add);
    EXPECT_EQ(Tap(Control::Add), "add");
    // The grey moves with the step: add loses its colours and merge gets them back.
    for (Control c : kAll)
        expectOff(c, c != Control::Merge);
    EXPECT_EQ(Tap(Control::Merge), "merge");
    for (Control c : kAll)
        expectOff(c, false);
}

TEST_F(TutorialFixture, ThePointerMovesTowardsItsControl) {
    Start(0);
    UiTutorialPointer& pointer = *ui.addButton->pointer;
    ASSERT_TRUE(pointer.Element().ActiveSelf());
    const UiScreenRect button = canvas.ScreenRect(*ui.addButton->button);
    std::vector<float> bottoms;
    // One second in sixty steps, each position noted before time moves on, so the resting place is
    // the first sample.
    for (int frame = 0; frame < 60; ++frame) {
        bottoms.push_back(canvas.ScreenRect(pointer.Element()).max.y);
        tweens.Update(1.0f / 60.0f);
    }
    // Screen y grows downwards, so the highest value is the pointer's lowest place on the screen.
    const auto [lowest, highest] = std::minmax_element(bottoms.begin(), bottoms.end());
    EXPECT_GT(*highest - *lowest, 10.0f) << "it moves";
    EXPECT_GT(*highest, button.min.y) << "down onto the button it points at";
    EXPECT_NEAR(canvas.ScreenRect(pointer.Element()).Center().x, button.Center().x, 1.0f);
    EXPECT_TRUE(std::any_of(bottoms.begin(), bottoms.end(), [&](float y) {
        return y <= button.min.y;
    })) << "and back up above it";

    EXPECT_EQ(Tap(Control::Add), "add");
    // Where the pointer was when its step ended; a movement still running would carry it away from
    // here in the next 0.3 s.
    const float left = canvas.ScreenRect(pointer.Element()).max.y;
    tweens.Update(0.3f);
    EXPECT_FALSE(pointer.Element().ActiveSelf());
    EXPECT_EQ(canvas.ScreenRect(pointer.Element()).max.y, left) << "a hidden pointer stands still";
}

TEST_F(TutorialFixture, AStoredTutorValueSuppressesTheTutorial) {
    // One fixture serves both values, so the first must leave no gold, block or step behind for
    // the second.
    for (std::int32_t stored : {1, 2}) {
        SCOPED_TRACE(stored);
        Start(stored);
        EXPECT_EQ(currency.gold, 0);
        EXPECT_TRUE(progress.tutor.empty());
        for (Control c : kAll) {
            EXPECT_FALSE(Of(c).IgnoreClick());
            EXPECT_FALSE(PointerShown(c));
        }
        EXPECT_EQ(Tap(Control::Add), "add");
        // The press on add worked as usual but moved no step, since none was started.
        EXPECT_EQ(tutorial->Controller().Step(), 0);
    }
}

TEST_F(TutorialFixture, PressesBeforeItsStepCountForNothing) {
    // Before the start nothing is blocked, so both presses do their normal work.
    EXPECT_EQ(Tap(Control::Add), "add");
    EXPECT_EQ(Tap(Control::Drive), "drive");
    Start(0);
    EXPECT_EQ(tutorial->Controller().Step(), 0);
    // Only the first step's grant; the earlier press on add did not complete that step.
    EXPECT_EQ(currency.gold, 200);
    EXPECT_TRUE(PointerShown(Control::Add));
}

TEST(TutorialController, WithoutStepsNothingStarts) {
    TutorProgress progress;
    UiFakeCurrency currency;
    // With an empty list of steps there is nothing to begin, even though the stored value would
    // allow it.
    TutorialController controller(progress, currency, {});
    progress.LoadTutor(0);
    controller.Activate();
    EXPECT_EQ(currency.gold, 0);
    EXPECT_TRUE(progress.tutor.empty());
    // Never started is not the same as finished.
    EXPECT_FALSE(controller.Completed());
}

}  // namespace
}  // namespace rr
