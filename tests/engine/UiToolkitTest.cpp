/*
 * Checks the UI toolkit by building small canvases and comparing what they answer. The layout
 * tests turn anchors, offsets, insets and scales into screen rectangles. The dispatch tests send
 * pointer downs and ups to an event system tied to a canvas and read the presses from a record
 * that callbacks fill; one of them goes through the frame loop's queue instead of calling the
 * event system directly. The last test walks the draw items. No canvas is shared between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameClock.h"
#include "engine/TweenService.h"
#include "engine/UpdateStreams.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"

namespace rr {
namespace {

constexpr Vec2 kSize(100.0f, 100.0f);

// Anchor and pivot are both (0, 0), so x and y place the element's top left corner from its
// parent's, in reference pixels that the canvas scale multiplies. At scale 2, Box(10, 20) covers
// (20, 40) to (220, 240).
UiRect Box(float x, float y, const Vec2& size = kSize) {
    return UiRect::At(Vec2(0.0f), Vec2(x, y), size, Vec2(0.0f));
}

void ExpectRect(const UiScreenRect& r, Vec2 min, Vec2 max) {
    EXPECT_FLOAT_EQ(r.min.x, min.x);
    EXPECT_FLOAT_EQ(r.min.y, min.y);
    EXPECT_FLOAT_EQ(r.max.x, max.x);
    EXPECT_FLOAT_EQ(r.max.y, max.y);
}

TEST(UiLayout, OffsetsScaleWithTheCanvasAndAnchorsFollowTheScreen) {
    // A tall phone: the reference width fits at scale 2, the extra height widens the canvas.
    UiCanvas canvas(Vec2(1080.0f, 2340.0f));
    EXPECT_FLOAT_EQ(canvas.CanvasScale(), 2.0f);

    auto* topLeft = canvas.CreateObject("topLeft", nullptr, Box(10.0f, 20.0f));
    ExpectRect(canvas.ScreenRect(*topLeft), {20.0f, 40.0f}, {220.0f, 240.0f});

    // The anchor is the middle of the bottom edge, (540, 2340), and the pivot is the element's own
    // bottom middle. The offset of -10 lifts it 20 pixels to 2320, and the size doubles to 400 by
    // 192, which gives 340 to 740 across and 2128 to 2320 down.
    auto* bottom = canvas.CreateObject(
        "bottom", nullptr,
        UiRect::At(Vec2(0.5f, 1.0f), Vec2(0.0f, -10.0f), Vec2(200.0f, 96.0f), Vec2(0.5f, 1.0f)));
    ExpectRect(canvas.ScreenRect(*bottom), {340.0f, 2128.0f}, {740.0f, 2320.0f});

    // A stretched child fills its parent, inset in reference pixels.
    auto* inner = canvas.CreateObject("inner", bottom, UiRect::Stretch(5.0f));
    ExpectRect(canvas.ScreenRect(*inner), {350.0f, 2138.0f}, {730.0f, 2310.0f});

    canvas.SetScreenSize(Vec2(540.0f, 960.0f));
    ExpectRect(canvas.ScreenRect(*topLeft), {10.0f, 20.0f}, {110.0f, 120.0f});
}

TEST(UiLayout, TheSafeAreaKeepsClearOfTheInsetsAndTheReferenceFitsInIt) {
    UiCanvas canvas(Vec2(1080.0f, 1920.0f));
    auto* full = canvas.CreateObject("cover", nullptr);
    auto* top = canvas.CreateObject("top", canvas.SafeArea(), Box(0.0f, 0.0f));
    ExpectRect(canvas.ScreenRect(*canvas.SafeArea()), {0.0f, 0.0f}, {1080.0f, 1920.0f});
    ExpectRect(canvas.ScreenRect(*top), {0.0f, 0.0f}, {200.0f, 200.0f});

    // A notch and a home bar: 960 reference pixels must fit into 1920 - 120 - 72 = 1728.
    canvas.SetSafeInsets(ScreenInsets{10.0f, 120.0f, 10.0f, 72.0f});
    // The height decides: 1728 / 960 is 1.8, while the width would allow (1080 - 20) / 540, about
    // 1.96. Both sides fit at the smaller ratio.
    const float scale = 1728.0f / 960.0f;
    EXPECT_FLOAT_EQ(canvas.CanvasScale(), scale);
    ExpectRect(canvas.ScreenRect(*canvas.SafeArea()), {10.0f, 120.0f}, {1070.0f, 1848.0f});
    ExpectRect(canvas.ScreenRect(*top), {10.0f, 120.0f},
               {10.0f + 100.0f * scale, 120.0f + 100.0f * scale});
    // A full-screen cover under the root still reaches the screen's edges.
    ExpectRect(canvas.ScreenRect(*full), {0.0f, 0.0f}, {1080.0f, 1920.0f});

    // The insets follow a new screen size, and insets below zero are none.
    canvas.SetScreenSize(Vec2(540.0f, 960.0f));
    // Insets are screen pixels and are not scaled: 540 - 10 gives 530 and 960 - 72 gives 888.
    ExpectRect(canvas.ScreenRect(*canvas.SafeArea()), {10.0f, 120.0f}, {530.0f, 888.0f});
    canvas.SetSafeInsets(ScreenInsets{-5.0f, -5.0f, 0.0f, 0.0f});
    ExpectRect(canvas.ScreenRect(*canvas.SafeArea()), {0.0f, 0.0f}, {540.0f, 960.0f});
    EXPECT_FLOAT_EQ(canvas.CanvasScale(), 1.0f);
}

TEST(UiLayout, ScaleShrinksTheSubtreeAboutThePivot) {
    UiCanvas canvas;
    // With no pivot given the panel is placed by its centre, so it covers 100 to 300 at full scale
    // and 150 to 250 at half scale.
    auto* panel = canvas.CreateObject(
        "panel", nullptr, UiRect::At(Vec2(0.0f), Vec2(200.0f, 200.0f), Vec2(200.0f, 200.0f)));
    auto* child = canvas.CreateObject("child", panel, Box(0.0f, 0.0f));
    panel->SetScale(Vec2(0.5f));
    ExpectRect(canvas.ScreenRect(*panel), {150.0f, 150.0f}, {250.0f, 250.0f});
    ExpectRect(canvas.ScreenRect(*child), {150.0f, 150.0f}, {200.0f, 200.0f});
    // At scale zero the panel collapses to its pivot point, (200, 200). Even that point must not
    // count as inside, or an element shrunk to nothing could still be hit there.
    panel->SetScale(Vec2(0.0f));
    EXPECT_FALSE(canvas.ScreenRect(*panel).Contains(Vec2(200.0f, 200.0f)));
}

// Two overlapping buttons at (0..100) and (50..150) across, both 100 tall; the second lies on
// top. A fade group wraps the second.
struct DispatchRig {
    // Members are initialised in the order they are declared, so the canvas must come before the
    // event system and the elements made from it, and the group before the button it wraps.
    UiCanvas canvas;
    UiEventSystem events{canvas};
    IUiButton* below = canvas.CreateButton("below", nullptr, Box(0.0f, 0.0f));
    // The group itself does not catch the pointer: with the button in it hidden, a tap at (75, 50)
    // goes on to the lower button.
    IUiFadeGroup* group = canvas.CreateFadeGroup("group", nullptr);
    IUiButton* above = canvas.CreateButton("above", group, Box(50.0f, 0.0f));
    std::vector<std::string> presses;

    // The callbacks capture this, so a rig must stay where it was built; a copy's callbacks would
    // still write to the old object.
    DispatchRig() {
        below->OnPress().Subscribe([this] { presses.push_back("below"); });
        above->OnPress().Subscribe([this] { presses.push_back("above"); });
    }

    std::string Tap(const Vec2& p) {
        presses.clear();
        events.PointerDown(p);
        events.PointerUp(p);
        return presses.empty() ? "" : presses.front();
    }
};

TEST(UiDispatch, ATapReachesTheElementAPlayerWouldTouch) {
    // One row of the table: arrange changes a fresh rig, at is where the tap lands, and pressed is
    // the name expected back, empty for no press. The point (75, 50) lies where the buttons
    // overlap, so a row using it shows whether the upper one takes the tap, lets it through or
    // swallows it.
    struct Case {
        const char* what;
        std::function<void(DispatchRig&)> arrange;
        Vec2 at;
        const char* pressed;
    };
    const Case cases[] = {
        {"the topmost of two overlapping buttons", [](auto&) {}, {75.0f, 50.0f}, "above"},
        {"the lower one where it is uncovered", [](auto&) {}, {25.0f, 50.0f}, "below"},
        {"nothing outside both", [](auto&) {}, {200.0f, 50.0f}, ""},
        {"through a hidden button",
         [](auto& f) { f.above->SetActive(false); },
         {75.0f, 50.0f},
         "below"},
        {"through a hidden group",
         [](auto& f) { f.group->SetActive(false); },
         {75.0f, 50.0f},
         "below"},
        {"through a group that does not block input",
         [](auto& f) { f.group->SetBlocksInput(false); },
         {75.0f, 50.0f},
         "below"},
        {"not a button that is not interactable; it still covers the one below",
         [](auto& f) { f.above->SetInteractable(false); },
         {75.0f, 50.0f},
         ""},
        {"not a button in a group that is not interactable",
         [](auto& f) { f.group->SetInteractable(false); },
         {75.0f, 50.0f},
         ""},
        {"a transparent group still takes the pointer",
         [](auto& f) { f.group->SetAlpha(0.0f); },
         {75.0f, 50.0f},
         "above"},
        {"a child that catches the pointer presses its button",
         [](auto& f) {
             auto* icon = f.canvas.CreateObject("icon", f.above, UiRect::Stretch());
             icon->SetCatchesPointer(true);
         },
         {75.0f, 50.0f},
         "above"},
        {"a blocker on top takes the pointer",
         [](auto& f) {
             // An object made without a rectangle covers the whole screen, and being created last
             // under the root it lies above both buttons. It has no button to press, so the tap
             // ends there.
             auto* blocker = f.canvas.CreateObject("blocker", nullptr);
             blocker->SetCatchesPointer(true);
         },
         {75.0f, 50.0f},
         ""},
        {"a text on top does not",
         [](auto& f) { f.canvas.CreateText("label", nullptr); },
         {75.0f, 50.0f},
         "above"},
    };
    for (const Case& c : cases) {
        DispatchRig f;
        c.arrange(f);
        EXPECT_EQ(f.Tap(c.at), c.pressed) << c.what;
    }
}

TEST(UiDispatch, APressNeedsDownAndUpOnTheSameButton) {
    DispatchRig rig;
    // The binding names every member of DispatchRig in declaration order, so a member added to the
    // rig needs a name here or this stops compiling.
    auto& [canvas, events, below, group, above, presses] = rig;
    events.PointerDown(Vec2(25.0f, 50.0f));
    EXPECT_TRUE(events.IsPressing());
    events.PointerUp(Vec2(125.0f, 50.0f));
    EXPECT_TRUE(presses.empty()) << "down on one button, up on another";
    EXPECT_FALSE(events.IsPressing());

    events.PointerDown(Vec2(300.0f, 50.0f));
    events.PointerUp(Vec2(25.0f, 50.0f));
    EXPECT_TRUE(presses.empty()) << "an up without a down on the button";

    // Both points have x below 50, left of the upper button, so down and up meet the same button.
    // The record was not cleared before this, so a single entry also shows that the earlier
    // gestures added none.
    events.PointerDown(Vec2(10.0f, 10.0f));
    events.PointerUp(Vec2(40.0f, 90.0f));
    EXPECT_EQ(presses, std::vector<std::string>{"below"}) << "moved within the button";

    presses.clear();
    events.PointerDown(Vec2(25.0f, 50.0f));
    below->SetInteractable(false);
    events.PointerUp(Vec2(25.0f, 50.0f));
    EXPECT_TRUE(presses.empty()) << "made not interactable while held";
}

TEST(UiDispatch, ATriggerIsReleasedWhereverThePointerComesUp) {
    UiCanvas canvas;
    UiEventSystem events{canvas};
    auto* trigger = canvas.CreatePointerTrigger("drive", nullptr, Box(0.0f, 800.0f));
    std::vector<std::string> calls;
    // Entries run in the order added among those of the same event, so down2 runs right after down
    // although the up entry was added between them.
    trigger->AddEntry(UiPointerEvent::PointerDown, [&] { calls.push_back("down"); });
    trigger->AddEntry(UiPointerEvent::PointerUp, [&] { calls.push_back("up"); });
    trigger->AddEntry(UiPointerEvent::PointerDown, [&] { calls.push_back("down2"); });

    events.PointerDown(Vec2(50.0f, 850.0f));
    events.PointerUp(Vec2(400.0f, 100.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "down2", "up"}));

    calls.clear();
    events.PointerDown(Vec2(50.0f, 850.0f));
    // Hiding a held trigger must not lose its release. The check comes after the up, so it allows
    // the release at either call but demands exactly one.
    trigger->SetActive(false);
    events.PointerUp(Vec2(50.0f, 850.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "down2", "up"})) << "hidden while held";

    calls.clear();
    events.PointerDown(Vec2(50.0f, 850.0f));
    events.PointerUp(Vec2(50.0f, 850.0f));
    EXPECT_TRUE(calls.empty()) << "hidden";

    calls.clear();
    trigger->SetActive(true);
    events.PointerDown(Vec2(50.0f, 850.0f));
    events.PointerDown(Vec2(50.0f, 850.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "down2", "up", "down", "down2"}))
        << "a second down without an up releases the first press";
}

// One finger holds a trigger (the drive control) while others come and go on it and on a
// button; every pointer presses on its own.
TEST(UiDispatch, EveryPointerPressesOnItsOwn) {
    UiCanvas canvas;
    UiEventSystem events{canvas};
    // The trigger covers 0 to 540 by 500 to 960, and the button 0 to 100 by 800 to 900 inside it.
    // The button is created later and lies on top, so the point add meets the button and the point
    // drive the trigger.
    auto* trigger =
        canvas.CreatePointerTrigger("drive", nullptr, Box(0.0f, 500.0f, Vec2(540.0f, 460.0f)));
    auto* button = canvas.CreateButton("add", nullptr, Box(0.0f, 800.0f));
    std::vector<std::string> calls;
    trigger->AddEntry(UiPointerEvent::PointerDown, [&] { calls.push_back("hold"); });
    trigger->AddEntry(UiPointerEvent::PointerUp, [&] { calls.push_back("release"); });
    button->OnPress().Subscribe([&] { calls.push_back("add"); });
    const Vec2 drive(300.0f, 600.0f);
    const Vec2 add(50.0f, 850.0f);

    events.PointerDown(1, drive);
    events.PointerDown(2, add);
    events.PointerUp(2, add);
    events.PointerDown(2, add);
    events.PointerUp(2, add);
    EXPECT_EQ(calls, (std::vector<std::string>{"hold", "add", "add"}))
        << "taps with a second finger leave the hold alone";
    EXPECT_TRUE(events.IsPressing());

    calls.clear();
    // The trigger reports changes of its held state, not each finger: the second down adds no
    // hold, and the release waits until no pointer is left on it.
    events.PointerDown(3, drive);
    events.PointerUp(1, drive);
    EXPECT_TRUE(calls.empty()) << "a second finger on the trigger holds it on";
    events.PointerUp(3, Vec2(10.0f, 10.0f));
    EXPECT_EQ(calls, std::vector<std::string>{"release"}) << "the last finger off releases it";
    EXPECT_FALSE(events.IsPressing());

    calls.clear();
    events.PointerDown(4, add);
    events.PointerUp(5, add);
    EXPECT_TRUE(calls.empty()) << "another pointer's up does not press the button";
    events.PointerDown(5, drive);
    events.PointerUp(4, add);
    EXPECT_EQ(calls, (std::vector<std::string>{"hold", "add"}));
    events.PointerDown(5, add);
    EXPECT_EQ(calls, (std::vector<std::string>{"hold", "add", "release"}))
        << "a pointer down again without its up ends its hold first";
    events.PointerUp(5, add);
    EXPECT_EQ(calls.back(), "add");
}

TEST(UiDispatch, TheFrameLoopDeliversPointerEventsAtTheStartOfTheFrame) {
    UpdateStreams streams;
    GameClock clock;
    TweenService tweens;
    FrameLoop loop(streams, clock, tweens);
    UiCanvas canvas;
    UiEventSystem events{canvas};
    events.Listen(loop);
    auto* button = canvas.CreateButton("b", nullptr, Box(0.0f, 0.0f));
    int presses = 0;
    button->OnPress().Subscribe([&] { ++presses; });

    // The loop takes the position first and the pointer number second, the other way round from
    // the event system. Posts wait in a queue, so nothing is pressed until RunFrame delivers them.
    loop.PostPointerDown(Vec2(50.0f), 3);
    loop.PostPointerDown(Vec2(50.0f), 4);
    loop.PostPointerUp(Vec2(50.0f), 3);
    EXPECT_EQ(presses, 0);
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(presses, 1) << "each pointer keeps its number through the queue";
    EXPECT_TRUE(events.IsPressing());
    loop.PostPointerUp(Vec2(50.0f), 4);
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(presses, 2);
}

TEST(UiDraw, ShownElementsInDrawOrderWithTheirOpacity) {
    UiCanvas canvas(Vec2(1080.0f, 1920.0f));
    auto* panel = canvas.CreateFadeGroup("panel", nullptr, Box(0.0f, 0.0f));
    panel->SetAlpha(0.5f);
    // The fill's own alpha of 0.8 is not part of the item's opacity, which stays at the group's
    // 0.5.
    panel->SetFillColor(Color(0.0f, 0.0f, 0.0f, 0.8f));
    // Opacity multiplies down the groups, so the label gets 0.5 * 0.5 = 0.25.
    auto* inner = canvas.CreateFadeGroup("inner", panel);
    inner->SetAlpha(0.5f);
    auto* label = canvas.CreateText("label", inner);
    label->SetText("1/5");
    label->SetTextColor(Color(1.0f, 0.0f, 0.0f));
    label->SetFontSize(20.0f);
    auto* hidden = canvas.CreateText("hidden", panel);
    hidden->SetText("never");
    hidden->SetActive(false);
    auto* button = canvas.CreateButton("button", nullptr, Box(200.0f, 0.0f));
    button->SetFillColor(Color(0.0f, 1.0f, 0.0f));
    canvas.CreateObject("transparent", nullptr);

    struct Seen {
        std::string name;
        UiDrawItem::Kind kind;
        float opacity;
        std::string text;
        float fontSize;
    };
    std::vector<Seen> seen;
    canvas.VisitDrawItems([&](const UiDrawItem& item) {
        seen.push_back(
            {item.element->Name(), item.kind, item.opacity, std::string(item.text), item.fontSize});
    });
    // Panel, label and button remain: inner and transparent have no fill, and hidden is inactive.
    // The assert stops the test before missing entries could be indexed.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].name, "panel");
    EXPECT_FLOAT_EQ(seen[0].opacity, 0.5f);
    EXPECT_EQ(seen[1].name, "label");
    EXPECT_EQ(seen[1].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(seen[1].text, "1/5");
    EXPECT_FLOAT_EQ(seen[1].opacity, 0.25f);
    EXPECT_FLOAT_EQ(seen[1].fontSize, 40.0f);
    EXPECT_EQ(seen[2].name, "button");
}

}  // namespace
}  // namespace rr
