#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/InputManager.h"
#include "engine/TweenService.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "support/FakeLevelManager.h"
#include "support/HudRig.h"
#include "support/PhoneShapes.h"
#include "support/UiFakes.h"
#include "ui/CanvasGroupHelper.h"
#include "ui/HudLayout.h"
#include "ui/HudTemplate.h"

namespace rr {
namespace {

using test::UiFakeCurrency;
using test::UiFakeUpgrade;
using test::UiFakeWaveController;

// The whole head-up display on a phone-sized canvas, bound to fakes. Purchases of every
// upgrade and the tutorial-like listeners write into one log, so press order shows.
struct HudFixture : ::testing::Test, test::HudRig {
    void SetUp() override {
        BindHud();
        // The loading screen covers the controls until this event, so no tap would get through
        // without it.
        levels.loaded.Raise();
    }

    Vec2 CentreOf(const IUiObject& element) const { return canvas.ScreenRect(element).Center(); }
    // The centre is worked out anew on every call, so presses still hit elements that an animation
    // has moved or scaled.
    void Down(const IUiObject& element) { events.PointerDown(CentreOf(element)); }
    void Up(const IUiObject& element) { events.PointerUp(CentreOf(element)); }
    void Tap(const IUiObject& element) {
        Down(element);
        Up(element);
    }
};

TEST_F(HudFixture, LayoutIsAPortraitHudWithLargeTouchTargets) {
    const float scale = canvas.CanvasScale();
    const UiScreenRect drive = canvas.ScreenRect(*ui.trainControlPanel->trigger);
    const UiMonoUpgradeButton* row[] = {ui.addButton, ui.mergeButton, ui.speedButton,
                                        ui.damageButton};
    float lastRight = 0.0f;
    for (const UiMonoUpgradeButton* b : row) {
        const UiScreenRect r = canvas.ScreenRect(*b->button);
        EXPECT_GE(r.Size().y / scale, 96.0f);
        EXPECT_GE(r.min.x, lastRight) << "left to right without overlap";
        EXPECT_GE(r.min.y, drive.min.y) << "over the drive area";
        EXPECT_EQ(canvas.HitTest(r.Center()), canvas.ElementOf(b->button)) << "and over it";
        EXPECT_GE(r.min.x, 0.0f);
        EXPECT_LE(r.max.x, 1080.0f);
        EXPECT_LE(r.max.y, 1920.0f);
        lastRight = r.max.x;
    }
    EXPECT_GE(drive.Size().y, 1920.0f * 0.5f) << "the lower half of the screen holds to drive";
    EXPECT_FLOAT_EQ(drive.max.y, 1920.0f);
    EXPECT_FLOAT_EQ(ui.trainControlPanel->trigger->FillColor().a, 0.0f) << "and shows the field";
    EXPECT_LT(canvas.ScreenRect(*ui.goldText).max.x, 540.0f) << "gold top left";
    EXPECT_LT(canvas.ScreenRect(*ui.goldText).max.y, 300.0f);
    EXPECT_NEAR(canvas.ScreenRect(*ui.waveCountText).Center().x, 540.0f, 1.0f) << "wave centred";
    EXPECT_GE(canvas.ScreenRect(*ui.finishLevelPanel->nextButton).Size().y / scale, 96.0f);
}

// Whether two screen rectangles share any area; touching edges do not count.
bool Overlap(const UiScreenRect& a, const UiScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Allows a hundredth of a pixel for rounding in the scaling. With a safe area that starts at 44,
// an edge at 43.995 still counts as inside.
bool Inside(const UiScreenRect& inner, const UiScreenRect& outer) {
    const float e = 0.01f;
    return inner.min.x >= outer.min.x - e && inner.min.y >= outer.min.y - e &&
           inner.max.x <= outer.max.x + e && inner.max.y <= outer.max.y + e;
}

// The screens the layout is tried on: the phone shapes of today, each with and without its
// safe area, and a few more sizes of phones and of the desktop window.
using test::PhoneShape;
std::vector<PhoneShape> Screens() {
    std::vector<PhoneShape> screens = test::PhoneShapes();
    for (const PhoneShape& more : {
             PhoneShape{{540.0f, 960.0f}, {}},
             PhoneShape{{400.0f, 900.0f}, {}},
             PhoneShape{{1080.0f, 1920.0f}, {}},
             PhoneShape{{400.0f, 900.0f}, {0.0f, 44.0f, 0.0f, 34.0f}},
             PhoneShape{{1080.0f, 1920.0f}, {0.0f, 132.0f, 0.0f, 102.0f}},
             PhoneShape{{540.0f, 960.0f}, {30.0f, 0.0f, 30.0f, 0.0f}},
         })
        screens.push_back(more);
    return screens;
}

// Credits as long as a build's: a dozen components.
GameCredits DozenCredits() {
    GameCredits credits;
    credits.game = "Railring";
    credits.version = "0123abc";
    for (int i = 0; i < 12; ++i)
        credits.components.push_back({fmt::format("component {}", i), "1.2.3", "MIT"});
    return credits;
}

// The default display, unbound, on one of those screens.
struct ScreenHud {
    explicit ScreenHud(const PhoneShape& screen, const HudSettings& settings = HudSettings{})
        : canvas(screen.size), where(screen.Name()) {
        canvas.SetSafeInsets(screen.insets);
        hud = std::make_unique<HudTemplate>(canvas, settings, NumberFormatter{}, tweens,
                                            DozenCredits());
    }
    UiCanvas canvas;
    TweenService tweens;
    std::unique_ptr<HudTemplate> hud;
    std::string where;
};

// Every panel the display builds, and every place its layout keeps for panels, on the screens
// of small and large phones: no two overlap, all lie inside the safe area, and the field keeps
// most of the screen.
TEST(HudLayoutTest, NoTwoPanelsOverlapOnPhoneScreens) {
    for (const PhoneShape& screen : Screens()) {
        ScreenHud on(screen);
        UiCanvas& canvas = on.canvas;
        const HudTemplate& hud = *on.hud;
        const std::string& where = on.where;
        const UiScreenRect safe = canvas.ScreenRect(*canvas.SafeArea());
        EXPECT_NEAR(safe.min.y, screen.insets.top, 0.01f) << where;
        EXPECT_NEAR(safe.max.y, screen.size.y - screen.insets.bottom, 0.01f) << where;

        struct Placed {
            std::string name;
            UiScreenRect rect;
        };
        // The built panels, and apart from them the layout's places, which include the panels
        // that are not built yet.
        std::vector<std::vector<Placed>> sets(2);
        for (const IUiObject* panel : hud.Panels())
            sets[0].push_back({panel->Name(), canvas.ScreenRect(*panel)});
        for (const HudLayout::Slot& slot : hud.Layout().Panels()) {
            IUiObject* probe = canvas.CreateObject(slot.name, canvas.SafeArea(), slot.rect);
            sets[1].push_back({slot.name, canvas.ScreenRect(*probe)});
        }
        for (const std::vector<Placed>& set : sets) {
            for (std::size_t i = 0; i < set.size(); ++i) {
                EXPECT_TRUE(Inside(set[i].rect, safe)) << set[i].name << " at " << where;
                for (std::size_t j = i + 1; j < set.size(); ++j)
                    EXPECT_FALSE(Overlap(set[i].rect, set[j].rect))
                        << set[i].name << " and " << set[j].name << " at " << where;
            }
        }

        const UiScreenRect field = hud.FieldView();
        EXPECT_GT(field.Size().y, 0.6f * screen.size.y) << where;
        for (const Placed& p : sets[0])
            EXPECT_FALSE(Overlap(p.rect, field)) << p.name << " covers the field at " << where;
    }
}

// On every phone shape, at normal and at large text: every touch target of the display, the
// pause panel's and the other screens' included, is at least 48 x 48 CSS pixels (44 x 44 on the
// smallest phone); the pause panel and its buttons keep inside the safe area without covering
// each other; large text makes every text at least as big and the smaller ones bigger; and on a 360
// pixel wide phone no text at normal size is below 12 CSS pixels.
TEST(HudLayoutTest, EveryShapeGivesLargeTouchTargetsAndReadableText) {
    for (const PhoneShape& screen : test::PhoneShapes()) {
        for (bool large : {false, true}) {
            ScreenHud on(screen);
            UiCanvas& canvas = on.canvas;
            HudTemplate& hud = *on.hud;
            // As many levels as the game ships.
            hud.BuildLevelList(7);
            const UiContainer& ui = hud.Container();
            const PausePanel& pause = *ui.pausePanel;
            const LevelListPanel& levels = *ui.levelListPanel;
            const std::string where = on.where + (large ? " large" : " normal");
            const UiScreenRect safe = canvas.ScreenRect(*canvas.SafeArea());

            std::vector<float> normalSizes;
            for (const IUiText* text : hud.Texts())
                normalSizes.push_back(text->FontSize());
            hud.SetLargeText(large);

            const IUiButton* panelButtons[] = {pause.resumeButton,
                                               pause.soundButton,
                                               pause.vibrationButton,
                                               pause.textSizeButton,
                                               pause.exportButton,
                                               pause.importButton,
                                               ui.creditsPanel->creditsButton};
            std::vector<const IUiObject*> targets{pause.pauseButton,
                                                  ui.addButton->button,
                                                  ui.mergeButton->button,
                                                  ui.speedButton->button,
                                                  ui.damageButton->button,
                                                  ui.trainControlPanel->trigger,
                                                  ui.finishLevelPanel->nextButton,
                                                  ui.creditsPanel->backButton,
                                                  levels.levelsButton,
                                                  levels.backButton,
                                                  levels.finishLevelsButton};
            targets.insert(targets.end(), std::begin(panelButtons), std::end(panelButtons));
            // The level list's rows and CLOSE and the rules' Back are large enough on every
            // shape, and inside the safe area.
            std::vector<const IUiObject*> listTargets{levels.closeButton,
                                                      ui.howToPlayPanel->backButton};
            for (const LevelListPanel::Entry& entry : levels.entries)
                listTargets.push_back(entry.button);
            ASSERT_EQ(levels.entries.size(), 7u) << where;
            for (const std::vector<const IUiObject*>* set : {&targets, &listTargets}) {
                for (const IUiObject* target : *set) {
                    ASSERT_NE(target, nullptr) << where;
                    const UiScreenRect r = canvas.ScreenRect(*target);
                    EXPECT_GE(r.Size().x, screen.target - 0.01f)
                        << target->Name() << " at " << where;
                    EXPECT_GE(r.Size().y, screen.target - 0.01f)
                        << target->Name() << " at " << where;
                    EXPECT_TRUE(Inside(r, safe)) << target->Name() << " at " << where;
                }
            }
            const UiScreenRect panel = canvas.ScreenRect(*pause.resumeButton->Parent());
            EXPECT_TRUE(Inside(panel, safe)) << "the pause panel at " << where;
            const IUiObject* creditsPanel = ui.creditsPanel->backButton->Parent();
            EXPECT_TRUE(Inside(canvas.ScreenRect(*creditsPanel), safe)) << "credits at " << where;
            const CreditsPanel& credits = *ui.creditsPanel;
            for (std::size_t i = 0; i < credits.componentTexts.size(); ++i) {
                const UiScreenRect line = canvas.ScreenRect(*credits.componentTexts[i]);
                EXPECT_FALSE(Overlap(line, canvas.ScreenRect(*credits.backButton))) << where;
                for (std::size_t j = i + 1; j < credits.componentTexts.size(); ++j)
                    EXPECT_FALSE(Overlap(line, canvas.ScreenRect(*credits.componentTexts[j])))
                        << "credit rows " << i << " and " << j << " at " << where;
            }
            for (std::size_t i = 0; i < std::size(panelButtons); ++i)
                for (std::size_t j = i + 1; j < std::size(panelButtons); ++j)
                    EXPECT_FALSE(Overlap(canvas.ScreenRect(*panelButtons[i]),
                                         canvas.ScreenRect(*panelButtons[j])))
                        << panelButtons[i]->Name() << " and " << panelButtons[j]->Name() << " at "
                        << where;
            const UiScreenRect transfer = canvas.ScreenRect(*pause.transferText);
            EXPECT_TRUE(Inside(transfer, panel)) << where;
            EXPECT_FALSE(Overlap(transfer, canvas.ScreenRect(*pause.exportButton))) << where;

            const float scale = canvas.CanvasScale();
            bool grew = false;
            for (std::size_t i = 0; i < normalSizes.size(); ++i) {
                const IUiText& text = *hud.Texts()[i];
                EXPECT_GE(text.FontSize(), normalSizes[i]) << text.Name() << " at " << where;
                // Every label under the large cap grows, but the credits' list, whose longest
                // rows fill it already, and the marks of the rules' pictures, which keep the
                // pictures' size; titles as large as the cap keep their size.
                const bool listed = text.Parent() && (text.Parent()->Name() == "component" ||
                                                      text.Parent()->Name() == "picture");
                if (large && !listed && normalSizes[i] < HudSettings{}.largeTextCap) {
                    EXPECT_GT(text.FontSize(), normalSizes[i]) << text.Name() << " at " << where;
                }
                grew = grew || text.FontSize() > normalSizes[i];
                if (screen.size.x == 360.0f && !large) {
                    EXPECT_GE(text.FontSize() * scale, 12.0f)
                        << text.Name() << " \"" << text.Text() << "\" at " << where;
                }
            }
            EXPECT_EQ(grew, large) << where;
        }
    }
}

// The level list and the rules, built on the screen turned the other way and then turned to each
// phone shape, as a phone turned while the game runs: their title, rows, pictures, texts and
// buttons lie inside the safe area without covering each other, and their buttons stay touch
// targets. The two lines of a rule are a pair in one row, so they are checked against the rest.
TEST(HudLayoutTest, TheLevelListAndTheRulesFitEveryShapeAsItTurns) {
    for (const PhoneShape& screen : test::PhoneShapes()) {
        ScreenHud on(PhoneShape{Vec2(screen.size.y, screen.size.x), {}, screen.target});
        UiCanvas& canvas = on.canvas;
        HudTemplate& hud = *on.hud;
        hud.BuildLevelList(7);
        canvas.SetScreenSize(screen.size);
        canvas.SetSafeInsets(screen.insets);
        hud.Relayout();
        const std::string& where = screen.Name();
        const UiContainer& ui = hud.Container();
        const LevelListPanel& levels = *ui.levelListPanel;
        const HowToPlayPanel& rules = *ui.howToPlayPanel;
        const UiScreenRect safe = canvas.ScreenRect(*canvas.SafeArea());

        // Each panel's parts, in groups: no part covers one of another group.
        std::vector<std::vector<const IUiObject*>> listParts{
            {levels.titleText}, {levels.totalText}, {levels.closeButton}};
        for (const LevelListPanel::Entry& entry : levels.entries)
            listParts.push_back({entry.button});
        std::vector<std::vector<const IUiObject*>> ruleParts{{rules.backButton}, {rules.titleText}};
        ASSERT_EQ(rules.pictures.size(), HowToPlayPanel::kLineCount / 2) << where;
        ASSERT_EQ(rules.lineTexts.size(), HowToPlayPanel::kLineCount) << where;
        for (std::size_t i = 0; i < rules.pictures.size(); ++i) {
            ruleParts.push_back({rules.pictures[i]});
            ruleParts.push_back({rules.lineTexts[2 * i], rules.lineTexts[2 * i + 1]});
        }
        ASSERT_EQ(ruleParts.size(), 2 * rules.pictures.size() + 2) << where;

        for (const auto* parts : {&listParts, &ruleParts}) {
            for (std::size_t i = 0; i < parts->size(); ++i) {
                for (const IUiObject* part : (*parts)[i]) {
                    ASSERT_NE(part, nullptr) << where;
                    const UiScreenRect r = canvas.ScreenRect(*part);
                    EXPECT_TRUE(Inside(r, safe)) << part->Name() << " at " << where;
                    for (std::size_t j = i + 1; j < parts->size(); ++j)
                        for (const IUiObject* other : (*parts)[j])
                            EXPECT_FALSE(Overlap(r, canvas.ScreenRect(*other)))
                                << part->Name() << " " << i << " and " << other->Name() << " " << j
                                << " at " << where;
                }
            }
        }
        for (const IUiObject* button : {static_cast<const IUiObject*>(levels.closeButton),
                                        static_cast<const IUiObject*>(rules.backButton)}) {
            const Vec2 size = canvas.ScreenRect(*button).Size();
            EXPECT_GE(std::min(size.x, size.y), screen.target - 0.01f) << where;
        }
        for (const LevelListPanel::Entry& entry : levels.entries) {
            const UiScreenRect row = canvas.ScreenRect(*entry.button);
            EXPECT_GE(std::min(row.Size().x, row.Size().y), screen.target - 0.01f) << where;
            EXPECT_TRUE(Inside(canvas.ScreenRect(*entry.state), row)) << where;
        }
        // Landscape stands the rows side by side: the list's in two columns, four and three.
        if (screen.Landscape()) {
            EXPECT_NEAR(canvas.ScreenRect(*levels.entries[4].button).min.y,
                        canvas.ScreenRect(*levels.entries[0].button).min.y, 0.01f)
                << where;
            EXPECT_NEAR(canvas.ScreenRect(*rules.pictures[3]).min.y,
                        canvas.ScreenRect(*rules.pictures[0]).min.y, 0.01f)
                << where;
        }
    }
}

bool Within(const IUiObject* element, const IUiObject* root) {
    for (; element != nullptr; element = element->Parent())
        if (element == root)
            return true;
    return false;
}

UiScreenRect Union(const UiScreenRect& a, const UiScreenRect& b) {
    UiScreenRect u;
    u.min = Vec2(std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y));
    u.max = Vec2(std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y));
    return u;
}

// Each tutorial pointer, over the whole way it bobs, as the tutorial shows it (one at a time),
// covers no text and no panel of the display but the control it points at, none of the places
// of the banner, the save notice, the goal line and the hint, and none of the field's edge
// where the arrows towards zombies off the screen stand: it keeps inside the safe area and out
// of the field view, which the arrows never leave.
TEST(HudLayoutTest, TutorialPointersCoverNoLabelAndNoArrow) {
    for (const PhoneShape& screen : Screens()) {
        ScreenHud on(screen);
        UiCanvas& canvas = on.canvas;
        HudTemplate& hud = *on.hud;
        UiContainer& ui = hud.Container();
        const std::string& where = on.where;
        const UiScreenRect safe = canvas.ScreenRect(*canvas.SafeArea());
        struct Pointed {
            const char* name;
            UiTutorialPointer* pointer;
        };
        const Pointed pointers[] = {{"ADD", ui.addButton->pointer},
                                    {"MERGE", ui.mergeButton->pointer},
                                    {"SPEED", ui.speedButton->pointer},
                                    {"DAMAGE", ui.damageButton->pointer},
                                    {"HOLD", ui.trainControlPanel->pointer}};
        for (const Pointed& p : pointers) {
            ASSERT_NE(p.pointer, nullptr) << p.name;
            p.pointer->SetShown(true);
            IUiObject& tag = p.pointer->Element();
            const UiScreenRect rest = canvas.ScreenRect(tag);
            tag.SetRect(p.pointer->Farthest());
            const UiScreenRect swept = Union(rest, canvas.ScreenRect(tag));
            tag.SetRect(p.pointer->Rest());
            const std::string what = fmt::format("the {} pointer at {}", p.name, where);
            EXPECT_TRUE(Inside(swept, safe)) << what;
            EXPECT_FALSE(Overlap(swept, hud.FieldView())) << what << " stands among the arrows";

            struct Placed {
                std::string name;
                UiScreenRect rect;
            };
            std::vector<Placed> others{
                {"banner", canvas.ScreenRect(ui.waveBanner->Group())},
                {"save notice", canvas.ScreenRect(ui.saveNotice->Panel())},
                {"goal line", canvas.ScreenRect(*ui.tutorialGoal)},
                {"hint", canvas.ScreenRect(ui.tutorialHint->Group())},
            };
            canvas.VisitDrawItems([&](const UiDrawItem& item) {
                // The screens over the whole display (loading, finish, pause) hide it all.
                const bool seen =
                    item.color.a * item.opacity > 0.0f && Within(item.element, canvas.SafeArea());
                // The control it points at is under its tip, its texts aside; the tag's own
                // texts are its own.
                const bool own =
                    Within(item.element, &tag) ||
                    (item.kind == UiDrawItem::Kind::Fill &&
                     (Within(tag.Parent(), item.element) || Within(item.element, tag.Parent())));
                if (seen && !own)
                    others.push_back({item.kind == UiDrawItem::Kind::Text
                                          ? fmt::format("text \"{}\"", item.text)
                                          : item.element->Name(),
                                      item.rect});
            });
            EXPECT_GT(others.size(), 20u) << what;
            // The arrows stand along the field view's edges, an arrow deep; the hint, shown
            // while a pointer is, keeps out of the bottom row of them.
            UiScreenRect bottomArrows = hud.FieldView();
            bottomArrows.min.y =
                bottomArrows.max.y - HudSettings{}.arrowSize * canvas.CanvasScale();
            EXPECT_FALSE(Overlap(bottomArrows, canvas.ScreenRect(ui.tutorialHint->Group())))
                << "the hint stands among the arrows at " << where;
            for (const Placed& other : others)
                EXPECT_FALSE(Overlap(swept, other.rect)) << what << " covers " << other.name;
            p.pointer->SetShown(false);
        }
    }
}

// The pause panel of the window, with QUIT beside CREDITS: every button and text of it lies
// inside the panel, none covers another, and every button is a touch target of 48 x 48 at
// least at the reference size. Without QUIT, as in a browser, there is no such button.
TEST(HudLayoutTest, ThePausePanelFitsQuitBesideItsOtherButtons) {
    TweenService tweens;
    UiCanvas browser(Vec2(540.0f, 960.0f));
    HudTemplate page(browser, HudSettings{}, NumberFormatter{}, tweens);
    EXPECT_EQ(page.Container().pausePanel->quitButton, nullptr);

    UiCanvas canvas(Vec2(540.0f, 960.0f));
    HudSettings settings;
    settings.quitButton = true;
    HudTemplate hud(canvas, settings, NumberFormatter{}, tweens);
    const UiContainer& ui = hud.Container();
    const PausePanel& pause = *ui.pausePanel;
    ASSERT_NE(pause.quitButton, nullptr);
    const IUiObject* bg = pause.resumeButton->Parent();
    const UiScreenRect panel = canvas.ScreenRect(*bg);
    const IUiButton* buttons[] = {pause.resumeButton,    pause.soundButton,
                                  pause.vibrationButton, pause.motionButton,
                                  pause.driveButton,     ui.howToPlayPanel->howToPlayButton,
                                  pause.exportButton,    pause.importButton,
                                  pause.quitButton,      ui.creditsPanel->creditsButton};
    std::vector<std::pair<std::string, UiScreenRect>> parts;
    for (const IUiButton* b : buttons) {
        const UiScreenRect r = canvas.ScreenRect(*b);
        EXPECT_GE(r.Size().x, 48.0f) << b->Name();
        EXPECT_GE(r.Size().y, 48.0f) << b->Name();
        EXPECT_EQ(b->Parent(), bg) << b->Name();
        parts.emplace_back(b->Name(), r);
    }
    // The panel's own texts, its title and the transfer line, shown as a pause shows them.
    pause.transferText->SetText("exported");
    CanvasGroupHelper::Show(*pause.cg, true);
    canvas.VisitDrawItems([&](const UiDrawItem& item) {
        const bool inButton =
            std::any_of(std::begin(buttons), std::end(buttons),
                        [&](const IUiButton* b) { return Within(item.element, b); });
        if (item.kind == UiDrawItem::Kind::Text && item.element->Parent() == bg && !inButton)
            parts.emplace_back(fmt::format("text \"{}\"", item.text), item.rect);
    });
    EXPECT_EQ(parts.size(), std::size(buttons) + 2) << "the title and the transfer line";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].second, panel)) << parts[i].first;
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                << parts[i].first << " and " << parts[j].first;
    }
    EXPECT_TRUE(Inside(panel, canvas.ScreenRect(*canvas.SafeArea())));
}

// The finish panel on every phone screen with all its lines shown, as the last level's finish
// shows them: its LEVELS stands inside the panel beside NEXT, both touch targets, clear of each
// other and of every line, and the panel lies inside the safe area, so LEVELS never hangs over
// the dimmed controls below.
TEST(HudLayoutTest, TheFinishPanelsLevelsButtonStandsInsideItClearOfItsLines) {
    for (const PhoneShape& screen : Screens()) {
        ScreenHud on(screen);
        on.hud->BuildLevelList(7);
        UiCanvas& canvas = on.canvas;
        const UiContainer& ui = on.hud->Container();
        const FinishLevelPanel& finish = *ui.finishLevelPanel;
        const IUiButton* buttons[] = {finish.nextButton, ui.levelListPanel->finishLevelsButton};
        for (IUiText* value : {finish.killsValue, finish.goldValue, finish.cellsValue,
                               finish.timeValue, finish.bestValue})
            value->SetText("4:15.6");
        finish.newBest->SetActive(true);
        finish.roundText->SetText("Back to level 1, round 2");
        CanvasGroupHelper::Show(*finish.cg, true);

        const UiScreenRect panel = canvas.ScreenRect(*finish.bg);
        const float scale = canvas.CanvasScale();
        std::vector<std::pair<std::string, UiScreenRect>> lines;
        canvas.VisitDrawItems([&](const UiDrawItem& item) {
            const bool inButton =
                std::any_of(std::begin(buttons), std::end(buttons),
                            [&](const IUiButton* b) { return Within(item.element, b); });
            if (item.kind == UiDrawItem::Kind::Text && Within(item.element, finish.bg) && !inButton)
                lines.emplace_back(fmt::format("text \"{}\"", item.text), item.rect);
        });
        EXPECT_GE(lines.size(), 15u) << on.where;
        for (const IUiButton* b : buttons) {
            const UiScreenRect r = canvas.ScreenRect(*b);
            EXPECT_GE(r.Size().y / scale, 48.0f - 0.01f) << b->Name() << " at " << on.where;
            EXPECT_TRUE(Inside(r, panel)) << b->Name() << " at " << on.where;
            for (const auto& line : lines)
                EXPECT_FALSE(Overlap(r, line.second))
                    << b->Name() << " and " << line.first << " at " << on.where;
        }
        EXPECT_FALSE(Overlap(canvas.ScreenRect(*buttons[0]), canvas.ScreenRect(*buttons[1])))
            << on.where;
        EXPECT_TRUE(Inside(panel, canvas.ScreenRect(*canvas.SafeArea()))) << on.where;
    }
}

// The pause panel's rows as more buttons join them: one column while they fit, then two, then
// lower rows; whatever the count up to a full panel, every button lies inside the panel above
// its foot, none covers another, and each stays a touch target of 56 reference pixels high.
TEST(HudLayoutTest, ThePausePanelsRowsMakeRoomForMoreButtons) {
    using Cell = HudLayout::PauseCell;
    const HudSettings settings;
    const HudLayout layout(settings);
    struct Case {
        std::vector<Cell> cells;
        bool twoColumns;
    };
    const std::vector<Cell> shipped{Cell::Wide, Cell::Row, Cell::Row,  Cell::Row,
                                    Cell::Row,  Cell::Row, Cell::Half, Cell::Half};
    // Three more switches before the export pair, as many as the panel is meant to hold.
    std::vector<Cell> crowded = shipped;
    crowded.insert(crowded.end() - 2, {Cell::Row, Cell::Row, Cell::Row});
    const Case cases[] = {
        {{Cell::Wide, Cell::Row, Cell::Row, Cell::Half, Cell::Half}, false},
        {shipped, true},
        {crowded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.size());
        EXPECT_EQ(layout.PauseInTwoColumns(c.cells), c.twoColumns);
        UiCanvas canvas(Vec2(360.0f, 640.0f));
        IUiObject* panel = canvas.CreateObject(
            "panel", nullptr,
            UiRect::At(Vec2(0.5f), Vec2(0.0f),
                       Vec2(settings.pausePanelWidth, settings.pausePanelHeight)));
        const float scale = canvas.CanvasScale();
        const std::vector<UiRect> places = layout.PauseButtons(c.cells);
        ASSERT_EQ(places.size(), c.cells.size());
        std::vector<UiScreenRect> rects;
        for (const UiRect& place : places)
            rects.push_back(canvas.ScreenRect(*canvas.CreateObject("button", panel, place)));
        UiScreenRect room = canvas.ScreenRect(*panel);
        room.max.y -= settings.pauseFootHeight * scale;
        const UiScreenRect transfer = canvas.ScreenRect(
            *canvas.CreateObject("transfer", panel, layout.PauseTransferLine(c.cells)));
        EXPECT_TRUE(Inside(transfer, canvas.ScreenRect(*panel)));
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(Inside(rects[i], room)) << i;
            EXPECT_GE(rects[i].Size().y / scale, settings.pauseRowMinHeight - 0.01f) << i;
            EXPECT_FALSE(Overlap(rects[i], transfer)) << i;
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " and " << j;
        }
        // A wide button always has its row to itself, and so has a row button left alone; the
        // pair of half buttons stays a pair.
        EXPECT_FLOAT_EQ(rects[0].Size().x / scale, settings.pauseRowWidth);
        if (c.cells == shipped) {
            EXPECT_FLOAT_EQ(rects[5].Size().x / scale, settings.pauseRowWidth);
            EXPECT_FLOAT_EQ(rects[6].min.y, rects[7].min.y);
            EXPECT_LT(rects[6].max.x, rects[7].min.x);
        }
    }
}

// The notice that progress is not being saved has a place of its own between the wave banner
// and the tutorial's goal line, which all three show at the start of a first run in a browser
// that refuses its storage.
TEST(HudLayoutTest, TheSaveNoticeLiesBetweenTheBannerAndTheGoalLine) {
    for (const Vec2& size : {Vec2(540.0f, 960.0f), Vec2(400.0f, 900.0f), Vec2(1080.0f, 1920.0f)}) {
        UiCanvas canvas(size);
        TweenService tweens;
        HudTemplate hud(canvas, HudSettings{}, NumberFormatter{}, tweens);
        const UiContainer& ui = hud.Container();
        const UiScreenRect banner = canvas.ScreenRect(ui.waveBanner->Group());
        const UiScreenRect notice = canvas.ScreenRect(ui.saveNotice->Panel());
        const UiScreenRect goal = canvas.ScreenRect(*ui.tutorialGoal);
        const std::string where = fmt::format("{}x{}", size.x, size.y);
        EXPECT_LE(banner.max.y, notice.min.y) << where;
        EXPECT_LE(notice.max.y, goal.min.y) << where;
        EXPECT_GT(notice.Size().y, 0.0f) << where;
    }
}

TEST_F(HudFixture, AFreshButtonShowsItsStartingLookWhateverTheUpgradeHolds) {
    // The fakes start with canPurchase true and NotMax false; the look ignores both.
    for (const UiMonoUpgradeButton* b : {ui.addButton, ui.mergeButton, ui.speedButton}) {
        EXPECT_FLOAT_EQ(b->inactiveLabel->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(b->goldLabel->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(b->maxLabel->Alpha(), 0.0f);
        EXPECT_FALSE(b->tutorialVisual->ActiveSelf());
    }
}

TEST_F(HudFixture, ButtonLabelsFollowTheUpgrade) {
    UiMonoUpgradeButton& b = *ui.speedButton;
    speed.purchase.Set(false);
    EXPECT_FLOAT_EQ(b.inactiveLabel->Alpha(), 1.0f) << "the cannot-buy overlay";
    speed.purchase.Set(true);
    EXPECT_FLOAT_EQ(b.inactiveLabel->Alpha(), 0.0f);

    speed.notMax.ForceSet(false);
    EXPECT_FLOAT_EQ(b.goldLabel->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(b.maxLabel->Alpha(), 1.0f) << "the maximum label";
    speed.notMax.Set(true);
    EXPECT_FLOAT_EQ(b.goldLabel->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(b.maxLabel->Alpha(), 0.0f);

    speed.statUpdate.Raise(StatType::Speed, 4);
    EXPECT_EQ(b.levelText->Text(), "lvl5");
    speed.statUpdate.Raise(StatType::Damage, 9);
    EXPECT_EQ(b.levelText->Text(), "lvl5") << "the speed button ignores damage";
    damage.statUpdate.Raise(StatType::Damage, 0);
    EXPECT_EQ(ui.damageButton->levelText->Text(), "lvl1");
    EXPECT_EQ(b.levelText->Text(), "lvl5");
}

TEST_F(HudFixture, PriceIsColouredByTheGoldHeld) {
    UiMonoUpgradeButton& b = *ui.addButton;
    struct Case {
        std::int32_t gold;
        std::int32_t price;
        bool enough;
    };
    const Case cases[] = {{99, 100, false}, {100, 100, true}, {5000, 1234, true}, {0, 0, true}};
    for (const Case& c : cases) {
        currency.gold = c.gold;
        add.SetPrice(c.price);
        EXPECT_EQ(b.priceText->TextColor(), c.enough ? b.enoughColor : b.notEnoughColor)
            << c.gold << " for " << c.price;
    }
    EXPECT_EQ(b.priceText->Text(), "0");
    add.SetPrice(1234);
    EXPECT_EQ(b.priceText->Text(), "1.23K");

    // A gold change recolours with the upgrade's current price, for gold only.
    currency.SetCurrency(CurrencyType::Gold, 2000);
    EXPECT_EQ(b.priceText->TextColor(), b.enoughColor);
    currency.gold = 0;
    currency.change.Raise(static_cast<CurrencyType>(1), 0);
    EXPECT_EQ(b.priceText->TextColor(), b.enoughColor) << "another currency";
    currency.SetCurrency(CurrencyType::Gold, 1233);
    EXPECT_EQ(b.priceText->TextColor(), b.notEnoughColor);
    EXPECT_EQ(ui.goldText->Text(), "1.23K") << "the gold panel";
}

TEST_F(HudFixture, APressUpgradesFirstAndRespectsIgnoreClick) {
    ui.upgradeAddButtonTutor->OnClick().Subscribe([this] { log.push_back("tutorial"); });
    add.purchase.Set(false);
    Tap(*ui.addButton->button);
    EXPECT_EQ(log, (std::vector<std::string>{"add", "tutorial"}))
        << "a press reaches the upgrade and then the tutorial, even when it cannot buy";

    log.clear();
    ui.mergeButtonTutor->SetIgnoreClick(true);
    EXPECT_TRUE(ui.mergeButtonTutor->IgnoreClick());
    Tap(*ui.mergeButton->button);
    Tap(*ui.speedButton->button);
    EXPECT_EQ(log, std::vector<std::string>{"speed"}) << "a blocked button cannot be pressed";
    ui.mergeButtonTutor->SetIgnoreClick(false);
    Tap(*ui.mergeButton->button);
    EXPECT_EQ(log, (std::vector<std::string>{"speed", "merge"}));

    ui.upgradeDamageButtonTutor->ActivateTutorial(true);
    EXPECT_TRUE(ui.damageButton->tutorialVisual->ActiveSelf());
    ui.upgradeDamageButtonTutor->ActivateTutorial(false);
    EXPECT_FALSE(ui.damageButton->tutorialVisual->ActiveSelf());
}

TEST_F(HudFixture, TheObservedPropertiesStopWithTheComponentsSubscriptions) {
    ui.mergeButton->disposable.Dispose();
    merge.purchase.Set(false);
    EXPECT_FLOAT_EQ(ui.mergeButton->inactiveLabel->Alpha(), 0.0f);
}

TEST_F(HudFixture, TheDriveControlHoldsWhileThePointerIsDown) {
    ui.trainControlPanel->OnClick().Subscribe([this] {
        log.push_back(input.IsPressed() ? "tutorial after the input" : "tutorial first");
    });
    IUiPointerTrigger& drive = *ui.trainControlPanel->trigger;
    EXPECT_FALSE(ui.trainControlPanel->tutorialLabel->ActiveSelf());

    Down(drive);
    EXPECT_TRUE(input.IsPressed());
    EXPECT_EQ(log, std::vector<std::string>{"tutorial after the input"});
    events.PointerUp(Vec2(10.0f, 10.0f));
    EXPECT_FALSE(input.IsPressed()) << "released after sliding off";

    log.clear();
    ui.trainControlPanel->SetIgnoreClick(true);
    Down(drive);
    EXPECT_FALSE(input.IsPressed()) << "a blocked control does not drive";
    EXPECT_TRUE(log.empty()) << "nor reach the tutorial";
    ui.trainControlPanel->SetIgnoreClick(false);
    Up(drive);
    Down(drive);
    ui.trainControlPanel->SetIgnoreClick(true);
    Up(drive);
    EXPECT_FALSE(input.IsPressed()) << "a release while blocked still stops the train";

    int holds = 0;
    input.onInputHold().Subscribe([&] { ++holds; });
    ui.trainControlPanel->SetIgnoreClick(false);
    Down(drive);
    input.Update();
    input.Update();
    Up(drive);
    input.Update();
    EXPECT_EQ(holds, 2);
}

// Switched to tap, a tap on the drive area starts the train and the next one stops it, and the
// label says which; the tutorial sees only the tap that starts it. A blocked control neither
// starts nor stops by a tap, and blocking it, a level's end or switching back to holding stops
// the train.
TEST_F(HudFixture, TappedTheDriveControlStartsAndStopsTheTrain) {
    UiTrainControlPanel& panel = *ui.trainControlPanel;
    int clicks = 0;
    panel.OnClick().Subscribe([&] { ++clicks; });
    Observable<bool> tap(false);
    panel.BindTapToDrive(tap);
    IUiPointerTrigger& drive = *panel.trigger;
    const IUiText& label = *panel.label;
    EXPECT_EQ(label.Text(), "HOLD TO DRIVE");
    EXPECT_EQ(panel.pointerWord->Text(), "HOLD");

    tap.Set(true);
    EXPECT_EQ(label.Text(), "TAP TO DRIVE");
    EXPECT_EQ(panel.pointerWord->Text(), "TAP");
    Tap(drive);
    EXPECT_TRUE(input.IsPressed()) << "the release of the tap does not stop it";
    EXPECT_EQ(label.Text(), "TAP TO STOP");
    int holds = 0;
    input.onInputHold().Subscribe([&] { ++holds; });
    input.Update();
    input.Update();
    EXPECT_EQ(holds, 2) << "it runs with no finger on the screen";
    Tap(drive);
    EXPECT_FALSE(input.IsPressed());
    EXPECT_EQ(label.Text(), "TAP TO DRIVE");
    input.Update();
    EXPECT_EQ(holds, 2);
    EXPECT_EQ(clicks, 1) << "only the start is the control's click";

    // Blocked, a tap only tells the tutorial; blocking a running train stops it.
    Tap(drive);
    int blockedPresses = 0;
    panel.OnBlockedPress().Subscribe([&] { ++blockedPresses; });
    panel.SetIgnoreClick(true);
    EXPECT_FALSE(input.IsPressed());
    EXPECT_EQ(label.Text(), "TAP TO DRIVE");
    Tap(drive);
    EXPECT_FALSE(input.IsPressed());
    EXPECT_EQ(blockedPresses, 1);
    panel.SetIgnoreClick(false);

    // Switching back to holding stops a running train, and a release stops it again.
    Tap(drive);
    ASSERT_TRUE(input.IsPressed());
    tap.Set(false);
    EXPECT_FALSE(input.IsPressed());
    EXPECT_EQ(label.Text(), "HOLD TO DRIVE");
    Down(drive);
    EXPECT_TRUE(input.IsPressed());
    Up(drive);
    EXPECT_FALSE(input.IsPressed());

    // A level's end stops a tapped train: the next level starts with it standing.
    tap.Set(true);
    Tap(drive);
    ASSERT_TRUE(input.IsPressed());
    levels.complete.Raise();
    EXPECT_FALSE(input.IsPressed());
    EXPECT_EQ(label.Text(), "TAP TO DRIVE");
}

TEST_F(HudFixture, OneFingerDrivesWhileAnotherBuys) {
    int holds = 0;
    input.onInputHold().Subscribe([&] { ++holds; });
    const Vec2 drive = CentreOf(*ui.trainControlPanel->trigger);
    const Vec2 addButton = CentreOf(*ui.addButton->button);
    events.PointerDown(1, drive);
    input.Update();
    for (int i = 0; i < 3; ++i) {
        events.PointerDown(2, addButton);
        input.Update();
        events.PointerUp(2, addButton);
        input.Update();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"add", "add", "add"}));
    EXPECT_TRUE(input.IsPressed()) << "the train keeps moving through every purchase";
    EXPECT_EQ(holds, 7);
    events.PointerUp(1, drive);
    input.Update();
    EXPECT_EQ(holds, 7);
}

TEST_F(HudFixture, TheFinishPanelComesInWithAFlourishOrStandsStillWithReducedMotion) {
    FinishLevelPanel& panel = *ui.finishLevelPanel;
    EXPECT_FLOAT_EQ(panel.cg->Alpha(), 0.0f);
    EXPECT_FALSE(panel.cg->BlocksInput());
    EXPECT_FALSE(panel.cg->Interactable());
    const UiRect rest = panel.bg->Rect();

    levels.complete.Raise();
    EXPECT_FLOAT_EQ(panel.cg->Alpha(), 1.0f);
    EXPECT_TRUE(panel.cg->BlocksInput());
    EXPECT_FLOAT_EQ(panel.fadeCg->Alpha(), 0.0f) << "from the start values at once";
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, FinishLevelPanel::kFlourishFromScale);
    EXPECT_FLOAT_EQ(panel.bg->Rect().offsetMin.y - rest.offsetMin.y,
                    FinishLevelPanel::kFlourishRise);

    // The dimmer is out-circular: at half its time, sqrt(1 - 0.5^2) of the way.
    tweens.Update(0.15f);
    EXPECT_NEAR(panel.fadeCg->Alpha(), 0.8660254f, 1e-4f);
    // The panel grows past its size before it settles, and rises into its place.
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        tweens.Update(0.01f);
        largest = std::max(largest, panel.bg->Scale().x);
    }
    EXPECT_GT(largest, 1.03f);
    tweens.Update(FinishLevelPanel::kFlourishDuration);
    EXPECT_FLOAT_EQ(panel.fadeCg->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, 1.0f);
    EXPECT_EQ(panel.bg->Rect().offsetMin, rest.offsetMin);
    EXPECT_EQ(panel.bg->Rect().offsetMax, rest.offsetMax);

    panel.Show(true);
    EXPECT_FLOAT_EQ(panel.fadeCg->Alpha(), 0.0f) << "a second show restarts";
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, FinishLevelPanel::kFlourishFromScale);
    tweens.Update(0.1f);
    const float stopped = panel.bg->Scale().x;
    panel.Show(false);
    tweens.Update(0.15f);
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, stopped) << "a hide stops the animation where it is";
    EXPECT_FLOAT_EQ(panel.cg->Alpha(), 0.0f);

    // With reduced motion the panel stands in its place at once; only the dimmer fades.
    panel.SetStill(true);
    panel.Show(true);
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, 1.0f);
    EXPECT_EQ(panel.bg->Rect().offsetMin, rest.offsetMin);
    tweens.Update(0.15f);
    EXPECT_FLOAT_EQ(panel.bg->Scale().x, 1.0f);
    EXPECT_NEAR(panel.fadeCg->Alpha(), 0.8660254f, 1e-4f);
}

TEST_F(HudFixture, TheNextButtonStartsTheNextLevelWhoseStartHidesThePanel) {
    FinishLevelPanel& panel = *ui.finishLevelPanel;
    Tap(*panel.nextButton);
    EXPECT_EQ(levels.nextLevels, 0) << "a hidden panel passes the pointer through";

    levels.complete.Raise();
    tweens.Update(0.3f);
    Tap(*ui.addButton->button);
    EXPECT_TRUE(log.empty()) << "the dimmer covers the controls";
    Tap(*panel.nextButton);
    EXPECT_EQ(levels.nextLevels, 1);

    levels.startLoad.Raise(true);
    EXPECT_FLOAT_EQ(panel.cg->Alpha(), 0.0f);
    EXPECT_FALSE(panel.cg->BlocksInput());
}

TEST_F(HudFixture, TheLoadingScreenCoversEveryLevelStart) {
    IUiObject& screen = *ui.loadingScreen->node;
    EXPECT_FALSE(screen.ActiveSelf()) << "hidden once the first level has loaded";
    levels.startLoad.Raise(false);
    EXPECT_TRUE(screen.ActiveSelf());
    Tap(*ui.addButton->button);
    Down(*ui.trainControlPanel->trigger);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(input.IsPressed());
    levels.loaded.Raise();
    EXPECT_FALSE(screen.ActiveSelf());
}

TEST_F(HudFixture, TheWavePanelCountsFromOne) {
    waves.waveStart.Raise(0, 5);
    waves.enemyChange.Raise(15, 40);
    EXPECT_EQ(ui.waveCountText->Text(), "1/5");
    EXPECT_EQ(ui.enemyLeftText->Text(), "15/40");
}

// From 80 % of a wave's zombies killed, the panel shows the size of the wave after it, until
// that one starts; the last wave has none to show.
TEST_F(HudFixture, TheWavePanelShowsTheNextWavesSizeOnceTheCurrentIsNearlyCleared) {
    waves.waveTotals = {{0, 40}, {1, 24}};
    const IUiObject& line = *ui.nextWave.panel;
    EXPECT_FALSE(line.ActiveInHierarchy());
    // A resumed level counts its kills before its wave is started: nothing to show yet.
    waves.enemyChange.Raise(39, 40);
    EXPECT_FALSE(line.ActiveInHierarchy());
    waves.waveStart.Raise(0, 2);
    struct Step {
        std::int32_t killed;
        bool shown;
    };
    for (const Step step : {Step{0, false}, Step{31, false}, Step{32, true}, Step{40, true}}) {
        waves.enemyChange.Raise(step.killed, 40);
        EXPECT_EQ(line.ActiveInHierarchy(), step.shown) << step.killed;
    }
    EXPECT_EQ(ui.nextWave.text->Text(), "NEXT WAVE: 24");
    waves.waveStart.Raise(1, 2);
    EXPECT_FALSE(line.ActiveInHierarchy()) << "the next wave has come";
    waves.enemyChange.Raise(24, 24);
    EXPECT_FALSE(line.ActiveInHierarchy()) << "the last wave has no next one";
}

TEST(LoadingScreen, ShowsFromInitUntilTheFirstLevelHasLoaded) {
    UiCanvas canvas;
    FakeLevelManager levels;
    LoadingScreen screen;
    screen.node = canvas.CreateObject("screen", nullptr);
    // Switched off first, so that the check proves Init itself turns the screen on. No loaded
    // event is raised, so nothing hides it again.
    screen.node->SetActive(false);
    screen.Init(levels);
    EXPECT_TRUE(screen.node->ActiveSelf());
}

}  // namespace
}  // namespace rr
