#include "persistence/EnemyDataController.h"

#include <exception>
#include <memory>

#include "enemies/IEnemy.h"
#include "enemies/IEnemyController.h"
#include "platform/BoundedJsonReader.h"
#include "platform/StoredJson.h"

namespace rr {

EnemyDataController::EnemyDataController(IEnemyController& enemyController,
                                         StringSaveSlot& enemiesSlot, ILevelManager& levelManager,
                                         GameFocusController& focusController,
                                         IKeyValueStore& store, ILog& log)
    : enemyController_(enemyController), enemiesSlot_(enemiesSlot), store_(store), log_(log) {
    levelManager.OnFieldLoaded().Subscribe(
        [this](const LevelData&, bool isNew) { OnFieldCreated(isNew); });
    enemiesData_ = std::make_shared<EnemiesInFieldData>();
    enemiesSlot_.onDataLoaded().Subscribe([this](const std::string& text) { LoadData(text); });
    focusController.OnFocus().Subscribe([this] { UpdateData(); });
}

void EnemyDataController::OnFieldCreated(bool isNew) {
    if (!isNew)
        return;
    enemiesData_->enemiesInField.clear();
    HandTextToSlot();
}

void EnemyDataController::LoadData(const std::string& text) {
    if (text.empty())
        return;
    auto record = std::make_shared<EnemiesInFieldData>();
    try {
        BoundedJsonReader::Parse(text).get_to(*record);
    } catch (const std::exception& e) {
        // The slot has checked that the text parses; one of another shape counts as absent.
        StoredJson::KeepCorrupt(store_, enemiesSlot_.saveKey, log_, e.what());
        // The slot must not save the text it was refused back: it holds the empty record.
        HandTextToSlot();
        return;
    }
    enemiesData_ = std::move(record);
    enemyController_.SetLoadFieldData(enemiesData_);
}

void EnemyDataController::UpdateData() {
    // The list is refilled in place, so a focus loss after the first reuses its memory.
    std::vector<EnemyInfo>& infos = enemiesData_->enemiesInField;
    infos.clear();
    for (IEnemy* enemy : enemyController_.enemies())
        infos.push_back(enemy->GetEnemyInfo());
    HandTextToSlot();
}

void EnemyDataController::HandTextToSlot() {
    enemiesSlot_.WriteText(
        [this](std::string& text) { AppendEnemiesInFieldData(text, *enemiesData_); });
}

}  // namespace rr
