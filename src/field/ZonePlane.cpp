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

ZonePlane::ZonePlane(ISplineMeshGenerator& computer_, MeshLook* meshRenderer_, float height_,
                     ILog& log)
    : height(height_), computer(computer_), meshRenderer(meshRenderer_), _log(log) {}

void ZonePlane::Init(IFieldModifier& fieldModifier, IRailManager& railManager_) {
    railManager = &railManager_;
    _fieldUpdate = fieldModifier.onFieldUpdate().Subscribe([this] { GeneratePlane(); });
}

void ZonePlane::GeneratePlane() {
    GeneratePlane(railManager != nullptr ? railManager->LastAddedRail() : nullptr);
}

// A loop that does not come back to its start (a broken link, or a start rail
// cut off the loop) would walk forever; the walk is bounded by the number of
// rails, and on failure the last good surface stays.
void ZonePlane::GeneratePlane(IRailData* startRail) {
    if (startRail == nullptr) {
        _log.Error("zone plane: no rail to start the territory from");
        return;
    }
    const std::size_t railCount =
        railManager != nullptr ? railManager->railsCollection().size() : 0;
    _points.clear();
    _cells.clear();
    _borders.clear();
    _centres.clear();
    const IRailData* rail = startRail;
    for (std::size_t step = 0; step < railCount && rail != nullptr; ++step) {
        const Vec3 border = rail->GetPlayerBorderPoint();
        _points.push_back(rail->position() + 0.5f * border + Vec3(0.0f, height, 0.0f));
        _cells.push_back(rail->Index());
        _borders.push_back(border);
        _centres.push_back(rail->position());
        rail = rail->NextRail();
        if (rail == startRail) {
            _originCell = startRail->Index();
            _origin = startRail->position();
            FillInside(startRail->position().y + height);
            computer.SetPointsAnchorsAndRebuild(_points, _anchors, _fill);
            return;
        }
    }
    const Int2 start = startRail->Index();
    _log.Error(fmt::format("zone plane: the loop from ({}, {}) is not closed after {} rails",
                           start.x, start.y, _points.size()));
}

Vec3 ZonePlane::CellPoint(float x, float y, float surfaceHeight) const {
    Vec3 p = _origin + (x - static_cast<float>(_originCell.x)) * _stepX +
             (y - static_cast<float>(_originCell.y)) * _stepY;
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
    _rowStart.assign(static_cast<std::size_t>(high - low) + 2, 0);
    for (const Int2 e : entries)
        ++_rowStart[static_cast<std::size_t>(e.x - low) + 1];
    for (std::size_t r = 1; r < _rowStart.size(); ++r)
        _rowStart[r] += _rowStart[r - 1];
    _sorted.resize(entries.size());
    for (const Int2 e : entries)
        _sorted[_rowStart[static_cast<std::size_t>(e.x - low)]++] = e;
    std::size_t begin = 0;
    for (std::size_t r = 0; r + 1 < _rowStart.size(); ++r) {
        const std::size_t end = _rowStart[r];
        for (std::size_t k = begin + 1; k < end; ++k) {
            const Int2 e = _sorted[k];
            std::size_t m = k;
            for (; m > begin && _sorted[m - 1].y > e.y; --m)
                _sorted[m] = _sorted[m - 1];
            _sorted[m] = e;
        }
        begin = end;
    }
    entries.swap(_sorted);
}

// The loop's rails are side by side, so its links run along the grid. A row's cells inside
// the loop lie between pairs of the vertical links that leave the row upwards (which counts
// each crossing of the line just above the cells' centres once), less the row's own rails.
void ZonePlane::FillInside(float surfaceHeight) {
    const std::size_t n = _cells.size();
    _crossings.clear();
    _rails.clear();
    _runs.clear();
    _anchors.clear();
    _fill.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const Int2 a = _cells[k];
        const Int2 b = _cells[(k + 1) % n];
        _rails.push_back(Int2(a.y, a.x));
        if (a.x == b.x && std::abs(a.y - b.y) == 1) {
            _crossings.push_back(Int2(std::min(a.y, b.y), a.x));
            _stepY = (_centres[(k + 1) % n] - _centres[k]) * static_cast<float>(b.y - a.y);
        } else if (a.y == b.y && std::abs(a.x - b.x) == 1) {
            _stepX = (_centres[(k + 1) % n] - _centres[k]) * static_cast<float>(b.x - a.x);
        }
    }
    const auto byRow = [](Int2 p, Int2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); };
    SortByRow(_crossings);
    SortByRow(_rails);
    std::size_t r = 0;
    for (std::size_t c = 0; c + 1 < _crossings.size();) {
        const std::int32_t y = _crossings[c].x;
        if (_crossings[c + 1].x != y) {
            // A row crossed an odd number of times cannot come from a closed loop; its
            // last crossing is passed over.
            ++c;
            continue;
        }
        const std::int32_t from = _crossings[c].y, to = _crossings[c + 1].y;
        while (r < _rails.size() && byRow(_rails[r], Int2(y, from + 1)))
            ++r;
        std::int32_t runStart = from + 1;
        for (; r < _rails.size() && _rails[r].x == y && _rails[r].y < to; ++r) {
            if (_rails[r].y > runStart)
                _runs.push_back(Run{y, runStart, _rails[r].y - 1});
            runStart = std::max(runStart, _rails[r].y + 1);
        }
        if (runStart < to)
            _runs.push_back(Run{y, runStart, to - 1});
        c += 2;
    }
    for (const Run& run : _runs) {
        const float x0 = static_cast<float>(run.first) - 0.5f;
        const float x1 = static_cast<float>(run.last) + 0.5f;
        const float y0 = static_cast<float>(run.y) - 0.5f, y1 = static_cast<float>(run.y) + 0.5f;
        _fill.push_back(CellPoint(x0, y0, surfaceHeight));
        _fill.push_back(CellPoint(x1, y0, surfaceHeight));
        _fill.push_back(CellPoint(x1, y1, surfaceHeight));
        _fill.push_back(CellPoint(x0, y1, surfaceHeight));
    }
    // A corner's curve is fanned from the corner of its cell that faces the territory, which
    // sees both pieces next to the corner whichever way they bend. Between two straight
    // rails the curve runs along the territory's edge, and a fan from its start covers the
    // little it bends there.
    const float stepX2 = glm::dot(_stepX, _stepX), stepY2 = glm::dot(_stepY, _stepY);
    _corners.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const float along = glm::dot(_borders[k], _stepX) / std::max(stepX2, 1e-12f);
        const float across = glm::dot(_borders[k], _stepY) / std::max(stepY2, 1e-12f);
        const float sx = static_cast<float>((along > 0.3f) - (along < -0.3f));
        const float sy = static_cast<float>((across > 0.3f) - (across < -0.3f));
        const bool corner = sx != 0.0f && sy != 0.0f;
        _corners.push_back(corner ? 1 : 0);
        _anchors.push_back(corner ? CellPoint(static_cast<float>(_cells[k].x) + 0.5f * sx,
                                              static_cast<float>(_cells[k].y) + 0.5f * sy,
                                              surfaceHeight)
                                  : _points[k]);
    }
    // A straight rail before a corner hands its piece to the corner's anchor.
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        if (_corners[k] == 0 && _corners[next] != 0)
            _anchors[k] = _anchors[next];
    }
}

// A loop of a grid keeps to a few times the grid's edge in play; room for four times is made.
void ZonePlane::Prepare(std::int32_t sizeX, std::int32_t sizeY) {
    const auto rails = 4 * static_cast<std::size_t>(std::max(sizeX, 0) + std::max(sizeY, 0));
    for (std::vector<Vec3>* list : {&_points, &_anchors, &_borders, &_centres})
        list->reserve(rails);
    _fill.reserve(4 * rails);
    for (std::vector<Int2>* list : {&_cells, &_crossings, &_rails, &_sorted})
        list->reserve(rails);
    _corners.reserve(rails);
    _runs.reserve(rails);
    _rowStart.reserve(static_cast<std::size_t>(std::max(sizeX, sizeY)) + 2);
    computer.Reserve(rails, rails);
}

void ZonePlane::SetMaterial(const std::string& material) {
    if (meshRenderer != nullptr)
        meshRenderer->SetAllMaterials(material);
}

}  // namespace rr
