#include "HeadlessField.h"

#include "level/ILevelManager.h"

namespace rr {

namespace {

// The wave creator listens to a level manager; the tool calls it directly instead.
class NoLevels final : public ILevelManager {
  public:
    void StartLevel(bool) override {}
    void CompleteLevel() override {}
    void NextLevel() override {}
    std::int32_t currentLevel() const override { return 0; }
    std::int32_t zoneLevelCount() const override { return 0; }
    std::int32_t levelCount() const override { return 1; }
    std::int32_t currentRound() const override { return 0; }
    Event<bool>& OnLevelStartLoad() override { return startLoad; }
    Event<const LevelData&, bool>& OnFieldLoaded() override { return fieldLoaded; }
    Event<>& OnLevelLoaded() override { return loaded; }
    Event<>& OnLevelComplete() override { return complete; }

  private:
    Event<bool> startLoad;
    Event<const LevelData&, bool> fieldLoaded;
    Event<> loaded;
    Event<> complete;
};

}  // namespace

HeadlessField::HeadlessField()
    : levels(std::make_unique<NoLevels>()),
      creator(*game.field.gridCreator, *game.saves.saveStartLevelDataController,
              *game.saves.saveFieldController, *game.field.positionCellHelper, waves, *levels,
              pending, planned) {}

HeadlessField::~HeadlessField() = default;

void HeadlessField::Load(const FieldSaveDataPtr& field, const LevelStartDataPtr& start) {
    game.saves.saveFieldController->SetSaveFieldData(field);
    game.saves.saveStartLevelDataController->SetLevelStartData(start);
    pending.indexes =
        std::set<Int2>(field->cellsData.pendings.begin(), field->cellsData.pendings.end());
    planned.indexes = std::set<Int2>(field->cellsData.fakes.begin(), field->cellsData.fakes.end());
    grid_ = game.field.gridCreator->CreateGrid(field->fieldProperty);
    const std::vector<RailPtr> rails = game.field.railManager->CreateRails(*field);
    game.field.playFieldCreator->CreateField(rails, grid_);
}

void HeadlessField::CreateWaves(const LevelData& level) {
    creator.CreateWaves(level, true);
}

}  // namespace rr
