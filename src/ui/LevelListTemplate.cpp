#include "ui/LevelListTemplate.h"

#include "ui/CanvasGroupHelper.h"

namespace rr {

namespace {

// A rectangle across its parent from `left` to `right` pixels in from its left edge.
UiRect Span(float left, float right) {
    UiRect r;
    r.anchorMin = Vec2(0.0f, 0.0f);
    r.anchorMax = Vec2(0.0f, 1.0f);
    r.offsetMin = Vec2(left, 0.0f);
    r.offsetMax = Vec2(right, 0.0f);
    return r;
}

// A band of the given height across its parent, `top` pixels down, `inset` in from both sides.
UiRect ListBand(float top, float height, float inset = 0.0f) {
    UiRect r;
    r.anchorMin = Vec2(0.0f, 0.0f);
    r.anchorMax = Vec2(1.0f, 0.0f);
    r.offsetMin = Vec2(inset, top);
    r.offsetMax = Vec2(-inset, top + height);
    return r;
}

constexpr float kTitleTop = 24.0f;
constexpr float kTitleHeight = 56.0f;
constexpr float kTotalHeight = 40.0f;
constexpr float kRowInset = 20.0f;
constexpr float kCloseGap = 24.0f;

}  // namespace

IUiText* LevelListTemplate::Label(const std::string& name, IUiObject* parent, const UiRect& rect,
                                  const std::string& text, float size, const Color& color) {
    IUiText* label = canvas_.CreateText(name, parent, rect);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetTextColor(color);
    return label;
}

IUiButton* LevelListTemplate::Button(const std::string& name, IUiObject* parent, const UiRect& rect,
                                     const std::string& text, float size) {
    IUiButton* button = canvas_.CreateButton(name, parent, rect);
    button->SetFillColor(s_.buttonColor);
    Label("label", button, UiRect::Stretch(), text, size, s_.textColor);
    return button;
}

void LevelListTemplate::BuildRow(LevelListPanel& panel, IUiObject* bg, float top) {
    const LevelListSettings& l = s_.levelList;
    LevelListPanel::Entry entry;
    entry.button = canvas_.CreateButton("level", bg, ListBand(top, l.rowHeight, kRowInset));
    entry.button->SetFillColor(l.rowColor);
    entry.name = Label("name", entry.button, Span(14.0f, 130.0f), "", s_.titleSize, s_.textColor);
    entry.name->SetAlign(UiTextAlign::Left);
    for (int star = 0; star < ILevelRecords::kMaxStars; ++star) {
        const float left = 134.0f + static_cast<float>(star) * l.starSize;
        entry.stars.push_back(Label("star", entry.button, Span(left, left + l.starSize),
                                    l.starGlyph, l.starSize, l.noStarColor));
    }
    entry.best =
        Label("best", entry.button, Span(240.0f, 320.0f), l.noTimeText, s_.titleSize, s_.goldColor);
    entry.state =
        Label("state", entry.button, Span(322.0f, 430.0f), "", s_.titleSize * 0.72f, s_.textColor);
    entry.state->SetAlign(UiTextAlign::Right);
    panel.entries.push_back(entry);
}

void LevelListTemplate::Build(LevelListPanel& panel, const Parents& parents,
                              std::int32_t levelCount) {
    const LevelListSettings& l = s_.levelList;
    panel.settings = l;

    // The pause panel's title band holds LEVELS at its right end and, in a replay, BACK at its
    // left end, so the panel's rows below stay as they are.
    const float bandMiddle = 32.0f + 30.0f;
    panel.LevelsButton = Button(
        "LevelsButton", &parents.pausePanel,
        UiRect::At(kUiTopRight, Vec2(-l.buttonMargin, bandMiddle), l.buttonSize, Vec2(1.0f, 0.5f)),
        l.levelsText, s_.titleSize);
    panel.BackButton = Button(
        "LeaveReplayButton", &parents.pausePanel,
        UiRect::At(kUiTopLeft, Vec2(l.buttonMargin, bandMiddle), l.buttonSize, Vec2(0.0f, 0.5f)),
        l.backText, s_.titleSize);
    panel.BackButton->SetActive(false);
    // Inside the finish panel, just above its NEXT, in the row the panel keeps for it, so it
    // rises in with the panel and stands clear of the dimmed controls below.
    const float nextTop =
        parents.nextButton != nullptr ? parents.nextButton->Rect().offsetMin.y : 0.0f;
    panel.FinishLevelsButton =
        Button("FinishLevelsButton", &parents.finishPanel,
               UiRect::At(kUiBottomCentre, Vec2(0.0f, nextTop - l.finishGap),
                          Vec2(l.buttonSize.x * 1.6f, l.buttonSize.y), kUiBottomCentre),
               l.levelsText, s_.titleSize);
    panel.NextButton = parents.nextButton;

    IUiFadeGroup* cg = canvas_.CreateFadeGroup("LevelListPanel", nullptr);
    // The dimmer takes the pointer, so nothing behind the list can be pressed while it shows.
    IUiFadeGroup* dim = canvas_.CreateFadeGroup("dim", cg);
    dim->SetFillColor(s_.dimColor);
    dim->SetCatchesPointer(true);
    const float rowsTop = kTitleTop + kTitleHeight + kTotalHeight + 8.0f;
    const float rows = static_cast<float>(levelCount > 0 ? levelCount : 0);
    const float closeTop = rowsTop + rows * (l.rowHeight + l.rowGap) + kCloseGap;
    const float height = closeTop + s_.backHeight + kCloseGap;
    IUiObject* bg = canvas_.CreateObject(
        "bg", cg, UiRect::At(Vec2(0.5f, 0.5f), Vec2(0.0f), Vec2(l.width, height)));
    bg->SetFillColor(s_.pausePanelColor);
    bg->SetCatchesPointer(true);
    Label("title", bg, ListBand(kTitleTop, kTitleHeight), l.title, s_.bigSize, s_.textColor);
    panel.totalText = Label("total", bg, ListBand(kTitleTop + kTitleHeight, kTotalHeight), "",
                            s_.valueSize, s_.goldColor);
    for (std::int32_t i = 0; i < levelCount; ++i)
        BuildRow(panel, bg, rowsTop + static_cast<float>(i) * (l.rowHeight + l.rowGap));
    panel.CloseButton = Button("CloseButton", bg,
                               UiRect::At(kUiTopCentre, Vec2(0.0f, closeTop),
                                          Vec2(s_.backWidth, s_.backHeight), kUiTopCentre),
                               l.closeText, s_.valueSize);
    panel.cg = cg;
    // Hidden until it is opened.
    CanvasGroupHelper::Show(*cg, false);
}

}  // namespace rr
