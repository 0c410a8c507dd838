#pragma once

#include <vector>

#include "field/CellChanges.h"
#include "field/GridData.h"
#include "field/IGridCreator.h"
#include "level/EnemyGroundSettings.h"
#include "level/ILevelManager.h"
#include "level/ILevelVisualController.h"
#include "platform/Color.h"
#include "platform/Gradient.h"
#include "platform/ISceneGraph.h"
#include "platform/IUpdateStreams.h"
#include "platform/MeshLook.h"
#include "platform/Subscription.h"

namespace rr {

// Shows which ground is the enemy's: a tile on every enemy cell, tinted in the zone's colour of
// the wave the cell belongs to, darker with a mark on the border cells the zombies come from;
// the territory and the loop's cells show none. It tints every tile on a new grid or zone and
// then, each frame, only the tiles whose cell changed state or wave since, as the cells report
// it; it changes nothing of the game.
class EnemyGroundLook {
  public:
    EnemyGroundLook(ISceneGraph& scene, EnemyGroundSettings settings);
    EnemyGroundLook(const EnemyGroundLook&) = delete;
    EnemyGroundLook& operator=(const EnemyGroundLook&) = delete;

    void Init(IGridCreator& gridCreator, ILevelManager& levelManager,
              const ILevelVisualController& zones, IUpdateStreams& streams);

    // Shows, hides and tints every tile from its cell's state.
    void Refresh();

    // The look of a cell's tile and mark, as Refresh gives them; for tests.
    struct CellLook {
        bool tile = false;
        bool mark = false;
        Color color;
    };
    CellLook LookOf(Int2 index) const;

    // The colour of an enemy cell's tile on the given ground, for a cell of the wave given,
    // on the border or not: what Refresh gives the tiles, and what a check of the palette reads.
    static Color TileColor(const EnemyGroundSettings& settings, const Color& ground,
                           const Gradient& waves, std::int32_t wave, bool border);

  private:
    struct Tile {
        GridCell* cell = nullptr;
        MeshLook* tile = nullptr;
        // None on a cell that stays off the border in every level so far.
        MeshLook* mark = nullptr;
    };

    void OnGrid(const GridData& grid);
    // Gives a mark to every tile whose cell can become a border cell in the level's waves: the
    // cells of the waves and of the territory and those beside them. The ground beyond never
    // changes, and on a large grid it holds most of the tiles.
    void MakeMarks();
    Color ColorOf(const GridCell& cell) const;
    void Show(const Tile& t);

    ISceneGraph& scene_;
    EnemyGroundSettings settings_;
    SceneNode* root_ = nullptr;
    GridData grid_;
    std::vector<Tile> tiles_;
    CellChanges changes_;
    // Set by a new grid or zone: the next refresh tints every tile.
    bool allStale_ = true;
    Color ground_{1.0f, 1.0f, 1.0f};
    Gradient waves_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
