/*
 * Records requests to start, complete or advance a level without changing the level or raising an
 * event. A test therefore sets the public fields itself and raises the events in the order it
 * needs; the accessors return those same event objects.
 */
#pragma once

#include <vector>

#include "level/ILevelManager.h"

namespace rr {

// A level manager whose events tests raise by hand.
class FakeLevelManager final : public ILevelManager {
  public:
    void StartLevel(bool newLevel) override { started.push_back(newLevel); }
    void CompleteLevel() override { ++completed; }
    void NextLevel() override { ++nextLevels; }
    std::int32_t currentLevel() const override { return level; }
    // With a count of 5, level 7 gives 2. The count must not be 0, since the remainder is then
    // undefined.
    std::int32_t zoneLevelCount() const override { return level % count; }
    std::int32_t levelCount() const override { return count; }
    std::int32_t currentRound() const override { return round; }
    Event<bool>& OnLevelStartLoad() override { return startLoad; }
    Event<const LevelData&, bool>& OnFieldLoaded() override { return fieldLoaded; }
    Event<>& OnLevelLoaded() override { return loaded; }
    Event<>& OnLevelComplete() override { return complete; }

    std::int32_t level = 0;
    std::int32_t count = 5;
    std::int32_t round = 0;
    std::vector<bool> started;
    int completed = 0;
    int nextLevels = 0;
    Event<bool> startLoad;
    Event<const LevelData&, bool> fieldLoaded;
    Event<> loaded;
    Event<> complete;
};

}  // namespace rr
