#pragma once

#include <string>

#include "field/ISaveFieldController.h"
#include "field/LoopReach.h"
#include "platform/Event.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"

namespace rr {

// The field save controller: the one holder of the current field save data and
// the "fieldProgress" slot of the store.
class SaveFieldDataController final : public ISaveFieldController {
  public:
    static constexpr const char* kKey = "fieldProgress";

    // autoSaves changes nothing; saveEnable makes assigning a whole field write it at once.
    SaveFieldDataController(bool autoSaves, bool saveEnable, IKeyValueStore& store, ILog& log);

    void AddPending(GridCell* pending) override;
    void RemovePending(GridCell* pending) override;
    void AddFakeRail(const FakeRail& fakeRail) override;
    void RemoveFakeRail(const FakeRail& fakeRail) override;
    void AddBorder(GridCell* cell) override;
    void RemoveBorder(GridCell* cell) override;
    void AddRail(const IRailData& railData) override;
    void RemoveRail(const IRailData& railData) override;
    void ChangeBorder(GridCell* cell) override;
    const FieldSaveDataPtr& SaveFieldData() const override { return saveFieldData_; }
    // The field's records grow with every capture in play: room for a record of each kind on
    // every cell of the loop's reach, and of a border record beside it, so that play needs no
    // heap for them.
    void MakeRoomForLoop(const LoopReach& reach);
    void SetSaveFieldData(FieldSaveDataPtr data) override;
    // A stored text that cannot be read is logged, kept under "fieldProgress.corrupt"
    // and treated as absent, so the game starts anew instead of failing.
    void LoadData() override;
    // Throws std::invalid_argument("NO FIELD DATA TO SAVE") when there is no field.
    void SaveData() override;

    // The request to write the field now; the controller itself listens to it.
    Event<>& SaveEvent() { return saveEvent_; }

    const std::string& saveKey() const { return saveKey_; }

  private:
    void AddFake(Int2 index);
    void RemoveFake(Int2 index);
    void Changed();

    FieldSaveDataPtr saveFieldData_;
    // Never switched on in the game: change operations only touch the memory image.
    bool isSaveAfterEachChange_ = false;
    Event<> saveEvent_;
    std::string saveKey_;
    // The text of the last save, kept so that the next one writes into the same memory.
    std::string text_;
    bool saveEnable_;
    IKeyValueStore& store_;
    ILog& log_;
};

}  // namespace rr
