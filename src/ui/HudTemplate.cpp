/*
 * Creates the elements of the head-up display on the canvas, hands pointers to them to the objects
 * that run each panel, and places them again when the safe area turns. The constructor runs the
 * Build methods in drawing order, fills container_ with the addresses of its own members and ends
 * with Relayout. Relayout sets the orientation of layout_ first and then asks it for the places,
 * so a turn of the screen moves existing elements and builds none. Texts made through Label are
 * recorded with two sizes, between which SetLargeText switches. BuildLevelList and InitRewards are
 * separate steps that need the constructed panels.
 */
#include "ui/HudTemplate.h"

#include <algorithm>

#include "ui/CanvasGroupHelper.h"
#include "ui/LevelListTemplate.h"

namespace rr {

namespace {

const Vec2 kCentre(0.5f, 0.5f);

// A rectangle of the given height across the top of its parent, `top` pixels down.
UiRect Band(float top, float height) {
    UiRect r;
    // Both anchors lie on the parent's top edge, at its left and right corners, so the band keeps
    // its height while its width follows the parent. Offsets count downwards: Band(32, 22) covers
    // 32 to 54. Callers inset it by a positive offsetMin.x and a negative offsetMax.x.
    r.anchorMin = Vec2(0.0f, 0.0f);
    r.anchorMax = Vec2(1.0f, 0.0f);
    r.offsetMin = Vec2(0.0f, top);
    r.offsetMax = Vec2(0.0f, top + height);
    return r;
}

// A rectangle by its top-left corner and size in its parent.
UiRect Box(float x, float y, float w, float h) {
    return UiRect::At(kUiTopLeft, Vec2(x, y), Vec2(w, h), kUiTopLeft);
}

}  // namespace

// The container, the shown-change callbacks and the motion subscription hold the addresses of this
// object or of its members, so it must stay where it was constructed for as long as they are in
// use. layout_ starts in portrait, so the Build methods ask it for portrait places, and the
// closing Relayout corrects them for the real safe area.
HudTemplate::HudTemplate(IUiCanvas& canvas, const HudSettings& settings,
                         NumberFormatter numberFormatter, ITweenService& tweens,
                         const GameCredits& credits)
    : canvas_(canvas),
      settings_(settings),
      layout_(settings),
      container_(std::move(numberFormatter)),
      finish_(tweens),
      tweens_(tweens) {
    BuildTopBar();
    // The drive area comes before the buttons, so that they lie over it and take the pointer.
    BuildDriveControl();
    // The numbers 0 to 3 are the places HudLayout::Upgrade knows, and the calls must keep that
    // order: upgradePresses_ and upgradeArrows_ fill up in it, and Relayout pairs them by index
    // with its own list of the four buttons. The last argument gives SPEED and DAMAGE their level
    // and gain lines.
    BuildUpgradeButton(add_, settings_.addTitle, 0, false);
    BuildUpgradeButton(merge_, settings_.mergeTitle, 1, false);
    BuildUpgradeButton(speed_, settings_.speedTitle, 2, true);
    BuildUpgradeButton(damage_, settings_.damageTitle, 3, true);
    BuildArrows();
    BuildRewardsBehindBanner();
    BuildBannerAndTutorialLines();
    BuildPauseButton();
    // This layer hangs from the root, so its place among the root's children decides what covers
    // it: sparks and coins fly over the safe area's controls, but the finish panel, the loading
    // screen and the pause panel, built later, hide them.
    BuildRewardsOverControls();
    BuildFinishPanel();
    BuildLoadingScreen();
    // Last, so that it lies over everything, the loading screen included.
    BuildPausePanel();
    // The last element of the safe area, so that it lies over the banners and lines of the
    // field; it stays in sight above the pause panel, under its dimmer.
    BuildSaveNotice();
    // The screens the pause panel opens lie over it.
    BuildCreditsPanel(credits);
    BuildHowToPlayPanel();

    container_.addButton = &add_;
    container_.mergeButton = &merge_;
    container_.speedButton = &speed_;
    container_.damageButton = &damage_;
    container_.trainControlPanel = &drive_;
    container_.finishLevelPanel = &finish_;
    container_.loadingScreen = &loading_;
    const HudFeedbackSettings& f = settings_.feedback;
    container_.levelTexts = {f.levelPrefix, f.shortLevelPrefix, f.roundPrefix};
    // The coins that fly to the counter make it pulse as they land.
    container_.goldPulse = {&tweens_, f.goldPulseScale, f.goldPulseSeconds, false};
    // Both hints are put together from the button titles, so a title changed in the settings
    // changes its hint as well; with the defaults they read "Tap ADD first" and "Tap MERGE first".
    container_.addHintText = "Tap " + settings_.addTitle + " first";
    container_.mergeHintText = "Tap " + settings_.mergeTitle + " first";
    container_.pausePanel = &pause_;
    container_.saveNotice = saveNotice_.get();
    container_.creditsPanel = &credits_;
    container_.howToPlayPanel = &howToPlay_;
    // This has to follow the whole of the building, because Relayout uses the stored panels and
    // pointers without checking for null. It also gives the pause and credits panels their first
    // real places, as they are built with empty rectangles. The LEVELS button does not exist yet
    // at this point, which PlaceFinishPanel allows for.
    Relayout();
}

// Builds the tag a tutorial pointer moves: a word in the upper half and an arrow in the lower. The
// two output pointers may be null when the caller has no need to change that text later; the drive
// control keeps the word and the upgrade buttons keep the arrow.
IUiObject* HudTemplate::PointerTag(const std::string& name, IUiObject* parent, const UiRect& rect,
                                   const std::string& word, const std::string& arrow,
                                   IUiText** wordText, IUiText** arrowText) {
    const HudSettings& s = settings_;
    const HudFeedbackSettings& f = s.feedback;
    IUiObject* tag = canvas_.CreateObject(name, parent, rect);
    tag->SetFillColor(f.pointerColor);
    const float half = f.pointerHeight * 0.5f;
    IUiText* wordLabel = Label("word", tag, Band(2.0f, half), word, s.titleSize, s.tutorialColor);
    if (wordText)
        *wordText = wordLabel;
    // The arrow's band starts 4 pixels above the middle while the word's ends 2 below it, so they
    // overlap by 6 and the glyphs stand close together. In a tag 60 high the word takes 2 to 32
    // and the arrow 26 to 56.
    IUiText* arrowLabel =
        Label("arrow", tag, Band(half - 4.0f, half), arrow, s.valueSize, s.tutorialColor);
    if (arrowText)
        *arrowText = arrowLabel;
    // The tag starts hidden, in step with RaiseDriveLabel, which counts a pointer from the moment
    // it reports being shown.
    tag->SetActive(false);
    return tag;
}

// Labels should be made here rather than straight from the canvas, because texts_ is what
// SetLargeText and Texts go through. A largeSize above zero is used as it is, so passing the
// normal size again keeps a text the same in both modes; zero or less asks for the size to be
// worked out.
IUiText* HudTemplate::Label(const std::string& name, IUiObject* parent, const UiRect& rect,
                            const std::string& text, float size, const Color& color,
                            float largeSize) {
    IUiText* label = canvas_.CreateText(name, parent, rect);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetTextColor(color);
    const HudSettings& s = settings_;
    // The inner max keeps a text that is already above the cap from shrinking. With a scale of 1.3
    // and a cap of 32, size 22 grows to 28.6, size 30 would reach 39 but stops at 32, and size 40
    // stays at 40.
    const float large = largeSize > 0.0f
                            ? largeSize
                            : std::min(size * s.largeTextScale, std::max(size, s.largeTextCap));
    texts_.push_back({label, size, large});
    return label;
}

void HudTemplate::BuildTopBar() {
    const HudSettings& s = settings_;
    IUiObject* gold = canvas_.CreateObject("GoldPanel", canvas_.SafeArea(), layout_.Gold());
    gold->SetFillColor(s.panelColor);
    panels_.push_back(gold);
    goldPanel_ = gold;
    // It pulses about its left end, where the number starts.
    UiRect goldRect = UiRect::Stretch(8.0f);
    goldRect.pivot = Vec2(0.0f, 0.5f);
    IUiText* goldText = Label("goldText", gold, goldRect, "0", s.valueSize, s.goldColor);
    goldText->SetAlign(UiTextAlign::Left);
    container_.goldText = goldText;

    // The panel's place holds the next wave's line too, which shows on a panel of its own.
    IUiObject* wave = canvas_.CreateObject("WavePanel", canvas_.SafeArea(), layout_.Wave());
    panels_.push_back(wave);
    IUiObject* box =
        canvas_.CreateObject("waveBox", wave, Band(0.0f, s.waveHeight + s.killsHeight));
    box->SetFillColor(s.panelColor);
    wavePanel_ = wave;
    container_.waveCountText =
        Label("WaveCountText", box, Band(0.0f, s.waveHeight), "", s.valueSize, s.textColor);
    container_.enemyLeftText = Label("enemyleftText", box, Band(s.waveHeight, s.killsHeight), "",
                                     s.titleSize, s.textColor);
    // The line starts at 38 + 30 + 4 = 72 and is 24 high, so it ends 96 below the panel's top,
    // exactly where the gold panel, its gap and the level label end on the left (56 + 4 + 36).
    IUiObject* next = canvas_.CreateObject(
        "nextWave", wave, Band(s.waveHeight + s.killsHeight + s.nextWaveGap, s.nextWaveHeight));
    next->SetFillColor(s.panelColor);
    container_.nextWave.panel = next;
    container_.nextWave.text =
        Label("nextWaveText", next, UiRect::Stretch(), "", s.nextWaveSize, s.tutorialColor);
    container_.nextWave.prefix = s.nextWavePrefix;
    // Hiding the line does not change the layout: WaveHeight counts it either way, so the banner
    // and the lines below the top bar do not jump when it appears.
    next->SetActive(false);

    IUiObject* level = canvas_.CreateObject("LevelPanel", canvas_.SafeArea(), layout_.Level());
    level->SetFillColor(s.panelColor);
    panels_.push_back(level);
    levelPanel_ = level;
    container_.levelText =
        Label("levelText", level, UiRect::Stretch(4.0f), "", s.feedback.levelTextSize, s.textColor,
              s.feedback.largeLevelTextSize);
}

// Children are created from back to front: the two darkening layers first, then the title, the
// level, the price or maximum label and last the pointer. The elements are also entered into the
// button object, which works with them from then on.
void HudTemplate::BuildUpgradeButton(UiMonoUpgradeButton& button, const std::string& title,
                                     int place, bool showsLevel) {
    const HudSettings& s = settings_;
    IUiButton* press =
        canvas_.CreateButton(title + "Button", canvas_.SafeArea(), layout_.Upgrade(place));
    press->SetFillColor(s.buttonColor);
    panels_.push_back(press);
    upgradePresses_.push_back(press);
    button.node = press;
    button.button = press;
    button.enoughColor = s.enoughColor;
    button.notEnoughColor = s.notEnoughColor;

    // The cannot-buy and blocked layers darken the button's fill but lie under its texts,
    // which stay readable. The blocked layer takes the presses the button would not answer.
    button.inactiveLabel = canvas_.CreateFadeGroup("UnActiveLabel", press, UiRect::Stretch());
    button.inactiveLabel->SetFillColor(s.unActiveColor);
    // This layer must let presses through, since it covers the whole button and would otherwise
    // swallow them while the upgrade cannot be bought. The blocked layer above it is a pointer
    // trigger for the opposite reason.
    button.inactiveLabel->SetBlocksInput(false);
    button.blockedLabel = canvas_.CreatePointerTrigger("blockedLabel", press, UiRect::Stretch());
    button.blockedLabel->SetFillColor(s.feedback.blockedColor);
    button.blockedLabel->SetActive(false);

    UiBlockedLook& blocked = button.blockedLook;
    blocked.textColor = s.feedback.blockedTextColor;
    blocked.texts.push_back(
        {Label("title", press, Band(6.0f, 26.0f), title, s.titleSize, s.textColor), s.textColor});
    if (showsLevel) {
        button.levelText =
            Label("levelText", press, Band(32.0f, 22.0f), "lvl1", s.titleSize, s.textColor);
        blocked.texts.push_back({button.levelText, s.textColor});
    }
    // The price fills the lower part of the button, whatever its height; on a button with levels
    // what the next level gives stands over it, and goes with it at the maximum.
    UiRect priceArea = UiRect::Stretch();
    // 54 is where the level line ends (32 + 22); without that line the price starts at 60. On a
    // button 112 high with levels the area runs from 54 to 106, which is 52 pixels: 20 for the
    // gain line and 32 for a price of size 30. A change to the title or level bands needs these
    // numbers changed too.
    priceArea.offsetMin = Vec2(0.0f, showsLevel ? 54.0f : 60.0f);
    priceArea.offsetMax = Vec2(0.0f, -6.0f);
    button.goldLabel = canvas_.CreateFadeGroup("goldLabel", press, priceArea);
    UiRect priceRect = UiRect::Stretch();
    if (showsLevel) {
        button.gainText = Label("gainText", button.goldLabel, Band(0.0f, s.gainHeight), "",
                                s.gainSize, s.tutorialColor);
        blocked.texts.push_back({button.gainText, s.tutorialColor});
        priceRect.offsetMin.y = s.gainHeight;
    }
    // The price is left out of blockedLook.texts, where each text stands with one colour of its
    // own: the price has two, enoughColor and notEnoughColor, so no single colour could be entered
    // for it.
    button.priceText =
        Label("priceText", button.goldLabel, priceRect, "", s.valueSize, s.enoughColor);
    // The maximum label takes the same area as the price group, because the one stands in for the
    // other once the upgrade can go no further. The gain line is a child of the price group and so
    // disappears with it.
    button.maxLabel = canvas_.CreateFadeGroup("MaxLabel", press, priceArea);
    blocked.texts.push_back(
        {Label("max", button.maxLabel, UiRect::Stretch(), s.maxText, s.valueSize, s.goldColor),
         s.goldColor});

    const HudFeedbackSettings& f = s.feedback;
    IUiText* arrow = nullptr;
    IUiObject* pointer =
        PointerTag("tutorailVisual", press, layout_.ButtonPointer(place), f.pointerText,
                   layout_.ButtonPointerArrow(place), nullptr, &arrow);
    // The arrow's text is kept because its glyph depends on the orientation: it points down onto
    // the button in a portrait row and sideways in the landscape columns, so Relayout has to set
    // it again.
    upgradeArrows_.push_back(arrow);
    button.tutorialVisual = pointer;
    pointers_.push_back(std::make_unique<UiTutorialPointer>(
        tweens_, *pointer, layout_.ButtonPointerBob(place), f.pointerBobSeconds));
    // It stands where the drive label lies, which makes way while it shows.
    pointers_.back()->OnShownChange([this](bool shown) { RaiseDriveLabel(shown); });
    // pointers_ owns the object and the button borrows it. The vector may move its unique_ptrs as
    // it grows, but the objects they point to stay put, so the borrowed pointers remain valid
    // while further buttons are built.
    button.pointer = pointers_.back().get();
}

// Counts the shown pointers instead of keeping a flag, since one may appear before another has
// gone: 0 to 1 raises the label, 1 to 2 and back to 1 leave it raised, and only the return to 0
// lowers it. The count is right only if each pointer reports real changes, not the same state
// twice. In landscape DriveLabel gives the same place either way.
void HudTemplate::RaiseDriveLabel(bool shown) {
    pointersShown_ += shown ? 1 : -1;
    driveLabel_->SetRect(layout_.DriveLabel(pointersShown_ > 0));
}

void HudTemplate::BuildDriveControl() {
    const HudSettings& s = settings_;
    // The whole lower area holds to drive and lets the field show through; only its label is
    // drawn, on a panel of its own so that it reads over any ground.
    IUiPointerTrigger* trigger =
        canvas_.CreatePointerTrigger("trainControlPanel", canvas_.SafeArea(), layout_.DriveArea());
    trigger->SetFillColor(s.driveAreaColor);
    driveArea_ = trigger;
    // The label is a child of the drive area and is placed from that area's bottom edge. That edge
    // is also the safe area's bottom, so the label stays where it is when driveTop moves the
    // area's upper edge.
    IUiObject* label = canvas_.CreateObject("driveLabel", trigger, layout_.DriveLabel());
    label->SetFillColor(s.driveColor);
    const HudFeedbackSettings& f = s.feedback;
    IUiObject* blocked = canvas_.CreateObject("blockedLabel", label, UiRect::Stretch());
    blocked->SetFillColor(f.blockedColor);
    blocked->SetActive(false);
    drive_.blockedLabel = blocked;
    drive_.blockedLook.textColor = f.blockedTextColor;
    drive_.label =
        Label("driveText", label, UiRect::Stretch(), s.driveText, s.valueSize, s.textColor);
    drive_.blockedLook.texts.push_back({drive_.label, s.textColor});
    drive_.holdText = s.driveText;
    drive_.tapText = s.tapDriveText;
    drive_.stopText = s.tapStopText;
    drive_.holdPointerText = f.drivePointerText;
    drive_.tapPointerText = f.drivePointerTapText;
    driveLabel_ = label;
    panels_.push_back(label);
    drive_.trigger = trigger;
    // Beside the label, bobbing sideways onto it: over it, it would stand where the arrows
    // towards zombies below the field's edge show.
    IUiObject* pointer = PointerTag("tutorialLabe", label, layout_.DrivePointer(),
                                    f.drivePointerText, f.drivePointerArrow, &drive_.pointerWord);
    drive_.tutorialLabel = pointer;
    drivePointer_ = pointer;
    // At rest the tag's right edge lies pointerBob to the left of the label, and the bob moves it
    // right by the same amount, so it just touches the label at the end of its swing. Relayout
    // passes the same vector again when it places the pointer.
    pointers_.push_back(std::make_unique<UiTutorialPointer>(
        tweens_, *pointer, Vec2(f.pointerBob, 0.0f), f.pointerBobSeconds));
    pointers_.back()->OnShownChange([this](bool shown) { RaiseDriveLabel(shown); });
    drive_.pointer = pointers_.back().get();
}

void HudTemplate::BuildBannerAndTutorialLines() {
    const HudSettings& s = settings_;
    const HudFeedbackSettings& f = s.feedback;
    IUiFadeGroup* banner =
        canvas_.CreateFadeGroup("WaveBanner", canvas_.SafeArea(), layout_.Banner());
    banner->SetFillColor(f.bannerColor);
    bannerPanel_ = banner;
    IUiText* bannerText =
        Label("bannerText", banner, UiRect::Stretch(), "", s.bigSize, s.textColor);
    banner_ = std::make_unique<UiWaveBanner>(
        tweens_, *banner, *bannerText,
        UiWaveBanner::Texts{f.waveStartPrefix, f.waveClearedSuffix, f.waveCountInfix,
                            f.waveCountSuffix, s.valueSize},
        f.bannerFadeSeconds, f.bannerHoldSeconds);
    // The container gets a plain pointer while banner_ keeps the ownership. InitRewards later
    // reads this pointer to find the group it hands to the rewards as their banner.
    container_.waveBanner = banner_.get();

    IUiObject* goal = canvas_.CreateObject("tutorialGoal", canvas_.SafeArea(), layout_.Goal());
    goal->SetFillColor(f.goalColor);
    goalPanel_ = goal;
    // The longest line of the display keeps a margin inside its panel at large text too.
    Label("goalText", goal, UiRect::Stretch(), f.goalText, s.titleSize, s.textColor,
          f.largeGoalTextSize);
    // The goal line is switched on and off as a plain object, while the banner and the hint are
    // fade groups run by objects of their own, which get their hold times from the settings.
    goal->SetActive(false);
    container_.tutorialGoal = goal;

    // The hint lies over the field above the drive label, raised as it is while the tutorial
    // points at a button.
    IUiFadeGroup* hint =
        canvas_.CreateFadeGroup("tutorialHint", canvas_.SafeArea(), layout_.Hint());
    hint->SetFillColor(f.hintColor);
    hintPanel_ = hint;
    IUiText* hintText = Label("hintText", hint, UiRect::Stretch(), "", s.valueSize, s.textColor);
    hint_ = std::make_unique<UiTutorialHint>(tweens_, *hint, *hintText, f.hintHoldSeconds);
    container_.tutorialHint = hint_.get();
}

// Can run only after the constructor, because it dereferences the pause and finish backgrounds and
// passes on the NEXT button. Until it has run, levels_ has no LEVELS button for PlaceFinishPanel
// to place.
void HudTemplate::BuildLevelList(std::int32_t levelCount) {
    LevelListTemplate(canvas_, settings_)
        .Build(levels_, LevelListTemplate::Parents{*pauseBg_, *finishBg_, finish_.nextButton},
               levelCount);
    LevelListTemplate::Place(levels_, settings_, layout_.Landscape());
    container_.levelListPanel = &levels_;
    // LEVELS above the finish panel's NEXT joins it beside the results in landscape.
    finishLevelsRect_ = levels_.finishLevelsButton->Rect();
    // The button's rectangle is saved before this call because PlaceFinishPanel overwrites it in
    // landscape. The saved copy gives the place to return to in portrait and the button's size in
    // landscape.
    PlaceFinishPanel();
}

void HudTemplate::BuildRewardsBehindBanner() {
    const HudRewardSettings& r = settings_.rewards;
    IUiObject* layer = canvas_.CreateObject("RewardsBehindBanner", canvas_.SafeArea());
    rewards_.confetti = std::make_unique<UiParticlePool>(canvas_, *layer);
    // The pool is stocked in full here, so a burst during play reuses these pieces and creates no
    // elements. A null second argument to Add marks a piece that is a plain shape without a text.
    rewards_.confetti->Reserve(r.confettiCount);
    for (std::size_t i = 0; i < r.confettiCount; ++i)
        rewards_.confetti->Add(*canvas_.CreateObject("confetti", layer), nullptr);
}

void HudTemplate::BuildRewardsOverControls() {
    const HudRewardSettings& r = settings_.rewards;
    // Under the root, so that the pieces may cross the safe area's edges.
    IUiObject* layer = canvas_.CreateObject("RewardsOverControls", nullptr);
    rewards_.sparks = std::make_unique<UiParticlePool>(canvas_, *layer);
    rewards_.sparks->Reserve(r.sparkCount);
    for (std::size_t i = 0; i < r.sparkCount; ++i)
        rewards_.sparks->Add(*canvas_.CreateObject("spark", layer), nullptr);
    rewards_.coins = std::make_unique<UiParticlePool>(canvas_, *layer);
    rewards_.coins->Reserve(r.coinCount);
    for (std::size_t i = 0; i < r.coinCount; ++i) {
        // The coin is made straight from the canvas and not through Label, so it is not in texts_
        // and the large text switch leaves its size alone.
        IUiText* coin = canvas_.CreateText("coin", layer);
        coin->SetText(r.coinGlyph);
        coin->SetFontSize(r.coinSize);
        // A coin is at once the element that moves and the text that is drawn, so it is passed for
        // both arguments.
        rewards_.coins->Add(*coin, coin);
    }
    // The coins' target is the gold text from BuildTopBar, which must therefore run before this
    // method.
    rewards_.goldTarget = container_.goldText;
    rewards_.settings = r;
}

// Works on a copy of the services, so that a missing gold panel can be filled in from the
// container without touching the caller's struct. That panel may still be null, which is why the
// callback below checks it.
void HudTemplate::InitRewards(const UiRewardServices& services) {
    UiRewardServices bound = services;
    if (!bound.goldPanel)
        bound.goldPanel = container_.GoldPanel();
    rewards_.banner = container_.waveBanner ? &container_.waveBanner->Group() : nullptr;
    rewards_.Init(bound);
    GoldCurrencyPanel* gold = bound.goldPanel;
    // motion_ holds the subscription. The callback keeps this object and the gold panel by plain
    // pointer, so both have to outlive it. One change of the setting reaches the finish panel, the
    // gold counter and the pointers of the drive control and the four buttons together.
    motion_ = services.reducedMotion.Subscribe([this, gold](bool still) {
        finish_.SetStill(still);
        if (gold)
            gold->SetStill(still);
        for (const std::unique_ptr<UiTutorialPointer>& pointer : pointers_)
            pointer->SetStill(still);
    });
}

Vec2 HudTemplate::ScreenSize() const {
    return canvas_.ScreenRect(*canvas_.Root()).Size();
}

// Gives the part of the screen left free for the field, in screen pixels. The layout answers in
// reference pixels, so its distances are multiplied by the canvas scale: with the default sizes
// the top bar ends at 12 + 96 = 108, which at a scale of 2 puts the view's top 216 pixels under
// the safe area's.
UiScreenRect HudTemplate::FieldView() const {
    const UiScreenRect safe = canvas_.ScreenRect(*canvas_.SafeArea());
    UiScreenRect view = safe;
    const float scale = canvas_.CanvasScale();
    view.min.y = safe.min.y + layout_.TopBarBottom() * scale;
    // The lower edge is measured from the label itself rather than taken from the layout, so the
    // view gets shorter while a tutorial pointer holds the label raised.
    view.max.y = canvas_.ScreenRect(*driveLabel_).min.y;
    view.min.x = safe.min.x + layout_.SideLane() * scale;
    view.max.x = safe.max.x - layout_.SideLane() * scale;
    // On a very small safe area the drive label can reach above the top bar's end, and the two
    // side lanes can meet. The view then becomes empty instead of getting a negative size.
    view.max.y = std::max(view.max.y, view.min.y);
    view.max.x = std::max(view.max.x, view.min.x);
    return view;
}

void HudTemplate::BuildArrows() {
    const HudSettings& s = settings_;
    arrows_.size = s.arrowSize;
    for (OffscreenEnemyArrows::Arrow& arrow : arrows_.arrows) {
        // Placed by the arrows themselves, in screen terms, so they hang from the root.
        arrow.panel = canvas_.CreateObject("enemyArrow", nullptr,
                                           UiRect::At(Vec2(0.0f), Vec2(0.0f), Vec2(s.arrowSize)));
        arrow.panel->SetFillColor(s.panelColor);
        arrow.panel->SetActive(false);
        arrow.text = Label("arrow", arrow.panel, UiRect::Stretch(), "", s.valueSize, s.arrowColor);
    }
}

void HudTemplate::BuildFinishPanel() {
    const HudSettings& s = settings_;
    IUiFadeGroup* cg = canvas_.CreateFadeGroup("FinishLevelPanel", nullptr);
    // The dimmer takes the pointer, so the controls below cannot be pressed while it shows.
    IUiFadeGroup* dim = canvas_.CreateFadeGroup("fadeCg", cg);
    dim->SetFillColor(s.dimColor);
    dim->SetCatchesPointer(true);
    const HudFeedbackSettings& f = s.feedback;
    // Under the title: the stars, five figure rows (three of the level, its time and its best),
    // the new-best and round lines, and what carries over, above the button.
    constexpr int kRows = 5;
    // PlaceFinishPanel places NEXT again with an edge of 32 of its own, so the two numbers must
    // stay equal, or the room worked out below no longer matches where the button stands.
    constexpr float kNextGap = 32.0f;
    const float rowsTop = f.resultsTop + f.starRowHeight;
    // The level list's LEVELS stands inside the panel between what carries over and NEXT, its
    // gap from each; the panel grows by what that row needs beyond the room it had there.
    const LevelListSettings& l = s.levelList;
    const float room = s.finishHeight - f.resultsTop - kNextGap - s.nextHeight;
    // LEVELS needs its height and a gap on either side, and the panel grows only by what is
    // lacking. A button 60 high with gaps of 12 needs 84: where 62 are free the panel grows by 22,
    // and where 84 or more are free by nothing.
    const float levelsRow = std::max(0.0f, 2.0f * l.finishGap + l.buttonSize.y - room);
    const float height = s.finishHeight + (kRows + 2.0f) * f.resultRowHeight + f.starRowHeight +
                         f.carryOverHeight + levelsRow;
    IUiObject* bg = canvas_.CreateObject(
        "bg", cg, UiRect::At(kCentre, Vec2(0.0f), Vec2(s.finishWidth, height)));
    bg->SetFillColor(s.finishColor);
    bg->SetCatchesPointer(true);
    Label("title", bg, Band(40.0f, 60.0f), s.finishTitle, s.bigSize, s.textColor);
    IUiObject* starRow = canvas_.CreateObject("stars", bg, Band(f.resultsTop, f.starRowHeight));
    finishBands_.push_back(starRow);
    for (std::size_t i = 0; i < finish_.stars.size(); ++i) {
        // Centres a row of three: star 0 stands one cell left of the middle, star 1 on it and star
        // 2 one cell right. Another number of stars would need another offset than 1.
        const float x = (static_cast<float>(i) - 1.0f) * f.starRowHeight;
        IUiText* star =
            Label("star", starRow, UiRect::At(kCentre, Vec2(x, 0.0f), Vec2(f.starRowHeight)),
                  f.starGlyph, f.starSize, s.goldColor);
        finish_.stars[i] = star;
    }
    finish_.starEarned = s.goldColor;
    // The values and the names are matched by index and must keep the same order. The first three
    // are counts and start as "0"; the time and the best time start empty, as the test for row < 3
    // below decides.
    IUiText** values[] = {&finish_.killsValue, &finish_.goldValue, &finish_.cellsValue,
                          &finish_.timeValue, &finish_.bestValue};
    const std::string* names[] = {&f.killsLabel, &f.goldLabel, &f.cellsLabel, &f.timeLabel,
                                  &f.bestLabel};
    for (int row = 0; row < kRows; ++row) {
        UiRect band =
            Band(rowsTop + static_cast<float>(row) * f.resultRowHeight, f.resultRowHeight);
        band.offsetMin.x = 48.0f;
        band.offsetMax.x = -48.0f;
        IUiObject* line = canvas_.CreateObject("result", bg, band);
        finishBands_.push_back(line);
        Label("name", line, UiRect::Stretch(), *names[row], s.titleSize, s.textColor)
            ->SetAlign(UiTextAlign::Left);
        IUiText* value =
            Label("value", line, UiRect::Stretch(), row < 3 ? "0" : "", s.titleSize, s.goldColor);
        value->SetAlign(UiTextAlign::Right);
        *values[row] = value;
    }
    const float linesTop = rowsTop + kRows * f.resultRowHeight;
    IUiText* best = Label("newBest", bg, Band(linesTop, f.resultRowHeight), f.newBestText,
                          s.valueSize, s.goldColor);
    // Hidden until there is a new best, but its row stays reserved, so the round line and the line
    // about what carries over do not move.
    best->SetActive(false);
    finish_.newBest = best;
    finishBands_.push_back(best);
    finish_.roundText =
        Label("roundText", bg, Band(linesTop + f.resultRowHeight, f.resultRowHeight), "",
              s.titleSize, s.tutorialColor);
    finish_.roundNotice = f.roundNotice;
    finishBands_.push_back(finish_.roundText);
    finishBands_.push_back(Label("carryOver", bg,
                                 Band(linesTop + 2.0f * f.resultRowHeight, f.carryOverHeight),
                                 f.carryOverText, s.creditsNoteSize, s.textColor));
    finishHeight_ = height;
    // Marks where the results end, without the buttons under them. In landscape NEXT and LEVELS
    // stand beside the results, so PlaceFinishPanel builds the panel's height from this value and
    // uses finishHeight_ in portrait.
    finishContentHeight_ = linesTop + 2.0f * f.resultRowHeight + f.carryOverHeight;
    IUiButton* next = FootButton("NextButton", bg, kNextGap, Vec2(s.nextWidth, s.nextHeight),
                                 s.nextText, s.bigSize);
    finish_.cg = cg;
    finish_.fadeCg = dim;
    finish_.bg = bg;
    finish_.nextButton = next;
    finishBg_ = bg;
}

void HudTemplate::BuildLoadingScreen() {
    const HudSettings& s = settings_;
    IUiObject* screen = canvas_.CreateObject("LoadingScreen", nullptr);
    screen->SetFillColor(s.loadingColor);
    // The screen takes the pointer itself and covers the whole root, so no control under it can be
    // pressed while the game loads.
    screen->SetCatchesPointer(true);
    Label("label", screen, UiRect::Stretch(), s.loadingText, s.bigSize, s.textColor);
    loading_.node = screen;
}

void HudTemplate::BuildPauseButton() {
    const HudSettings& s = settings_;
    IUiButton* button = canvas_.CreateButton("PauseButton", canvas_.SafeArea(), layout_.Pause());
    button->SetFillColor(s.panelColor);
    Label("label", button, UiRect::Stretch(), s.pauseText, s.valueSize, s.textColor);
    pause_.pauseButton = button;
    pauseButton_ = button;
}

void HudTemplate::BuildPausePanel() {
    const HudSettings& s = settings_;
    IUiFadeGroup* cg = DimmedScreen("PausePanel");
    // The panel keeps inside the safe area, as the save notice it hangs under does; Relayout
    // gives the stand-in the safe area's place and the panel its own.
    pauseSafe_ = canvas_.CreateObject("safe", cg);
    IUiObject* bg = canvas_.CreateObject("bg", pauseSafe_);
    bg->SetFillColor(s.pausePanelColor);
    bg->SetCatchesPointer(true);
    pauseBg_ = bg;
    Label("title", bg, Band(32.0f, 60.0f), s.pauseTitle, s.bigSize, s.textColor);

    // The panel's buttons in the order they stand; the layout gives each its place, in one
    // column or two as they fit, so a button added here finds room without moving the others.
    using Cell = HudLayout::PauseCell;
    // A row of the table below. It gives the address of the member that receives the button and,
    // where the panel changes the button's text later, of the one that receives its label; a null
    // label means the text stays as built.
    struct Entry {
        const char* name;
        const std::string& text;
        Cell cell;
        IUiButton** button;
        IUiText** label;
    };
    const Entry entries[] = {
        {"ResumeButton", s.resumeText, Cell::Wide, &pause_.resumeButton, nullptr},
        {"SoundButton", s.soundOnText, Cell::Row, &pause_.soundButton, &pause_.soundText},
        {"VibrationButton", s.vibrationOnText, Cell::Row, &pause_.vibrationButton,
         &pause_.vibrationText},
        {"MotionButton", s.motionFullText, Cell::Row, &pause_.motionButton, &pause_.motionText},
        {"DriveButton", s.driveHoldSwitchText, Cell::Row, &pause_.driveButton, &pause_.driveText},
        {"HowToPlayButton", s.howToPlayText, Cell::Row, &howToPlay_.howToPlayButton, nullptr},
        {"TextSizeButton", s.textNormalText, Cell::Row, &pause_.textSizeButton,
         &pause_.textSizeText},
        // Export and import always share a row.
        {"ExportButton", s.exportText, Cell::Half, &pause_.exportButton, nullptr},
        {"ImportButton", s.importText, Cell::Half, &pause_.importButton, nullptr},
    };
    // The cells are gathered in a pass of their own because the choice between one and two columns
    // depends on the whole list, and the labels' sizes depend on that choice. pauseCells_ and
    // pauseButtons_ keep the table's order, which PlacePausePanel relies on.
    for (const Entry& entry : entries)
        pauseCells_.push_back(entry.cell);
    // With the default sizes one column would take 8 rows, or 8 * 88 - 16 = 688 pixels, where 700
    // - 120 - 140 = 440 are free. Two to a row makes 5 rows and 424 pixels, which fit at full
    // height, so the labels apart from RESUME use the smaller size.
    const bool twoColumns = layout_.PauseInTwoColumns(pauseCells_);
    for (const Entry& entry : entries) {
        IUiButton* button = canvas_.CreateButton(entry.name, bg);
        button->SetFillColor(s.buttonColor);
        const bool half = twoColumns && entry.cell != Cell::Wide;
        IUiText* text = Label("label", button, UiRect::Stretch(), entry.text,
                              half ? s.pauseHalfTextSize : s.valueSize, s.textColor,
                              half ? s.pauseHalfLargeTextSize : 0.0f);
        *entry.button = button;
        if (entry.label)
            *entry.label = text;
        pauseButtons_.push_back(button);
    }
    pause_.transferText = Label("transfer", bg, {}, "", s.noteSize, s.textColor);
    pause_.motionFullText = s.motionFullText;
    pause_.motionReducedText = s.motionReducedText;
    pause_.soundOnText = s.soundOnText;
    pause_.soundOffText = s.soundOffText;
    pause_.vibrationOnText = s.vibrationOnText;
    pause_.vibrationOffText = s.vibrationOffText;
    pause_.driveHoldText = s.driveHoldSwitchText;
    pause_.driveTapText = s.driveTapSwitchText;
    pause_.textNormalText = s.textNormalText;
    pause_.textLargeText = s.textLargeText;
    BuildCreditsButton(bg);
    pause_.cg = cg;
    // Hidden until the game is paused; Init shows it from then on as the pause says.
    CanvasGroupHelper::Show(*cg, false);
}

void HudTemplate::PlacePausePanel() {
    pauseSafe_->SetRect(canvas_.SafeArea()->Rect());
    pauseBg_->SetRect(layout_.PausePanel());
    // One rectangle comes back for each cell, in the order of the cells, so buttons and places
    // share an index. With the default sizes in landscape the 8 rows fall into columns of 3, 3 and
    // 2, and 3 rows take 248 of the 256 pixels free.
    const std::vector<UiRect> places = layout_.PauseButtons(pauseCells_);
    for (std::size_t i = 0; i < pauseButtons_.size(); ++i)
        pauseButtons_[i]->SetRect(places[i]);
    pause_.transferText->SetRect(layout_.PauseTransferLine(pauseCells_));
}

void HudTemplate::BuildSaveNotice() {
    const HudSettings& s = settings_;
    IUiObject* panel = canvas_.CreateObject("SaveNotice", canvas_.SafeArea(), layout_.SaveNotice());
    panel->SetFillColor(s.saveNoticeColor);
    saveNoticePanel_ = panel;
    IUiText* text = Label("saveNoticeText", panel, UiRect::Stretch(), s.saveNoticeText, s.titleSize,
                          s.textColor);
    saveNotice_ = std::make_unique<UiSaveNotice>(*panel, *text, s.saveNoticeText);
}

// Makes a button centred at its parent's foot. The gap is passed as a positive distance and
// negated here, because offsets count downwards and the button has to stand above the bottom edge.
IUiButton* HudTemplate::FootButton(const std::string& name, IUiObject* parent, float gap,
                                   const Vec2& size, const std::string& text, float textSize) {
    const HudSettings& s = settings_;
    IUiButton* button = canvas_.CreateButton(
        name, parent, UiRect::At(kUiBottomCentre, Vec2(0.0f, -gap), size, kUiBottomCentre));
    button->SetFillColor(s.buttonColor);
    Label("label", button, UiRect::Stretch(), text, textSize, s.textColor);
    return button;
}

void HudTemplate::BuildCreditsButton(IUiObject* pausePanel) {
    const HudSettings& s = settings_;
    const Vec2 size(s.creditsButtonWidth, s.creditsButtonHeight);
    credits_.creditsButton = FootButton("CreditsButton", pausePanel, s.creditsButtonGap, size,
                                        s.creditsText, s.titleSize);
    // Without QUIT the CREDITS button keeps its own width in the middle of the foot, and
    // pause_.quitButton is not set.
    if (!s.quitButton)
        return;
    // CREDITS and QUIT share the foot, half the rows' width each, like EXPORT and IMPORT.
    const float half = (s.pauseRowWidth - s.pauseRowSpacing) * 0.5f;
    // With rows 440 wide and a spacing of 16 each half is 212 and the shift 114. CREDITS then runs
    // from 220 to 8 left of the middle and QUIT from 8 to 220 right of it, leaving the usual 16
    // between them.
    const float shift = (half + s.pauseRowSpacing) * 0.5f;
    const Vec2 halfSize(half, s.creditsButtonHeight);
    credits_.creditsButton->SetRect(
        UiRect::At(kUiBottomCentre, Vec2(-shift, -s.creditsButtonGap), halfSize, kUiBottomCentre));
    pause_.quitButton =
        FootButton("QuitButton", pausePanel, s.creditsButtonGap, halfSize, s.quitText, s.titleSize);
    pause_.quitButton->SetRect(
        UiRect::At(kUiBottomCentre, Vec2(shift, -s.creditsButtonGap), halfSize, kUiBottomCentre));
}

void HudTemplate::BuildCreditsPanel(const GameCredits& credits) {
    const HudSettings& s = settings_;
    IUiFadeGroup* cg = DimmedScreen("CreditsPanel");

    // PlaceCreditsPanel gives every part below its place.
    IUiObject* bg = canvas_.CreateObject("bg", cg);
    bg->SetFillColor(s.pausePanelColor);
    bg->SetCatchesPointer(true);
    creditsBg_ = bg;
    creditsTitle_ = Label("title", bg, {}, s.creditsTitle, s.bigSize, s.textColor);
    credits_.gameText = Label("game", bg, {}, credits.game, s.valueSize, s.textColor);
    credits_.versionText =
        Label("version", bg, {}, s.versionPrefix + credits.version, s.titleSize, s.goldColor);
    creditsBuiltWith_ = Label("builtWith", bg, {}, s.builtWithText, s.titleSize, s.textColor);
    creditsBuiltWith_->SetAlign(UiTextAlign::Left);
    for (const GameCredits::Component& component : credits.components) {
        // The name and version from the left, the licence from the right; at large text the
        // rows keep their size, as the longest of them fill their width already.
        IUiObject* line = canvas_.CreateObject("component", bg);
        IUiText* name = Label("name", line, UiRect::Stretch(),
                              component.name + " " + GameCredits::ShortVersion(component.version),
                              s.creditsRowSize, s.textColor, s.creditsRowSize);
        name->SetAlign(UiTextAlign::Left);
        IUiText* licence = Label("licence", line, UiRect::Stretch(), component.licence,
                                 s.creditsRowSize, s.goldColor, s.creditsRowSize);
        licence->SetAlign(UiTextAlign::Right);
        // The name, the licence and the line of a component are added together, so the same index
        // in the three lists means the same component.
        credits_.componentTexts.push_back(name);
        credits_.licenceTexts.push_back(licence);
        creditsLines_.push_back(line);
    }
    for (const std::string& note : s.creditsNote)
        creditsNotes_.push_back(Label("note", bg, {}, note, s.creditsNoteSize, s.textColor));
    credits_.backButton = FootButton("BackButton", bg, 28.0f, Vec2(s.backWidth, s.backHeight),
                                     s.backText, s.valueSize);
    credits_.cg = cg;
    // Hidden until it is opened; Init keeps it so until then.
    CanvasGroupHelper::Show(*cg, false);
}

void HudTemplate::BuildHowToPlayPanel() {
    const HudSettings& s = settings_;
    IUiFadeGroup* cg = DimmedScreen("HowToPlayPanel");
    // A rule has two lines of text, so there are half as many rules as lines. The lines of rule r
    // land in lineTexts at 2r and 2r + 1.
    const int rules = static_cast<int>(HowToPlayPanel::kLineCount / 2);
    IUiObject* bg = canvas_.CreateObject("bg", cg);
    bg->SetFillColor(s.pausePanelColor);
    bg->SetCatchesPointer(true);
    howToPlayBg_ = bg;
    howToPlay_.titleText = Label("title", bg, {}, s.rulesTitle, s.bigSize, s.textColor);
    const float margin = 16.0f;
    const float textLeft = margin + s.rulesPictureWidth + 16.0f;
    for (int rule = 0; rule < rules; ++rule) {
        IUiObject* row = canvas_.CreateObject("rule", bg);
        howToPlayRows_.push_back(row);
        IUiObject* picture = canvas_.CreateObject(
            "picture", row,
            UiRect::At(Vec2(0.0f, 0.5f), Vec2(margin, 0.0f),
                       Vec2(s.rulesPictureWidth, s.rulesPictureHeight), Vec2(0.0f, 0.5f)));
        DrawRulePicture(rule, picture);
        howToPlay_.pictures.push_back(picture);
        for (int line = 0; line < 2; ++line) {
            const float half = s.rulesRowHeight * 0.5f;
            // Each line is drawn 6 pixels towards the row's middle, so the pair reads as one
            // block. In a row 76 high the first band covers 6 to 44 and the second 32 to 70.
            UiRect band = Band(static_cast<float>(line) * half + (line == 0 ? 6.0f : -6.0f), half);
            band.offsetMin.x = textLeft;
            band.offsetMax.x = -margin;
            IUiText* text = Label("line", row, band, "", s.rulesTextSize, s.textColor);
            text->SetAlign(UiTextAlign::Left);
            howToPlay_.lineTexts.push_back(text);
        }
    }
    howToPlay_.backButton = FootButton("BackButton", bg, 28.0f, Vec2(s.backWidth, s.backHeight),
                                       s.backText, s.valueSize);
    howToPlay_.cg = cg;
    PlaceHowToPlayPanel();
    // Hidden until it is opened; Init keeps it so until then.
    CanvasGroupHelper::Show(*cg, false);
}

void HudTemplate::PlaceHowToPlayPanel() {
    const HudSettings& s = settings_;
    // In landscape the rules stand in two columns of three under a higher title, so that the
    // screen fits the short height.
    const bool wide = layout_.Landscape();
    const int columns = wide ? 2 : 1;
    const float width = wide ? s.rulesLandscapeColumnWidth : s.rulesWidth;
    const float rulesTop = wide ? s.rulesLandscapeTop : s.rulesTop;
    const int rules = static_cast<int>(howToPlayRows_.size());
    // Rounds up, so six rules make three to a column in landscape and a seventh would make four.
    // The lower limit of 1 keeps the divisions in the loop from dividing by zero when there are no
    // rows.
    const int perColumn = std::max(1, (rules + columns - 1) / columns);
    for (int rule = 0; rule < rules; ++rule) {
        const float column = static_cast<float>(rule / perColumn);
        UiRect row = Band(rulesTop + static_cast<float>(rule % perColumn) * s.rulesRowHeight,
                          s.rulesRowHeight);
        // Band spans its whole parent. Pulling the right anchor back to the left edge turns the
        // offsets into a fixed column: in landscape rule 4 falls into column 1, row 1, which is
        // 500 to 1000 across and 152 to 228 down.
        row.anchorMax.x = 0.0f;
        row.offsetMin.x = column * width;
        row.offsetMax.x = (column + 1.0f) * width;
        howToPlayRows_[static_cast<std::size_t>(rule)]->SetRect(row);
    }
    const float rowsEnd = rulesTop + static_cast<float>(perColumn) * s.rulesRowHeight;
    // The closing 28 is the gap BuildHowToPlayPanel gives the Back button, and the 20 is the space
    // between that button and the rules. Six rules need 672 in portrait and 424 in landscape.
    const float height = rowsEnd + 20.0f + s.backHeight + 28.0f;
    howToPlayBg_->SetRect(
        UiRect::At(kCentre, Vec2(0.0f), Vec2(static_cast<float>(columns) * width, height)));
    howToPlay_.titleText->SetRect(Band(wide ? 12.0f : 24.0f, 56.0f));
}

// Returns the screen with the dimmer as its first child, so that what the caller adds lies over
// it. The screen is still shown at this point; the callers hide it once its content is built.
IUiFadeGroup* HudTemplate::DimmedScreen(const std::string& name) {
    IUiFadeGroup* cg = canvas_.CreateFadeGroup(name, nullptr);
    // The dimmer takes the pointer, so nothing behind the screen can be pressed while it shows.
    IUiFadeGroup* dim = canvas_.CreateFadeGroup("dim", cg);
    dim->SetFillColor(settings_.dimColor);
    dim->SetCatchesPointer(true);
    return cg;
}

IUiObject* HudTemplate::Shape(IUiObject* parent, float x, float y, float w, float h,
                              const Color& color) {
    IUiObject* shape = canvas_.CreateObject("shape", parent, Box(x, y, w, h));
    shape->SetFillColor(color);
    return shape;
}

// The coordinates count from the picture's top-left corner and suit the default 96 by 60. Other
// picture sizes in the settings do not scale the shapes. Later shapes cover earlier ones, so the
// order of the calls within a case matters.
void HudTemplate::DrawRulePicture(int rule, IUiObject* p) {
    const HudSettings& s = settings_;
    const Color& rail = s.rulesRailColor;
    const Color& car = s.rulesCarriageColor;
    // The marks are part of the picture, which keeps its size at large text, so they keep
    // theirs.
    auto word = [&](float x, float y, float w, float h, const std::string& text) {
        Label("mark", p, Box(x, y, w, h), text, s.titleSize, s.textColor, s.titleSize);
    };
    switch (rule) {
        case 0:
            // A loop round the player's ground, the train on its top side and a shot flying out
            // at a zombie beyond it.
            Shape(p, 10.0f, 14.0f, 60.0f, 40.0f, s.rulesGroundColor);
            Shape(p, 5.0f, 9.0f, 70.0f, 5.0f, rail);
            Shape(p, 5.0f, 54.0f, 70.0f, 5.0f, rail);
            Shape(p, 5.0f, 9.0f, 5.0f, 50.0f, rail);
            Shape(p, 70.0f, 9.0f, 5.0f, 50.0f, rail);
            for (int i = 0; i < 3; ++i)
                Shape(p, 16.0f + 16.0f * static_cast<float>(i), 5.0f, 14.0f, 14.0f, car);
            Shape(p, 80.0f, 26.0f, 6.0f, 6.0f, s.rulesShotColor);
            Shape(p, 88.0f, 36.0f, 8.0f, 14.0f, s.rulesZombieColor);
            break;
        case 1:
            // A cell of enemy ground, and the same cell taken, with a capture flag on it.
            Shape(p, 2.0f, 14.0f, 34.0f, 34.0f, s.rulesEnemyColor);
            Shape(p, 14.0f, 22.0f, 10.0f, 18.0f, s.rulesZombieColor);
            word(36.0f, 14.0f, 24.0f, 34.0f, "\u2192");
            Shape(p, 60.0f, 14.0f, 34.0f, 34.0f, s.rulesGroundColor);
            Shape(p, 70.0f, 18.0f, 3.0f, 24.0f, rail);
            Shape(p, 73.0f, 18.0f, 14.0f, 9.0f, s.rulesShotColor);
            break;
        case 2:
            // Two carriages of level 1 make one of level 2.
            for (float x : {0.0f, 36.0f}) {
                Shape(p, x, 19.0f, 20.0f, 24.0f, car);
                word(x, 19.0f, 20.0f, 24.0f, "1");
            }
            word(20.0f, 19.0f, 16.0f, 24.0f, "+");
            word(56.0f, 19.0f, 18.0f, 24.0f, "\u2192");
            Shape(p, 75.0f, 16.0f, 21.0f, 30.0f, s.rulesShotColor);
            // Written out instead of calling word, because this mark stands on the bright shot
            // colour and needs the dark panel colour to be readable.
            Label("mark", p, Box(75.0f, 16.0f, 21.0f, 30.0f), "2", s.titleSize, s.pausePanelColor,
                  s.titleSize);
            break;
        case 3:
            // A row of carriages behind the engine.
            for (int i = 0; i < 6; ++i)
                Shape(p, 2.0f + 15.0f * static_cast<float>(i), 22.0f, 13.0f, 18.0f,
                      i == 0 ? rail : car);
            Shape(p, 0.0f, 42.0f, 96.0f, 3.0f, rail);
            break;
        case 4:
            // The train with speed lines behind it.
            for (float y : {22.0f, 30.0f, 38.0f})
                Shape(p, y == 30.0f ? 4.0f : 12.0f, y, 24.0f, 3.0f, rail);
            for (int i = 0; i < 3; ++i)
                Shape(p, 40.0f + 18.0f * static_cast<float>(i), 20.0f, 16.0f, 22.0f, car);
            break;
        // Takes the sixth rule and also whatever number follows it, so a rule added later shows
        // this picture until it gets a case of its own.
        default:
            // A cannon, a small shot and a large one.
            Shape(p, 2.0f, 22.0f, 18.0f, 18.0f, car);
            Shape(p, 18.0f, 27.0f, 20.0f, 8.0f, rail);
            Shape(p, 46.0f, 26.0f, 10.0f, 10.0f, s.rulesShotColor);
            Shape(p, 66.0f, 16.0f, 30.0f, 30.0f, s.rulesShotColor);
            break;
    }
}

void HudTemplate::PlaceCreditsPanel() {
    const HudSettings& s = settings_;
    // In landscape the rows stand in two columns, the title block is tighter and Back stands
    // beside the notes, so that the panel fits the short height.
    const bool wide = layout_.Landscape();
    const int columns = wide ? 2 : 1;
    const float edge = 28.0f;
    const float rowsTop = wide ? 172.0f : 212.0f;
    const int lines = static_cast<int>(creditsLines_.size());
    // Rounds up, so with an odd number the left column takes the extra line: seven components in
    // landscape stand as four and three. The lower limit keeps the division by perColumn valid
    // when the list is empty.
    const int perColumn = std::max(1, (lines + columns - 1) / columns);
    const float notesTop = rowsTop + static_cast<float>(perColumn) * s.creditsRowHeight + 12.0f;
    const float notes = static_cast<float>(creditsNotes_.size()) * s.creditsNoteHeight;
    // In landscape Back stands beside the notes, so the taller of the two counts; in portrait they
    // are stacked. Two notes of 28 and a button of 72 need 72 in landscape and 56 + 20 + 72 = 148
    // in portrait.
    const float foot = wide ? std::max(notes, s.backHeight) : notes + 20.0f + s.backHeight;
    const float height = notesTop + foot + edge;
    const float width = static_cast<float>(columns) * s.creditsWidth;
    creditsBg_->SetRect(UiRect::At(kCentre, Vec2(0.0f), Vec2(width, height)));
    creditsTitle_->SetRect(Band(wide ? 16.0f : 28.0f, 56.0f));
    credits_.gameText->SetRect(Band(wide ? 68.0f : 92.0f, 40.0f));
    credits_.versionText->SetRect(Band(wide ? 104.0f : 132.0f, 32.0f));
    auto row = [&](float top, float rowHeight, int column) {
        UiRect band = Band(top, rowHeight);
        band.anchorMin.x = static_cast<float>(column) / static_cast<float>(columns);
        band.anchorMax.x = static_cast<float>(column + 1) / static_cast<float>(columns);
        band.offsetMin.x = edge;
        band.offsetMax.x = -edge;
        return band;
    };
    creditsBuiltWith_->SetRect(row(rowsTop - 36.0f, 32.0f, 0));
    for (int i = 0; i < lines; ++i) {
        const float top = rowsTop + static_cast<float>(i % perColumn) * s.creditsRowHeight;
        creditsLines_[static_cast<std::size_t>(i)]->SetRect(
            row(top, s.creditsRowHeight, i / perColumn));
    }
    float top = notesTop;
    for (IUiText* note : creditsNotes_) {
        UiRect band = Band(top, s.creditsNoteHeight);
        // The notes have to stop short of the Back button at their right: its width of 240 and an
        // edge of 28 on either side keep 296 pixels clear.
        if (wide)
            band.offsetMax.x = -(s.backWidth + 2.0f * edge);
        note->SetRect(band);
        top += s.creditsNoteHeight;
    }
    const Vec2 back(s.backWidth, s.backHeight);
    credits_.backButton->SetRect(
        wide ? UiRect::At(kUiBottomRight, Vec2(-edge, -edge), back, kUiBottomRight)
             : UiRect::At(kUiBottomCentre, Vec2(0.0f, -edge), back, kUiBottomCentre));
}

// Judges by the safe area and not by the whole screen, since that is where the panels have to fit.
// A square one counts as portrait.
bool HudTemplate::SafeAreaIsLandscape() const {
    const Vec2 safe = canvas_.ScreenRect(*canvas_.SafeArea()).Size();
    return safe.x > safe.y;
}

void HudTemplate::Relayout() {
    layout_.SetLandscape(SafeAreaIsLandscape());
    goldPanel_->SetRect(layout_.Gold());
    levelPanel_->SetRect(layout_.Level());
    wavePanel_->SetRect(layout_.Wave());
    pauseButton_->SetRect(layout_.Pause());
    bannerPanel_->SetRect(layout_.Banner());
    saveNoticePanel_->SetRect(layout_.SaveNotice());
    goalPanel_->SetRect(layout_.Goal());
    hintPanel_->SetRect(layout_.Hint());
    driveArea_->SetRect(layout_.DriveArea());
    // The label's raised state is worked out again from the count, so a turn of the screen in the
    // middle of the tutorial does not drop it onto a pointer that still shows.
    driveLabel_->SetRect(layout_.DriveLabel(pointersShown_ > 0));
    drive_.pointer->Place(layout_.DrivePointer(), Vec2(settings_.feedback.pointerBob, 0.0f));
    // This order must match the BuildUpgradeButton calls in the constructor, because index i
    // stands for a button here, for its element in upgradePresses_ and for its place in the
    // layout.
    const UiMonoUpgradeButton* buttons[] = {&add_, &merge_, &speed_, &damage_};
    for (std::size_t i = 0; i < upgradePresses_.size(); ++i) {
        const int place = static_cast<int>(i);
        upgradePresses_[i]->SetRect(layout_.Upgrade(place));
        buttons[i]->pointer->Place(layout_.ButtonPointer(place), layout_.ButtonPointerBob(place));
        upgradeArrows_[i]->SetText(layout_.ButtonPointerArrow(place));
    }
    PlacePausePanel();
    PlaceCreditsPanel();
    PlaceHowToPlayPanel();
    LevelListTemplate::Place(levels_, settings_, layout_.Landscape());
    PlaceFinishPanel();
}

void HudTemplate::PlaceFinishPanel() {
    const HudSettings& s = settings_;
    const bool wide = layout_.Landscape();
    // In landscape NEXT and LEVELS stand in a column beside the results instead of under them,
    // so that the panel fits the short height.
    const float edge = 32.0f;
    // The side column takes the NEXT button and an edge on either side of it, 240 + 64 = 304 with
    // the default sizes, and the panel widens by that much, from 420 to 724.
    const float side = wide ? s.nextWidth + 2.0f * edge : 0.0f;
    const Vec2 size = wide ? Vec2(s.finishWidth + side, finishContentHeight_ + edge)
                           : Vec2(s.finishWidth, finishHeight_);
    finishBg_->SetRect(UiRect::At(kCentre, Vec2(0.0f), size));
    IUiButton* levels = levels_.finishLevelsButton;
    // The first call keeps the portrait places the panel was built with.
    if (finishBandRects_.empty()) {
        for (const IUiObject* band : finishBands_)
            finishBandRects_.push_back(band->Rect());
    }
    for (std::size_t i = 0; i < finishBands_.size(); ++i) {
        // Starts from the saved portrait rectangle each time, not from the present one, so turning
        // the screen back and forth does not narrow the bands further. In portrait side is 0 and
        // the band returns to its built place.
        UiRect band = finishBandRects_[i];
        band.offsetMax.x -= side;
        finishBands_[i]->SetRect(band);
    }
    const Vec2 next(s.nextWidth, s.nextHeight);
    if (!wide) {
        finish_.nextButton->SetRect(
            UiRect::At(kUiBottomCentre, Vec2(0.0f, -edge), next, kUiBottomCentre));
        if (levels)
            levels->SetRect(finishLevelsRect_);
        return;
    }
    const Vec2 right(1.0f, 0.5f);
    // The difference of the offsets is the size of a rectangle whose two anchors coincide, so this
    // relies on LEVELS being placed at a point and not stretched.
    const Vec2 levelsSize = finishLevelsRect_.offsetMax - finishLevelsRect_.offsetMin;
    const float levelsHeight = levels ? levelsSize.y : 0.0f;
    const float gap = 16.0f;
    const float x = -(edge + s.nextWidth * 0.5f);
    // NEXT and LEVELS are centred together as a stack. With NEXT 96 high, LEVELS 60 and a gap of
    // 16, NEXT moves up by 38 and covers -86 to 10 around the middle, and LEVELS moves down by 56
    // and covers 26 to 86.
    finish_.nextButton->SetRect(
        UiRect::At(right, Vec2(x, -(levelsHeight + gap) * 0.5f), next, Vec2(0.5f)));
    if (levels)
        levels->SetRect(
            UiRect::At(right, Vec2(x, (s.nextHeight + gap) * 0.5f), levelsSize, Vec2(0.5f)));
}

// Lists the texts made through Label, in the order they were built; the flying coins are not among
// them.
std::vector<IUiText*> HudTemplate::Texts() const {
    std::vector<IUiText*> texts;
    for (const SizedText& t : texts_)
        texts.push_back(t.text);
    return texts;
}

// Sets stored sizes and does not scale the present ones, so calling it twice with the same value
// changes nothing and switching back restores the exact normal sizes.
void HudTemplate::SetLargeText(bool large) {
    largeText_ = large;
    for (const SizedText& t : texts_)
        t.text->SetFontSize(large ? t.large : t.size);
}

}  // namespace rr
