/*
 * Runs the game's field and wave services without a running level. Load puts a level's field and
 * start data into the save controllers, then builds the grid, the rails and the play field from
 * them; CreateWaves then has the wave creator divide that field, so Load must come first.
 */
#include "HeadlessField.h"

#include "level/ILevelManager.h"

namespace rr {

namespace {

// The wave creator listens to a level manager; the tool calls it directly instead.
class NoLevels final : public ILevelManager {
  public:
    // The level steps do nothing and no event is raised here; the getters return fixed numbers,
    // enough to satisfy the interface.
    void StartLevel(bool) override {}
    void CompleteLevel() override {}
    void NextLevel() override {}
    std::int32_t currentLevel() const override { return 0; }
    std::int32_t zoneLevelCount() const override { return 0; }
    std::int32_t levelCount() const override { return 1; }
    std::int32_t currentRound() const override { return 0; }
    Event<bool>& OnLevelStartLoad() override { return startLoad_; }
    Event<const LevelData&, bool>& OnFieldLoaded() override { return fieldLoaded_; }
    Event<>& OnLevelLoaded() override { return loaded_; }
    Event<>& OnLevelComplete() override { return complete_; }

  private:
    Event<bool> startLoad_;
    Event<const LevelData&, bool> fieldLoaded_;
    Event<> loaded_;
    Event<> complete_;
};

}  // namespace

// Members are initialised in the order the header declares them, not in the order written here, so
// levels_ has to stay declared before creator_, which dereferences it.
HeadlessField::HeadlessField()
    : levels_(std::make_unique<NoLevels>()),
      creator_(*game_.field.gridCreator, *game_.saves.saveStartLevelDataController,
               *game_.saves.saveFieldController, *game_.field.positionCellHelper, waves_, *levels_,
               pending_, planned_) {}

// Defined here because the header only forward-declares ILevelManager, and destroying the
// unique_ptr needs the complete type.
HeadlessField::~HeadlessField() = default;

void HeadlessField::Load(const FieldSaveDataPtr& field, const LevelStartDataPtr& start) {
    game_.saves.saveFieldController->SetSaveFieldData(field);
    game_.saves.saveStartLevelDataController->SetLevelStartData(start);
    // Replaces both index sets, so nothing of an earlier field remains in them.
    pending_.indexes =
        std::set<Int2>(field->cellsData.pendings.begin(), field->cellsData.pendings.end());
    planned_.indexes = std::set<Int2>(field->cellsData.fakes.begin(), field->cellsData.fakes.end());
    grid_ = game_.field.gridCreator->CreateGrid(field->fieldProperty);
    const std::vector<RailPtr> rails = game_.field.railManager->CreateRails(*field);
    game_.field.playFieldCreator->CreateField(rails, grid_);
}

void HeadlessField::CreateWaves(const LevelData& level) {
    creator_.CreateWaves(level, true);
}

}  // namespace rr
