#pragma once

#include "field/FieldSaveData.h"

namespace rr {

class GridCell;
class FakeRail;
class IRailData;

// Holds the current field save data, keeps it in step with every change of the
// field and writes it to the store.
class ISaveFieldController {
  public:
    virtual ~ISaveFieldController() = default;
    virtual void AddPending(GridCell* pending) = 0;
    virtual void RemovePending(GridCell* pending) = 0;
    // Only the planned rail's index is read.
    virtual void AddFakeRail(const FakeRail& fakeRail) = 0;
    virtual void RemoveFakeRail(const FakeRail& fakeRail) = 0;
    virtual void AddBorder(GridCell* cell) = 0;
    virtual void RemoveBorder(GridCell* cell) = 0;
    // Records a new rail, or the new links of a rail already recorded.
    virtual void AddRail(const IRailData& railData) = 0;
    virtual void RemoveRail(const IRailData& railData) = 0;
    virtual void ChangeBorder(GridCell* cell) = 0;
    // Nullptr until a field is loaded or set; nullptr after LoadData means a new game.
    virtual const FieldSaveDataPtr& SaveFieldData() const = 0;
    virtual void SetSaveFieldData(FieldSaveDataPtr data) = 0;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
};

}  // namespace rr
