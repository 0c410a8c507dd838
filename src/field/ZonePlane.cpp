#include "field/ZonePlane.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "field/IFieldModifier.h"
#include "platform/ILog.h"
#include "platform/ISplineMeshGenerator.h"
#include "platform/MeshLook.h"
#include "rails/IRailData.h"
#include "rails/IRailManager.h"

namespace rr {

ZonePlane::ZonePlane(ISplineMeshGenerator& computer, MeshLook* meshRenderer, float height,
                     ILog& log)
    : height(height), computer_(computer), meshRenderer_(meshRenderer), log_(log) {}

void ZonePlane::Init(IFieldModifier& fieldModifier, IRailManager& railManager) {
    railManager_ = &railManager;
    fieldUpdate_ = fieldModifier.onFieldUpdate().Subscribe([this] { GeneratePlane(); });
}

void ZonePlane::GeneratePlane() {
    GeneratePlane(railManager_ != nullptr ? railManager_->LastAddedRail() : nullptr);
}

// A loop that does not come back to its start (a broken link, or a start rail
// cut off the loop) would walk forever; the walk is bounded by the number of
// rails, and on failure the last good surface stays.
void ZonePlane::GeneratePlane(IRailData* startRail) {
    if (startRail == nullptr) {
        log_.Error("zone plane: no rail to start the territory from");
        return;
    }
    const std::size_t railCount =
        railManager_ != nullptr ? railManager_->railsCollection().size() : 0;
    points_.clear();
    cells_.clear();
    borders_.clear();
    centres_.clear();
    const IRailData* rail = startRail;
    for (std::size_t step = 0; step < railCount && rail != nullptr; ++step) {
        const Vec3 border = rail->GetPlayerBorderPoint();
        points_.push_back(rail->position() + 0.5f * border + Vec3(0.0f, height, 0.0f));
        cells_.push_back(rail->Index());
        borders_.push_back(border);
        centres_.push_back(rail->position());
        rail = rail->NextRail();
        if (rail == startRail) {
            originCell_ = startRail->Index();
            origin_ = startRail->position();
            FillInside(startRail->position().y + height);
            computer_.SetPointsAnchorsAndRebuild(points_, anchors_, fill_);
            return;
        }
    }
    const Int2 start = startRail->Index();
    log_.Error(fmt::format("zone plane: the loop from ({}, {}) is not closed after {} rails",
                           start.x, start.y, points_.size()));
}

Vec3 ZonePlane::CellPoint(float x, float y, float surfaceHeight) const {
    Vec3 p = origin_ + (x - static_cast<float>(originCell_.x)) * stepX_ +
             (y - static_cast<float>(originCell_.y)) * stepY_;
    p.y = surfaceHeight;
    return p;
}

// Counts the entries of every row first, since a loop has few rows for its length, and puts
// each short row in order by column.
void ZonePlane::SortByRow(std::vector<Int2>& entries) {
    if (entries.empty())
        return;
    std::int32_t low = entries[0].x, high = entries[0].x;
    for (const Int2 e : entries) {
        low = std::min(low, e.x);
        high = std::max(high, e.x);
    }
    rowStart_.assign(static_cast<std::size_t>(high - low) + 2, 0);
    for (const Int2 e : entries)
        ++rowStart_[static_cast<std::size_t>(e.x - low) + 1];
    for (std::size_t r = 1; r < rowStart_.size(); ++r)
        rowStart_[r] += rowStart_[r - 1];
    sorted_.resize(entries.size());
    for (const Int2 e : entries)
        sorted_[rowStart_[static_cast<std::size_t>(e.x - low)]++] = e;
    std::size_t begin = 0;
    for (std::size_t r = 0; r + 1 < rowStart_.size(); ++r) {
        const std::size_t end = rowStart_[r];
        for (std::size_t k = begin + 1; k < end; ++k) {
            const Int2 e = sorted_[k];
            std::size_t m = k;
            for (; m > begin && sorted_[m - 1].y > e.y; --m)
                sorted_[m] = sorted_[m - 1];
            sorted_[m] = e;
        }
        begin = end;
    }
    entries.swap(sorted_);
}

// The loop's rails are side by side, so its links run along the grid. A row's cells inside
// the loop lie between pairs of the vertical links that leave the row upwards (which counts
// each crossing of the line just above the cells' centres once), less the row's own rails.
void ZonePlane::FillInside(float surfaceHeight) {
    const std::size_t n = cells_.size();
    crossings_.clear();
    rails_.clear();
    runs_.clear();
    anchors_.clear();
    fill_.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const Int2 a = cells_[k];
        const Int2 b = cells_[(k + 1) % n];
        rails_.push_back(Int2(a.y, a.x));
        if (a.x == b.x && std::abs(a.y - b.y) == 1) {
            crossings_.push_back(Int2(std::min(a.y, b.y), a.x));
            stepY_ = (centres_[(k + 1) % n] - centres_[k]) * static_cast<float>(b.y - a.y);
        } else if (a.y == b.y && std::abs(a.x - b.x) == 1) {
            stepX_ = (centres_[(k + 1) % n] - centres_[k]) * static_cast<float>(b.x - a.x);
        }
    }
    const auto byRow = [](Int2 p, Int2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); };
    SortByRow(crossings_);
    SortByRow(rails_);
    std::size_t r = 0;
    for (std::size_t c = 0; c + 1 < crossings_.size();) {
        const std::int32_t y = crossings_[c].x;
        if (crossings_[c + 1].x != y) {
            // A row crossed an odd number of times cannot come from a closed loop; its
            // last crossing is passed over.
            ++c;
            continue;
        }
        const std::int32_t from = crossings_[c].y, to = crossings_[c + 1].y;
        while (r < rails_.size() && byRow(rails_[r], Int2(y, from + 1)))
            ++r;
        std::int32_t runStart = from + 1;
        for (; r < rails_.size() && rails_[r].x == y && rails_[r].y < to; ++r) {
            if (rails_[r].y > runStart)
                runs_.push_back(Run{y, runStart, rails_[r].y - 1});
            runStart = std::max(runStart, rails_[r].y + 1);
        }
        if (runStart < to)
            runs_.push_back(Run{y, runStart, to - 1});
        c += 2;
    }
    for (const Run& run : runs_) {
        const float x0 = static_cast<float>(run.first) - 0.5f;
        const float x1 = static_cast<float>(run.last) + 0.5f;
        const float y0 = static_cast<float>(run.y) - 0.5f, y1 = static_cast<float>(run.y) + 0.5f;
        fill_.push_back(CellPoint(x0, y0, surfaceHeight));
        fill_.push_back(CellPoint(x1, y0, surfaceHeight));
        fill_.push_back(CellPoint(x1, y1, surfaceHeight));
        fill_.push_back(CellPoint(x0, y1, surfaceHeight));
    }
    // A corner's curve is fanned from the corner of its cell that faces the territory, which
    // sees both pieces next to the corner whichever way they bend. Between two straight
    // rails the curve runs along the territory's edge, and a fan from its start covers the
    // little it bends there.
    const float stepX2 = glm::dot(stepX_, stepX_), stepY2 = glm::dot(stepY_, stepY_);
    corners_.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const float along = glm::dot(borders_[k], stepX_) / std::max(stepX2, 1e-12f);
        const float across = glm::dot(borders_[k], stepY_) / std::max(stepY2, 1e-12f);
        const float sx = static_cast<float>((along > 0.3f) - (along < -0.3f));
        const float sy = static_cast<float>((across > 0.3f) - (across < -0.3f));
        const bool corner = sx != 0.0f && sy != 0.0f;
        corners_.push_back(corner ? 1 : 0);
        anchors_.push_back(corner ? CellPoint(static_cast<float>(cells_[k].x) + 0.5f * sx,
                                              static_cast<float>(cells_[k].y) + 0.5f * sy,
                                              surfaceHeight)
                                  : points_[k]);
    }
    // A straight rail before a corner hands its piece to the corner's anchor.
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        if (corners_[k] == 0 && corners_[next] != 0)
            anchors_[k] = anchors_[next];
    }
}

// A loop of a grid keeps to a few times the grid's edge in play; room for four times is made.
void ZonePlane::Prepare(std::int32_t sizeX, std::int32_t sizeY) {
    const auto rails = 4 * static_cast<std::size_t>(std::max(sizeX, 0) + std::max(sizeY, 0));
    for (std::vector<Vec3>* list : {&points_, &anchors_, &borders_, &centres_})
        list->reserve(rails);
    fill_.reserve(4 * rails);
    for (std::vector<Int2>* list : {&cells_, &crossings_, &rails_, &sorted_})
        list->reserve(rails);
    corners_.reserve(rails);
    runs_.reserve(rails);
    rowStart_.reserve(static_cast<std::size_t>(std::max(sizeX, sizeY)) + 2);
    computer_.Reserve(rails, rails);
}

void ZonePlane::SetMaterial(const std::string& material) {
    if (meshRenderer_ != nullptr)
        meshRenderer_->SetAllMaterials(material);
}

}  // namespace rr
