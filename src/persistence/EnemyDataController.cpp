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
    : _enemyController(enemyController), _enemiesSlot(enemiesSlot), _store(store), _log(log) {
    levelManager.OnFieldLoaded().Subscribe(
        [this](const LevelData&, bool isNew) { OnFieldCreated(isNew); });
    EnemiesData_ = std::make_shared<EnemiesInFieldData>();
    _enemiesSlot.onDataLoaded().Subscribe([this](const std::string& text) { LoadData(text); });
    focusController.OnFocus().Subscribe([this] { UpdateData(); });
}

void EnemyDataController::OnFieldCreated(bool isNew) {
    if (!isNew)
        return;
    EnemiesData_->enemiesInField.clear();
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
        StoredJson::KeepCorrupt(_store, _enemiesSlot.saveKey, _log, e.what());
        // The slot must not save the text it was refused back: it holds the empty record.
        HandTextToSlot();
        return;
    }
    EnemiesData_ = std::move(record);
    _enemyController.SetLoadFieldData(EnemiesData_);
}

void EnemyDataController::UpdateData() {
    // The list is refilled in place, so a focus loss after the first reuses its memory.
    std::vector<EnemyInfo>& infos = EnemiesData_->enemiesInField;
    infos.clear();
    for (IEnemy* enemy : _enemyController.enemies())
        infos.push_back(enemy->GetEnemyInfo());
    HandTextToSlot();
}

void EnemyDataController::HandTextToSlot() {
    _enemiesSlot.WriteText(
        [this](std::string& text) { AppendEnemiesInFieldData(text, *EnemiesData_); });
}

}  // namespace rr
