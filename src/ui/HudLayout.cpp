#include "ui/HudLayout.h"

#include <algorithm>
#include <optional>

namespace rr {

namespace {

// The gap between the gold panel and the level label under it.
constexpr float kStackGap = 4.0f;

}  // namespace

UiRect HudLayout::Gold() const {
    return UiRect::At(kUiTopLeft, Vec2(s_.margin), Vec2(s_.goldWidth, s_.goldHeight), kUiTopLeft);
}

UiRect HudLayout::Level() const {
    return UiRect::At(kUiTopLeft, Vec2(s_.margin, s_.margin + s_.goldHeight + kStackGap),
                      Vec2(s_.goldWidth, s_.levelHeight), kUiTopLeft);
}

UiRect HudLayout::Wave() const {
    return UiRect::At(kUiTopCentre, Vec2(0.0f, s_.margin), Vec2(s_.waveWidth, WaveHeight()),
                      kUiTopCentre);
}

float HudLayout::WaveHeight() const {
    return s_.waveHeight + s_.killsHeight + s_.nextWaveGap + s_.nextWaveHeight;
}

UiRect HudLayout::Pause() const {
    return UiRect::At(kUiTopRight, Vec2(-s_.margin, s_.margin), Vec2(s_.pauseSize), kUiTopRight);
}

float HudLayout::TopBarBottom() const {
    const float left = s_.goldHeight + kStackGap + s_.levelHeight;
    const float centre = WaveHeight();
    return s_.margin + std::max({left, centre, s_.pauseSize});
}

UiRect HudLayout::Banner() const {
    return UiRect::At(kUiTopCentre, Vec2(0.0f, TopBarBottom() + s_.bannerGap),
                      Vec2(s_.bannerWidth, s_.bannerHeight), kUiTopCentre);
}

UiRect HudLayout::SaveNotice() const {
    const float top = TopBarBottom() + s_.bannerGap + s_.bannerHeight + s_.saveNoticeGap;
    return UiRect::At(kUiTopCentre, Vec2(0.0f, top), Vec2(s_.saveNoticeWidth, s_.saveNoticeHeight),
                      kUiTopCentre);
}

UiRect HudLayout::Upgrade(int i) const {
    const Vec2 size(s_.upgradeWidth, s_.upgradeHeight);
    if (landscape_) {
        // Each column stands on the safe area's bottom corner, where a thumb rests.
        const float fromBottom = (i % 2 == 0) ? s_.upgradeHeight + s_.upgradeSpacing : 0.0f;
        const Vec2 corner = LeftColumn(i) ? kUiBottomLeft : kUiBottomRight;
        const float x = LeftColumn(i) ? s_.margin : -s_.margin;
        return UiRect::At(corner, Vec2(x, -(s_.margin + fromBottom)), size, corner);
    }
    const float step = s_.upgradeWidth + s_.upgradeSpacing;
    const float x = (static_cast<float>(i) - 1.5f) * step;
    return UiRect::At(kUiBottomCentre, Vec2(x, -s_.margin), size, kUiBottomCentre);
}

UiRect HudLayout::DriveArea() const {
    UiRect r;
    r.anchorMin = Vec2(0.0f, s_.driveTop);
    r.anchorMax = Vec2(1.0f, 1.0f);
    return r;
}

UiRect HudLayout::DriveLabel(bool raised) const {
    // In landscape the label has the bottom edge to itself, and the pointers stand beside the
    // buttons, so it never needs to make way.
    if (landscape_)
        return UiRect::At(kUiBottomCentre, Vec2(0.0f, -s_.margin),
                          Vec2(s_.driveWidth, s_.driveHeight), kUiBottomCentre);
    const float lift = raised ? PointerLane() : 0.0f;
    const float bottom = -(s_.margin + s_.upgradeHeight + s_.upgradeSpacing + lift);
    return UiRect::At(kUiBottomCentre, Vec2(0.0f, bottom), Vec2(s_.driveWidth, s_.driveHeight),
                      kUiBottomCentre);
}

float HudLayout::PointerLane() const {
    const HudFeedbackSettings& f = s_.feedback;
    return f.pointerHeight + f.pointerBob - f.pointerReach + s_.upgradeSpacing;
}

UiRect HudLayout::ButtonPointer(int i) const {
    const HudFeedbackSettings& f = s_.feedback;
    const Vec2 size(f.pointerWidth, f.pointerHeight);
    const float gap = f.pointerBob - f.pointerReach;
    if (landscape_) {
        // Beside a button its texts run from edge to edge, so the pointer bobs only until it
        // touches the button.
        const float side = f.pointerBob;
        if (LeftColumn(i))
            return UiRect::At(Vec2(1.0f, 0.5f), Vec2(side, 0.0f), size, Vec2(0.0f, 0.5f));
        return UiRect::At(Vec2(0.0f, 0.5f), Vec2(-side, 0.0f), size, Vec2(1.0f, 0.5f));
    }
    return UiRect::At(kUiTopCentre, Vec2(0.0f, -gap), size, kUiBottomCentre);
}

Vec2 HudLayout::ButtonPointerBob(int i) const {
    const float bob = s_.feedback.pointerBob;
    if (landscape_)
        return Vec2(LeftColumn(i) ? -bob : bob, 0.0f);
    return Vec2(0.0f, bob);
}

const std::string& HudLayout::ButtonPointerArrow(int i) const {
    const HudFeedbackSettings& f = s_.feedback;
    if (landscape_)
        return LeftColumn(i) ? f.pointerLeftArrow : f.pointerRightArrow;
    return f.pointerArrow;
}

float HudLayout::SideLane() const {
    if (!landscape_)
        return 0.0f;
    const HudFeedbackSettings& f = s_.feedback;
    return s_.margin + s_.upgradeWidth + f.pointerBob + f.pointerWidth + s_.upgradeSpacing;
}

UiRect HudLayout::DrivePointer() const {
    const HudFeedbackSettings& f = s_.feedback;
    // Level with the label's top, it reaches down into the lane under the raised label, never
    // up into the field.
    return UiRect::At(kUiTopLeft, Vec2(-f.pointerBob, 0.0f), Vec2(f.pointerWidth, f.pointerHeight),
                      kUiTopRight);
}

UiRect HudLayout::Hint() const {
    const HudFeedbackSettings& f = s_.feedback;
    // The arrows towards zombies below the screen stand along the field's bottom edge, just
    // above the drive label (raised in portrait), so the hint keeps an arrow's height above
    // that edge.
    const UiRect label = DriveLabel(true);
    const float bottom = label.offsetMin.y - s_.arrowSize - f.lineGap;
    return UiRect::At(kUiBottomCentre, Vec2(0.0f, bottom), Vec2(f.hintWidth, f.hintHeight),
                      kUiBottomCentre);
}

UiRect HudLayout::Goal() const {
    const HudFeedbackSettings& f = s_.feedback;
    // The goal line lies under the banner, which shows the first wave at the same time, and
    // under the place of the notice that progress is not being saved, which a first run in a
    // browser that refuses its storage shows at the same time too.
    const float top = TopBarBottom() + s_.bannerGap + s_.bannerHeight + s_.saveNoticeGap +
                      s_.saveNoticeHeight + f.lineGap;
    return UiRect::At(kUiTopCentre, Vec2(0.0f, top), Vec2(f.goalWidth, f.goalHeight), kUiTopCentre);
}

UiRect HudLayout::PausePanel() const {
    if (landscape_) {
        const float columns = static_cast<float>(s_.pauseLandscapeColumns);
        const float width =
            columns * s_.pauseLandscapeRowWidth + (columns + 1.0f) * s_.pauseRowSpacing;
        return UiRect::At(Vec2(0.5f), Vec2(0.0f), Vec2(width, s_.pauseLandscapeHeight));
    }
    return UiRect::At(Vec2(0.5f), Vec2(0.0f, -s_.pausePanelRise),
                      Vec2(s_.pausePanelWidth, s_.pausePanelHeight), kUiTopCentre);
}

std::vector<HudLayout::Slot> HudLayout::Panels() const {
    // The drive area ends at the safe area's bottom, so its label's bottom-anchored place is
    // the same in the safe area.
    std::vector<Slot> panels{{"gold", Gold()},
                             {"level", Level()},
                             {"wave", Wave()},
                             {"pause", Pause()},
                             {"banner", Banner()},
                             {"saveNotice", SaveNotice()},
                             {"driveLabel", DriveLabel()}};
    for (int i = 0; i < 4; ++i)
        panels.push_back({"upgrade" + std::to_string(i), Upgrade(i)});
    return panels;
}

HudLayout::PauseRows HudLayout::LayPauseRows(const std::vector<PauseCell>& cells,
                                             bool twoColumns) const {
    PauseRows rows;
    rows.twoColumns = twoColumns;
    // The kind of the half button that waits for a partner in the row being filled, if any: a
    // half button shares its row only with one of its own kind, so a pair stays a pair.
    std::optional<PauseCell> open;
    for (PauseCell cell : cells) {
        const bool half = cell == PauseCell::Half || (twoColumns && cell == PauseCell::Row);
        if (half && open == cell) {
            open.reset();
        } else {
            ++rows.count;
            open = half ? std::optional<PauseCell>(cell) : std::nullopt;
        }
        rows.rowOf.push_back(rows.count - 1);
        rows.half.push_back(half);
    }
    // A row button left alone in its row takes the whole row.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool shared = (i > 0 && rows.rowOf[i - 1] == rows.rowOf[i]) ||
                            (i + 1 < cells.size() && rows.rowOf[i + 1] == rows.rowOf[i]);
        if (cells[i] == PauseCell::Row && !shared)
            rows.half[i] = false;
    }
    const float panelHeight = landscape_ ? s_.pauseLandscapeHeight : s_.pausePanelHeight;
    const float room = panelHeight - s_.pauseRowsTop - s_.pauseFootHeight;
    const int columns = landscape_ ? std::max(s_.pauseLandscapeColumns, 1) : 1;
    rows.perColumn = (rows.count + columns - 1) / columns;
    const float n = static_cast<float>(rows.perColumn);
    rows.height = s_.pauseRowHeight;
    rows.step = s_.pauseRowHeight + s_.pauseRowSpacing;
    if (rows.perColumn > 0 && n * rows.step - s_.pauseRowSpacing > room) {
        // The spacing narrows with the rows, a quarter of their height, down to the least
        // height a finger still hits.
        rows.height = std::max(s_.pauseRowMinHeight, room / (n * 1.25f - 0.25f));
        rows.step = rows.height * 1.25f;
    }
    return rows;
}

HudLayout::PauseRows HudLayout::FitPauseRows(const std::vector<PauseCell>& cells) const {
    PauseRows one = LayPauseRows(cells, false);
    // In landscape the two columns of whole rows stand side by side instead.
    if (landscape_ || one.height >= s_.pauseRowHeight)
        return one;
    return LayPauseRows(cells, true);
}

std::vector<UiRect> HudLayout::PauseButtons(const std::vector<PauseCell>& cells) const {
    const PauseRows rows = FitPauseRows(cells);
    const float rowWidth = landscape_ ? s_.pauseLandscapeRowWidth : s_.pauseRowWidth;
    const float half = (rowWidth - s_.pauseRowSpacing) * 0.5f;
    const float shift = (half + s_.pauseRowSpacing) * 0.5f;
    const int columns = landscape_ ? std::max(s_.pauseLandscapeColumns, 1) : 1;
    std::vector<UiRect> rects;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = rows.rowOf[i] / rows.perColumn;
        const int row = rows.rowOf[i] % rows.perColumn;
        const float top = s_.pauseRowsTop + static_cast<float>(row) * rows.step;
        const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) *
                        (rowWidth + s_.pauseRowSpacing);
        if (!rows.half[i]) {
            rects.push_back(
                UiRect::At(kUiTopCentre, Vec2(x, top), Vec2(rowWidth, rows.height), kUiTopCentre));
            continue;
        }
        // The first half button of a row stands on the left, the next on the right.
        const bool left = i == 0 || !rows.half[i - 1] || rows.rowOf[i - 1] != rows.rowOf[i];
        rects.push_back(UiRect::At(kUiTopCentre, Vec2(x + (left ? -shift : shift), top),
                                   Vec2(half, rows.height), kUiTopCentre));
    }
    return rects;
}

bool HudLayout::PauseInTwoColumns(const std::vector<PauseCell>& cells) const {
    HudLayout portrait(*this);
    portrait.landscape_ = false;
    return portrait.FitPauseRows(cells).twoColumns;
}

UiRect HudLayout::PauseTransferLine(const std::vector<PauseCell>& cells) const {
    const PauseRows rows = FitPauseRows(cells);
    const float top = s_.pauseRowsTop + static_cast<float>(rows.perColumn) * rows.step -
                      (rows.step - rows.height) + s_.pauseTransferGap;
    UiRect r;
    r.anchorMin = Vec2(0.0f, 0.0f);
    r.anchorMax = Vec2(1.0f, 0.0f);
    r.offsetMin = Vec2(0.0f, top);
    r.offsetMax = Vec2(0.0f, top + s_.pauseTransferHeight);
    return r;
}

}  // namespace rr
