/*
 * Builds the field in two stages. The constructor makes what needs only the settings and the
 * platform: the scene nodes, the two rail pools, the props manager and the territory surface. Init
 * then adds the services that also need the saves, passing each one references to those made
 * before it, so its lines can't be reordered freely. The chain ends in fieldLoader, which takes
 * the grid, the rails, the props, the pending cells and the surface together. Init must run once,
 * after the constructor and before another container uses these services.
 */
#include "app/FieldContainer.h"

#include "platform/MeshHolder.h"
#include "platform/MeshLook.h"
#include "rails/BizarreRail.h"
#include "rails/LinearRail.h"

namespace rr {

// The settings are moved into settings_ before the body runs, so the body reads settings_ and
// never the emptied parameter.
FieldContainer::FieldContainer(FieldSettings settings, const PlatformServices& platform)
    : settings_(std::move(settings)), platform_(platform) {
    ISceneGraph& scene = platform_.scene;
    fieldNode = scene.CreateNode("Field");
    SceneNode* straightParent = scene.CreateNode("LinearRailPool", fieldNode);
    SceneNode* cornerParent = scene.CreateNode("AngleRailPool", fieldNode);
    // Idle pieces wait at their pool's origin while pieces in use stay children of the
    // pool, so the pools are put out of sight below the ground rather than hidden.
    straightParent->SetWorldPosition(Vec3(0.0f, -100.0f, 0.0f));
    cornerParent->SetWorldPosition(Vec3(0.0f, -100.0f, 0.0f));
    ITweenService& tweens = platform_.tweens;
    // The templates are copied into locals so that each pool's maker captures its own copy and
    // doesn't reach back into this container. The scene and the tweens are captured by reference
    // and must outlive the pools.
    const RailPieceTemplate straight = settings_.straightPiece;
    const RailPieceTemplate corner = settings_.cornerPiece;
    linearRailPool = std::make_unique<RailPool>(
        [&scene, &tweens, straight](SceneNode* parent) {
            return LinearRail::Make(scene, tweens, straight, parent);
        },
        straightParent);
    angleRailPool = std::make_unique<RailPool>(
        [&scene, &tweens, corner](SceneNode* parent) {
            return BizarreRail::Make(scene, tweens, corner, parent);
        },
        cornerParent);
    SceneNode* propsNode = scene.CreateNode("Props", fieldNode);
    propsManager =
        std::make_unique<PropsManager>(settings_.props, propsNode, scene, tweens, platform_.random);
    zonePlaneNode = scene.CreateNode("ZonePlane", fieldNode);
    MeshLook& surfaceLook = zonePlaneNode->Add<MeshLook>("territory", 1);
    // The node draws the mesh of the same spline that ZonePlane is given below, so a change to
    // that spline's mesh needs no copying to the node.
    zonePlaneNode->Add<MeshHolder>(platform_.spline.Mesh());
    zonePlane = std::make_unique<ZonePlane>(platform_.spline, &surfaceLook,
                                            settings_.zonePlaneHeight, platform_.log);
}

void FieldContainer::Init(SavesContainer& savesContainer) {
    ISaveFieldController& saveField = *savesContainer.saveFieldController;
    ISaveStartLevelDataController& saveStart = *savesContainer.saveStartLevelDataController;

    directionHelper = std::make_unique<DirectionHelper>();
    positionCellHelper = std::make_unique<FieldPositionCellHelper>(platform_.log);
    gridCreator = std::make_unique<GridCreator>(*positionCellHelper);
    // Both pools are initialised before railFabric, the first service here to be handed them.
    linearRailPool->Init();
    angleRailPool->Init();
    railFabric = std::make_unique<MonoRailFabric>(*linearRailPool, *angleRailPool);
    railManager = std::make_unique<RailManager>(*railFabric, *positionCellHelper, saveField,
                                                platform_.log, platform_.random);
    // The props manager exists since the constructor, but it can be initialised only here, once
    // the rail manager, the cell helper and the grid exist.
    propsManager->Init(*railManager, *positionCellHelper, *gridCreator);
    playerCellsStorage = std::make_unique<CellsStorage>(*gridCreator);
    borderCellStorage = std::make_unique<BorderCellStorage>(*gridCreator, saveField);
    fakeCellStorage = std::make_unique<FakeRailsStorage>(*gridCreator, saveField);
    cellStateController =
        std::make_unique<CellStateController>(*borderCellStorage, *playerCellsStorage);
    borderChecker = std::make_unique<FieldBorderChecker>(*gridCreator, *playerCellsStorage,
                                                         *cellStateController, *positionCellHelper);
    playFieldCreator = std::make_unique<PlayFieldCreator>(*cellStateController, *borderChecker,
                                                          *playerCellsStorage);
    directionChecker = std::make_unique<FieldDirectionChecker>(*gridCreator);
    fieldModifier = std::make_unique<FieldModifier>(
        *gridCreator, *railManager, *directionChecker, *borderChecker, *positionCellHelper,
        *fakeCellStorage, *cellStateController, platform_.log, platform_.random);
    // The surface waits for fieldModifier, which is among the last services made because it needs
    // the grid, rails, checkers and storages above.
    zonePlane->Init(*fieldModifier, *railManager);
    pendingCellManager = std::make_unique<FieldPendingCellsManager>(
        *gridCreator, *fieldModifier, saveField, *railManager, platform_.streams);
    pendingCellsLoader = std::make_unique<PendingCellsLoader>(*pendingCellManager);
    fieldLoader = std::make_unique<FieldLoader>(*gridCreator, saveField, saveStart, *propsManager,
                                                *railManager, *playFieldCreator,
                                                *pendingCellsLoader, *zonePlane, platform_.log);
}

}  // namespace rr
