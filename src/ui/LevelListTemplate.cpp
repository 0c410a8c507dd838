#include "ui/LevelListTemplate.h"

#include <algorithm>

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
// The title stands higher in landscape, so that the list fits the short height.
constexpr float kLandscapeTitleTop = 12.0f;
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

void LevelListTemplate::BuildRow(LevelListPanel& panel, IUiObject* bg) {
    const LevelListSettings& l = s_.levelList;
    LevelListPanel::Entry entry;
    entry.button = canvas_.CreateButton("level", bg, {});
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
    panel.levelsButton = Button(
        "LevelsButton", &parents.pausePanel,
        UiRect::At(kUiTopRight, Vec2(-l.buttonMargin, bandMiddle), l.buttonSize, Vec2(1.0f, 0.5f)),
        l.levelsText, s_.titleSize);
    panel.backButton = Button(
        "LeaveReplayButton", &parents.pausePanel,
        UiRect::At(kUiTopLeft, Vec2(l.buttonMargin, bandMiddle), l.buttonSize, Vec2(0.0f, 0.5f)),
        l.backText, s_.titleSize);
    panel.backButton->SetActive(false);
    // Inside the finish panel, just above its NEXT, in the row the panel keeps for it, so it
    // rises in with the panel and stands clear of the dimmed controls below.
    const float nextTop =
        parents.nextButton != nullptr ? parents.nextButton->Rect().offsetMin.y : 0.0f;
    panel.finishLevelsButton =
        Button("FinishLevelsButton", &parents.finishPanel,
               UiRect::At(kUiBottomCentre, Vec2(0.0f, nextTop - l.finishGap),
                          Vec2(l.buttonSize.x * 1.6f, l.buttonSize.y), kUiBottomCentre),
               l.levelsText, s_.titleSize);
    panel.nextButton = parents.nextButton;

    IUiFadeGroup* cg = canvas_.CreateFadeGroup("LevelListPanel", nullptr);
    // The dimmer takes the pointer, so nothing behind the list can be pressed while it shows.
    IUiFadeGroup* dim = canvas_.CreateFadeGroup("dim", cg);
    dim->SetFillColor(s_.dimColor);
    dim->SetCatchesPointer(true);
    IUiObject* bg = canvas_.CreateObject("bg", cg);
    bg->SetFillColor(s_.pausePanelColor);
    bg->SetCatchesPointer(true);
    panel.bg = bg;
    panel.titleText = Label("title", bg, {}, l.title, s_.bigSize, s_.textColor);
    panel.totalText = Label("total", bg, {}, "", s_.valueSize, s_.goldColor);
    for (std::int32_t i = 0; i < levelCount; ++i)
        BuildRow(panel, bg);
    panel.closeButton = Button("CloseButton", bg, {}, l.closeText, s_.valueSize);
    Place(panel, s_, false);
    panel.cg = cg;
    // Hidden until it is opened.
    CanvasGroupHelper::Show(*cg, false);
}

void LevelListTemplate::Place(LevelListPanel& panel, const HudSettings& settings, bool landscape) {
    if (!panel.bg || !panel.closeButton)
        return;
    const LevelListSettings& l = settings.levelList;
    const int count = static_cast<int>(panel.entries.size());
    const int columns = landscape ? 2 : 1;
    const int perColumn = std::max(1, (count + columns - 1) / columns);
    const float titleTop = landscape ? kLandscapeTitleTop : kTitleTop;
    const float rowsTop = titleTop + kTitleHeight + kTotalHeight + 8.0f;
    const float step = l.rowHeight + l.rowGap;
    for (int i = 0; i < count; ++i) {
        const float column = static_cast<float>(i / perColumn);
        UiRect row = ListBand(rowsTop + static_cast<float>(i % perColumn) * step, l.rowHeight);
        row.anchorMax.x = 0.0f;
        row.offsetMin.x = column * l.width + kRowInset;
        row.offsetMax.x = (column + 1.0f) * l.width - kRowInset;
        panel.entries[static_cast<std::size_t>(i)].button->SetRect(row);
    }
    // CLOSE stands under the rows, or in landscape in the place under the shorter last column
    // when that has one free.
    const int lastColumnRows = count - (columns - 1) * perColumn;
    const bool besideRows = columns > 1 && lastColumnRows < perColumn;
    const float closeTop = besideRows ? rowsTop + static_cast<float>(lastColumnRows) * step
                                      : rowsTop + static_cast<float>(perColumn) * step + kCloseGap;
    const float closeMiddle = besideRows ? (static_cast<float>(columns) - 0.5f) * l.width
                                         : 0.5f * static_cast<float>(columns) * l.width;
    panel.closeButton->SetRect(UiRect::At(kUiTopLeft, Vec2(closeMiddle, closeTop),
                                          Vec2(settings.backWidth, settings.backHeight),
                                          kUiTopCentre));
    const float rowsEnd = rowsTop + static_cast<float>(perColumn) * step;
    const float height = std::max(rowsEnd, closeTop + settings.backHeight) + kCloseGap;
    panel.bg->SetRect(UiRect::At(Vec2(0.5f, 0.5f), Vec2(0.0f),
                                 Vec2(static_cast<float>(columns) * l.width, height)));
    panel.titleText->SetRect(ListBand(titleTop, kTitleHeight));
    panel.totalText->SetRect(ListBand(titleTop + kTitleHeight, kTotalHeight));
}

}  // namespace rr
