/*
 * Keeps a pool of tiles laid out in the grid's order and paints each from its cell's state and
 * wave. A new grid rebinds the tiles, a loaded field brings the zone's colours and a loaded level
 * adds the border marks. Each of these raises allStale_, and the next Component update repaints
 * the whole pool in Refresh. On other frames Refresh visits just the cells listed by changes_,
 * whose slots index the pool directly, so both must keep the same order.
 */
#include "level/EnemyGroundLook.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "field/GridCell.h"
#include "field/LoopReach.h"
#include "level/LevelData.h"

namespace rr {

namespace {

// Goes from a at t = 0 to b at t = 1; the result is opaque whatever the alphas were.
Color Mix(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

}  // namespace

EnemyGroundLook::EnemyGroundLook(ISceneGraph& scene, EnemyGroundSettings settings)
    : scene_(scene), settings_(std::move(settings)) {
    root_ = scene_.CreateNode("EnemyGround");
}

void EnemyGroundLook::Init(IGridCreator& gridCreator, ILevelManager& levelManager,
                           const ILevelVisualController& zones, IUpdateStreams& streams) {
    subscriptions_.Add(
        gridCreator.onGridCreated().Subscribe([this](const GridData& grid) { OnGrid(grid); }));
    // The handler keeps a reference to zones, which must therefore outlive the subscription.
    subscriptions_.Add(
        levelManager.OnFieldLoaded().Subscribe([this, &zones](const LevelData& level, bool) {
            const LevelZoneInfo& zone = zones.GetLevelZoneInfo(level.levelZoneType);
            ground_ = zone.planeMaterial.color;
            waves_ = zone.enemyWaveGradient;
            allStale_ = true;
        }));
    subscriptions_.Add(levelManager.OnLevelLoaded().Subscribe([this] { MakeMarks(); }));
    subscriptions_.Add(streams.Subscribe(UpdateStream::Component, [this] { Refresh(); }));
}

void EnemyGroundLook::OnGrid(const GridData& grid) {
    grid_ = grid;
    const std::size_t count =
        static_cast<std::size_t>(grid.SizeX()) * static_cast<std::size_t>(grid.SizeY());
    // Tiles are made once for the largest grid so far and reused by every level after.
    while (tiles_.size() < count) {
        SceneNode* tile = scene_.CreateNode("enemyTile", root_);
        tiles_.push_back(
            {nullptr, &tile->Add<MeshLook>(settings_.tileMesh, std::size_t{1}), nullptr});
    }
    // The slot of a cell is x * SizeY + y: on a grid 4 cells high, (1, 2) gets slot 6.
    std::size_t i = 0;
    for (std::int32_t x = 0; x < grid.SizeX(); ++x) {
        for (std::int32_t y = 0; y < grid.SizeY(); ++y, ++i) {
            GridCell* cell = grid.At(Int2(x, y));
            tiles_[i].cell = cell;
            SceneNode* node = tiles_[i].tile->Node();
            node->SetWorldPosition(cell->centerPose + Vec3(0.0f, settings_.height, 0.0f));
            node->SetLocalScale(Vec3(cell->halfSize * 2.0f));
        }
    }
    // Tiles left over from a larger grid drop their cell, so Show hides them and no pointer into
    // the earlier grid is followed.
    for (; i < tiles_.size(); ++i)
        tiles_[i].cell = nullptr;
    changes_.Attach(grid_);
    allStale_ = true;
}

void EnemyGroundLook::MakeMarks() {
    const std::vector<unsigned char> around =
        LoopReach::AroundFlags(grid_, std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < around.size() && i < tiles_.size(); ++i) {
        Tile& t = tiles_[i];
        // A mark stays with its pooled tile, so a later level adds only those still lacking.
        if (around[i] == 0 || t.mark != nullptr)
            continue;
        SceneNode* mark = scene_.CreateNode("borderMark", t.tile->Node());
        t.mark = &mark->Add<MeshLook>(settings_.markMesh, std::size_t{1});
        t.mark->SetShown(false);
    }
    allStale_ = true;
}

Color EnemyGroundLook::TileColor(const EnemyGroundSettings& settings, const Color& ground,
                                 const Gradient& waves, std::int32_t wave, bool border) {
    const std::int32_t w = std::max(wave, 0);
    const Color waveColor = waves.Evaluate(static_cast<float>(w) / 10.0f);
    const Color c = Mix(ground, waveColor, border ? settings.borderTint : settings.tint);
    // With the default settings a border cell of wave 3 keeps 0.8 * 0.85 = 0.68 of its colour, an
    // inner cell of wave 2 all of it.
    const float k =
        (border ? settings.borderShade : 1.0f) * (w % 2 == 1 ? settings.ringShade : 1.0f);
    return Color(c.r * k, c.g * k, c.b * k, 1.0f);
}

Color EnemyGroundLook::ColorOf(const GridCell& cell) const {
    return TileColor(settings_, ground_, waves_, cell.GetWaveCount(),
                     cell.GetCellState() == CellState::EnemyBorder);
}

void EnemyGroundLook::Show(const Tile& t) {
    // A tile without a cell counts as territory, which hides both it and its mark.
    const CellState state = t.cell ? t.cell->GetCellState() : CellState::Player;
    const bool enemy = state == CellState::Enemy || state == CellState::EnemyBorder;
    t.tile->SetShown(enemy);
    if (t.mark != nullptr)
        t.mark->SetShown(state == CellState::EnemyBorder);
    if (enemy) {
        const Color c = ColorOf(*t.cell);
        t.tile->SetColor(0, c);
        if (t.mark != nullptr)
            t.mark->SetColor(0, Mix(c, waves_.Evaluate(1.0f), 0.7f));
    }
}

void EnemyGroundLook::Refresh() {
    if (allStale_) {
        for (const Tile& t : tiles_)
            Show(t);
        allStale_ = false;
    } else {
        // The tiles lie in the grid's order, column after column.
        for (const GridCell* cell : changes_.Changed())
            Show(tiles_[changes_.SlotOf(*cell)]);
    }
    // Cleared after a full repaint too, since that has already covered every reported cell.
    changes_.Clear();
}

EnemyGroundLook::CellLook EnemyGroundLook::LookOf(Int2 index) const {
    // Reads the looks as the last Refresh left them; an index without a tile gives the default
    // look, with nothing shown.
    for (const Tile& t : tiles_) {
        if (t.cell && t.cell->index == index)
            return {t.tile->Shown(), t.mark != nullptr && t.mark->Shown(), t.tile->GetColor(0)};
    }
    return {};
}

}  // namespace rr
