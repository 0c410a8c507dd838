/*
 * Runs the field build as one straight sequence over services held by reference, which must
 * outlive the loader. The saved record feeds the grid, the rails and the pending cells, and the
 * new grid is handed on to the steps after it.
 */
#include "level/FieldLoader.h"

#include "field/FieldSaveData.h"

namespace rr {

FieldLoader::FieldLoader(IGridCreator& gridCreator, ISaveFieldController& saveFieldController,
                         ISaveStartLevelDataController& saveStartLevelDataController,
                         IPropsManager& propsManager, IRailManager& railManager,
                         IPlayFieldCreator& playFieldCreator, IPendingCellLoader& pendingCellLoader,
                         IZonePlane& zonePlane, ILog& log)
    : gridCreator_(gridCreator),
      saveFieldController_(saveFieldController),
      saveStartLevelDataController_(saveStartLevelDataController),
      propsManager_(propsManager),
      railManager_(railManager),
      playFieldCreator_(playFieldCreator),
      pendingCellLoader_(pendingCellLoader),
      zonePlane_(zonePlane),
      log_(log) {}

void FieldLoader::LoadField() {
    // Hold the field for the whole build: a capture during the pending-cell step
    // edits it in place, and nothing may replace it under us.
    const FieldSaveDataPtr data = saveFieldController_.SaveFieldData();
    // A record without its field property is refused as well, before any service is touched, and
    // no loaded event follows.
    if (!data || !data->fieldProperty) {
        log_.Error("NO FIELD DATA TO LOAD");
        return;
    }
    const GridData gridData = gridCreator_.CreateGrid(data->fieldProperty);
    zonePlane_.Prepare(gridData.SizeX(), gridData.SizeY());
    const std::vector<RailPtr> rails = railManager_.CreateRails(*data);
    playFieldCreator_.CreateField(rails, gridData);
    pendingCellLoader_.LoadPendingCells(*data, *gridData.grid);
    propsManager_.CreateField();
    // Comes after the pending cells, because a capture there can still change the territory that
    // the surface covers.
    zonePlane_.GeneratePlane();
    onFieldLoaded_.Raise();
}

}  // namespace rr
