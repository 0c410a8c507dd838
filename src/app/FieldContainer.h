/*
 * Owns the field's scene objects and services and exposes them as public members, from which the
 * other containers take references. The members fall into two groups: those set by the constructor
 * and those that stay null until Init has run. The order of declaration follows the order of
 * building, so on destruction a service goes before the ones its constructor was given.
 */
#pragma once

#include <memory>

#include "app/FieldSettings.h"
#include "app/PlatformServices.h"
#include "app/SavesContainer.h"
#include "field/BorderCellStorage.h"
#include "field/CellStateController.h"
#include "field/CellsStorage.h"
#include "field/FakeRailsStorage.h"
#include "field/FieldBorderChecker.h"
#include "field/FieldDirectionChecker.h"
#include "field/FieldModifier.h"
#include "field/FieldPendingCellsManager.h"
#include "field/FieldPositionCellHelper.h"
#include "field/GridCreator.h"
#include "field/PendingCellsLoader.h"
#include "field/PlayFieldCreator.h"
#include "field/RailManager.h"
#include "field/ZonePlane.h"
#include "grid/DirectionHelper.h"
#include "level/FieldLoader.h"
#include "rails/MonoRailFabric.h"
#include "rails/RailPool.h"
#include "scenery/PropsManager.h"

namespace rr {

// The field's services: grid, rails, storages, capture and re-routing, pending
// cells and field loading, built in a fixed order that fixes who hears the
// grid's and the field's events first.
class FieldContainer {
  public:
    // The settings are taken by value and kept, while the platform is held by reference and must
    // outlive this container.
    FieldContainer(FieldSettings settings, const PlatformServices& platform);
    FieldContainer(const FieldContainer&) = delete;
    FieldContainer& operator=(const FieldContainer&) = delete;

    // Needs both field save controllers to exist in savesContainer, since it dereferences them at
    // once. A second call would replace services that others already hold by reference.
    void Init(SavesContainer& savesContainer);

    // Scene objects the designers place: the two rail pools, the props, the territory surface.
    SceneNode* fieldNode = nullptr;
    // Both nodes are plain pointers obtained from the scene; this class doesn't delete them.
    SceneNode* zonePlaneNode = nullptr;
    std::unique_ptr<PropsManager> propsManager;
    std::unique_ptr<RailPool> linearRailPool;
    std::unique_ptr<RailPool> angleRailPool;
    std::unique_ptr<ZonePlane> zonePlane;

    // Null from here down to fieldLoader until Init has run.
    std::unique_ptr<DirectionHelper> directionHelper;
    std::unique_ptr<FieldPositionCellHelper> positionCellHelper;
    std::unique_ptr<GridCreator> gridCreator;
    std::unique_ptr<MonoRailFabric> railFabric;
    std::unique_ptr<RailManager> railManager;
    std::unique_ptr<CellsStorage> playerCellsStorage;
    std::unique_ptr<BorderCellStorage> borderCellStorage;
    std::unique_ptr<FakeRailsStorage> fakeCellStorage;
    std::unique_ptr<CellStateController> cellStateController;
    std::unique_ptr<FieldBorderChecker> borderChecker;
    std::unique_ptr<PlayFieldCreator> playFieldCreator;
    std::unique_ptr<FieldDirectionChecker> directionChecker;
    std::unique_ptr<FieldModifier> fieldModifier;
    std::unique_ptr<FieldPendingCellsManager> pendingCellManager;
    std::unique_ptr<PendingCellsLoader> pendingCellsLoader;
    std::unique_ptr<FieldLoader> fieldLoader;

  private:
    FieldSettings settings_;
    const PlatformServices& platform_;
};

}  // namespace rr
