#pragma once

#include "field/IFieldLoader.h"
#include "field/IGridCreator.h"
#include "field/IPendingCellLoader.h"
#include "field/IPlayFieldCreator.h"
#include "field/ISaveFieldController.h"
#include "field/ISaveStartLevelDataController.h"
#include "field/IZonePlane.h"
#include "platform/ILog.h"
#include "rails/IRailManager.h"
#include "scenery/IPropsManager.h"

namespace rr {

// Builds the play field of a level from the current field save data, always in
// the same order: grid, rails, territory and borders, pending cells, props, surface.
class FieldLoader final : public IFieldLoader {
  public:
    FieldLoader(IGridCreator& gridCreator, ISaveFieldController& saveFieldController,
                ISaveStartLevelDataController& saveStartLevelDataController,
                IPropsManager& propsManager, IRailManager& railManager,
                IPlayFieldCreator& playFieldCreator, IPendingCellLoader& pendingCellLoader,
                IZonePlane& zonePlane, ILog& log);

    // Without a current field there is nothing to build; that is logged and the
    // field is left as it was.
    void LoadField() override;
    Event<>& onFieldLoaded() override { return onFieldLoaded_; }

  private:
    IGridCreator& gridCreator_;
    ISaveFieldController& saveFieldController_;
    // Handed in with the field services, though the field is built from the field save alone.
    [[maybe_unused]] ISaveStartLevelDataController& saveStartLevelDataController_;
    IPropsManager& propsManager_;
    IRailManager& railManager_;
    IPlayFieldCreator& playFieldCreator_;
    IPendingCellLoader& pendingCellLoader_;
    IZonePlane& zonePlane_;
    ILog& log_;
    Event<> onFieldLoaded_;
};

}  // namespace rr
