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
    std::vector<EnemyInfo> infos;
    const std::vector<IEnemy*>& enemies = _enemyController.enemies();
    infos.reserve(enemies.size());
    for (IEnemy* enemy : enemies)
        infos.push_back(enemy->GetEnemyInfo());
    EnemiesData_->enemiesInField = std::move(infos);
    HandTextToSlot();
}

void EnemyDataController::HandTextToSlot() {
    _enemiesSlot.UpdateData(StoredJson::ToText(Json(*EnemiesData_)));
}

}  // namespace rr
