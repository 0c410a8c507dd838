#include "ui/HudTemplate.h"

namespace rr {

namespace {

const Vec2 kTopCentre(0.5f, 0.0f);
const Vec2 kCentre(0.5f, 0.5f);
const Vec2 kBottomCentre(0.5f, 1.0f);

// A rectangle of the given height across the top of its parent, `top` pixels down.
UiRect Band(float top, float height) {
    UiRect r;
    r.anchorMin = Vec2(0.0f, 0.0f);
    r.anchorMax = Vec2(1.0f, 0.0f);
    r.offsetMin = Vec2(0.0f, top);
    r.offsetMax = Vec2(0.0f, top + height);
    return r;
}

}  // namespace

HudTemplate::HudTemplate(IUiCanvas& canvas, const HudSettings& settings,
                         NumberFormater numberFormater, ITweenService& tweens)
    : canvas_(canvas),
      settings_(settings),
      layout_(settings),
      container_(std::move(numberFormater)),
      finish_(tweens) {
    BuildTopBar();
    // The drive area comes before the buttons, so that they lie over it and take the pointer.
    BuildDriveControl();
    BuildUpgradeButton(add_, settings_.addTitle, 0, false);
    BuildUpgradeButton(merge_, settings_.mergeTitle, 1, false);
    BuildUpgradeButton(speed_, settings_.speedTitle, 2, true);
    BuildUpgradeButton(damage_, settings_.damageTitle, 3, true);
    BuildArrows();
    BuildFinishPanel();
    BuildLoadingScreen();

    container_.AddButton = &add_;
    container_.MergeButtom = &merge_;
    container_.speedButton = &speed_;
    container_.DamageButton = &damage_;
    container_.trainControlPanel = &drive_;
    container_.FinishLevelPanel = &finish_;
    container_.LoadingScreen = &loading_;
}

IUiText* HudTemplate::Label(const std::string& name, IUiObject* parent, const UiRect& rect,
                            const std::string& text, float size, const Color& color) {
    IUiText* label = canvas_.CreateText(name, parent, rect);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetTextColor(color);
    return label;
}

void HudTemplate::BuildTopBar() {
    const HudSettings& s = settings_;
    IUiObject* gold = canvas_.CreateObject("GoldPanel", canvas_.SafeArea(), layout_.Gold());
    gold->SetFillColor(s.panelColor);
    panels_.push_back(gold);
    IUiText* goldText =
        Label("goldText", gold, UiRect::Stretch(8.0f), "0", s.valueSize, s.goldColor);
    goldText->SetAlign(UiTextAlign::Left);
    container_.goldText = goldText;

    IUiObject* wave = canvas_.CreateObject("WavePanel", canvas_.SafeArea(), layout_.Wave());
    wave->SetFillColor(s.panelColor);
    panels_.push_back(wave);
    container_.WaveCountText =
        Label("WaveCountText", wave, Band(0.0f, s.waveHeight), "", s.valueSize, s.textColor);
    container_.enemyleftText = Label("enemyleftText", wave, Band(s.waveHeight, s.killsHeight), "",
                                     s.titleSize, s.textColor);
}

void HudTemplate::BuildUpgradeButton(UiMonoUpgradeButton& button, const std::string& title,
                                     int place, bool showsLevel) {
    const HudSettings& s = settings_;
    IUiButton* press =
        canvas_.CreateButton(title + "Button", canvas_.SafeArea(), layout_.Upgrade(place));
    press->SetFillColor(s.buttonColor);
    panels_.push_back(press);
    button.node = press;
    button.Button = press;
    button.EnoughColor = s.EnoughColor;
    button.NotEnoughColor = s.NotEnoughColor;

    Label("title", press, Band(6.0f, 26.0f), title, s.titleSize, s.textColor);
    if (showsLevel)
        button.levelText =
            Label("levelText", press, Band(32.0f, 26.0f), "lvl1", s.titleSize, s.textColor);
    // The price fills the lower part of the button, whatever its height.
    UiRect priceArea = UiRect::Stretch();
    priceArea.offsetMin = Vec2(0.0f, 60.0f);
    priceArea.offsetMax = Vec2(0.0f, -6.0f);
    button.goldLabel = canvas_.CreateFadeGroup("goldLabel", press, priceArea);
    button.priceText =
        Label("priceText", button.goldLabel, UiRect::Stretch(), "", s.valueSize, s.EnoughColor);
    button.MaxLabel = canvas_.CreateFadeGroup("MaxLabel", press, priceArea);
    Label("max", button.MaxLabel, UiRect::Stretch(), s.maxText, s.valueSize, s.goldColor);
    // Drawn over the button but never taking the pointer: a press that cannot buy still
    // reaches the button, and the tutorial step waiting for it.
    button.UnActiveLabel = canvas_.CreateFadeGroup("UnActiveLabel", press, UiRect::Stretch());
    button.UnActiveLabel->SetFillColor(s.unActiveColor);
    button.UnActiveLabel->SetBlocksInput(false);

    IUiText* pointer =
        Label("tutorailVisual", press,
              UiRect::At(kTopCentre, Vec2(0.0f, -4.0f), Vec2(s.upgradeWidth, 36.0f), kBottomCentre),
              s.tutorialText, s.valueSize, s.tutorialColor);
    button.tutorailVisual = pointer;
}

void HudTemplate::BuildDriveControl() {
    const HudSettings& s = settings_;
    // The whole lower area holds to drive and lets the field show through; only its label is
    // drawn, on a panel of its own so that it reads over any ground.
    IUiPointerTrigger* trigger =
        canvas_.CreatePointerTrigger("trainControlPanel", canvas_.SafeArea(), layout_.DriveArea());
    trigger->SetFillColor(s.driveAreaColor);
    IUiObject* label = canvas_.CreateObject("driveLabel", trigger, layout_.DriveLabel());
    label->SetFillColor(s.driveColor);
    Label("driveText", label, UiRect::Stretch(), s.driveText, s.valueSize, s.textColor);
    driveLabel_ = label;
    panels_.push_back(label);
    drive_.trigger = trigger;
    drive_.tutorialLabe =
        Label("tutorialLabe", label,
              UiRect::At(kTopCentre, Vec2(0.0f, -4.0f), Vec2(s.driveWidth, 36.0f), kBottomCentre),
              s.tutorialText, s.valueSize, s.tutorialColor);
}

Vec2 HudTemplate::ScreenSize() const {
    return canvas_.ScreenRect(*canvas_.Root()).Size();
}

UiScreenRect HudTemplate::FieldView() const {
    const UiScreenRect safe = canvas_.ScreenRect(*canvas_.SafeArea());
    UiScreenRect view = safe;
    view.min.y = safe.min.y + layout_.TopBarBottom() * canvas_.CanvasScale();
    view.max.y = canvas_.ScreenRect(*driveLabel_).min.y;
    if (view.max.y < view.min.y)
        view.max.y = view.min.y;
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
    IUiObject* bg = canvas_.CreateObject(
        "bg", cg, UiRect::At(kCentre, Vec2(0.0f), Vec2(s.finishWidth, s.finishHeight)));
    bg->SetFillColor(s.finishColor);
    bg->SetCatchesPointer(true);
    Label("title", bg, Band(40.0f, 60.0f), s.finishTitle, s.bigSize, s.textColor);
    IUiButton* next =
        canvas_.CreateButton("NextButton", bg,
                             UiRect::At(kBottomCentre, Vec2(0.0f, -32.0f),
                                        Vec2(s.nextWidth, s.nextHeight), kBottomCentre));
    next->SetFillColor(s.buttonColor);
    Label("label", next, UiRect::Stretch(), s.nextText, s.bigSize, s.textColor);
    finish_.cg = cg;
    finish_.fadeCg = dim;
    finish_.bg = bg;
    finish_.NextButton = next;
}

void HudTemplate::BuildLoadingScreen() {
    const HudSettings& s = settings_;
    IUiObject* screen = canvas_.CreateObject("LoadingScreen", nullptr);
    screen->SetFillColor(s.loadingColor);
    screen->SetCatchesPointer(true);
    Label("label", screen, UiRect::Stretch(), s.loadingText, s.bigSize, s.textColor);
    loading_.node = screen;
}

}  // namespace rr
