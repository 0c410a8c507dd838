#pragma once

#include <unordered_map>
#include <vector>

#include "rails/IRailManager.h"

namespace rr {

class IFieldPositionCellHelper;
class ILog;
class IMonoRail;
class IRailFabric;
class ISaveFieldController;
class Random;

// The rail registry. It holds every rail of the current level, and keeps the rails of the
// previous level alive until the next rebuild, since the train, planned rails and walkers
// of the old loop may still point at them while a new level is built.
class RailmanagerN final : public IRailManager {
  public:
    RailmanagerN(IRailFabric& railFabric, IFieldPositionCellHelper& fieldPositionCellHelper,
                 ISaveFieldController& saveFieldController, ILog& log, Random& random);

    const RailCollection& railsCollection() const override { return _railsCollection; }
    IRailData* LastAddedRail() const override { return _lastAddedRail; }
    IRailData* Getrail(Int2 index) const override;
    void AddRail(RailPtr rail) override;
    void UpdateRail(IRailData* rail) override;
    void RemoveRail(IRailData* rail) override;
    std::vector<RailPtr> CreateRails(const FieldSaveData& saveData) override;
    Event<IRailData*>& onRailAdded() override { return _onRailAdded; }

    // The piece that currently draws each rail.
    std::unordered_map<const IRailData*, IMonoRail*> monoRailCollection;

  private:
    void AddRail(const RailPtr& rail, bool atLoad);
    IMonoRail* CreateRail(const IRailData& rail, bool animated);
    void Clear();

    IRailFabric& _railFabric;
    IFieldPositionCellHelper& _fieldPositionCellHelper;
    ISaveFieldController& _saveFieldController;
    ILog& _log;
    // Handed to every rail the rebuild makes, for its prop directions.
    Random& _random;
    RailCollection _railsCollection;
    IRailData* _lastAddedRail = nullptr;
    // The rails of the level before the current one.
    std::vector<RailPtr> _previousLevelRails;
    Event<IRailData*> _onRailAdded;
};

}  // namespace rr
