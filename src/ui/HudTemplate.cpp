#include "ui/HudTemplate.h"

namespace rr {

namespace {

const Vec2 kTopLeft(0.0f, 0.0f);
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
    : canvas_(canvas), settings_(settings), container_(std::move(numberFormater)), finish_(tweens) {
    BuildTopBar();
    const float step = settings_.upgradeWidth + settings_.upgradeSpacing;
    const float first = -1.5f * step;
    BuildUpgradeButton(add_, settings_.addTitle, first, false);
    BuildUpgradeButton(merge_, settings_.mergeTitle, first + step, false);
    BuildUpgradeButton(speed_, settings_.speedTitle, first + 2.0f * step, true);
    BuildUpgradeButton(damage_, settings_.damageTitle, first + 3.0f * step, true);
    BuildDriveControl();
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
    IUiObject* gold = canvas_.CreateObject(
        "GoldPanel", nullptr,
        UiRect::At(kTopLeft, Vec2(s.margin), Vec2(s.goldWidth, s.goldHeight), kTopLeft));
    gold->SetFillColor(s.panelColor);
    IUiText* goldText =
        Label("goldText", gold, UiRect::Stretch(8.0f), "0", s.valueSize, s.goldColor);
    goldText->SetAlign(UiTextAlign::Left);
    container_.goldText = goldText;

    IUiObject* wave = canvas_.CreateObject(
        "WavePanel", nullptr,
        UiRect::At(kTopCentre, Vec2(0.0f, s.margin),
                   Vec2(s.waveWidth, s.waveHeight + s.killsHeight), kTopCentre));
    wave->SetFillColor(s.panelColor);
    container_.WaveCountText =
        Label("WaveCountText", wave, Band(0.0f, s.waveHeight), "", s.valueSize, s.textColor);
    container_.enemyleftText = Label("enemyleftText", wave, Band(s.waveHeight, s.killsHeight), "",
                                     s.titleSize, s.textColor);
}

void HudTemplate::BuildUpgradeButton(UiMonoUpgradeButton& button, const std::string& title, float x,
                                     bool showsLevel) {
    const HudSettings& s = settings_;
    const float bottom = -(s.margin + s.driveHeight + s.upgradeSpacing * 2.0f);
    IUiButton* press =
        canvas_.CreateButton(title + "Button", nullptr,
                             UiRect::At(kBottomCentre, Vec2(x, bottom),
                                        Vec2(s.upgradeWidth, s.upgradeHeight), kBottomCentre));
    press->SetFillColor(s.buttonColor);
    button.node = press;
    button.Button = press;
    button.EnoughColor = s.EnoughColor;
    button.NotEnoughColor = s.NotEnoughColor;

    Label("title", press, Band(6.0f, 28.0f), title, s.titleSize, s.textColor);
    if (showsLevel)
        button.levelText =
            Label("levelText", press, Band(34.0f, 28.0f), "lvl1", s.titleSize, s.textColor);
    button.goldLabel = canvas_.CreateFadeGroup("goldLabel", press, Band(70.0f, 44.0f));
    button.priceText =
        Label("priceText", button.goldLabel, UiRect::Stretch(), "", s.valueSize, s.EnoughColor);
    button.MaxLabel = canvas_.CreateFadeGroup("MaxLabel", press, Band(70.0f, 44.0f));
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
    const float width = 4.0f * s.upgradeWidth + 3.0f * s.upgradeSpacing;
    IUiPointerTrigger* trigger =
        canvas_.CreatePointerTrigger("trainControlPanel", nullptr,
                                     UiRect::At(kBottomCentre, Vec2(0.0f, -s.margin),
                                                Vec2(width, s.driveHeight), kBottomCentre));
    trigger->SetFillColor(s.driveColor);
    Label("driveText", trigger, UiRect::Stretch(), s.driveText, s.bigSize, s.textColor);
    drive_.trigger = trigger;
    drive_.tutorialLabe =
        Label("tutorialLabe", trigger,
              UiRect::At(kTopCentre, Vec2(0.0f, 8.0f), Vec2(width, 36.0f), kTopCentre),
              s.tutorialText, s.valueSize, s.tutorialColor);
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
