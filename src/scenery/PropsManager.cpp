/*
 * Lays props beside rails and removes those too near a new rail. CreateField dresses the whole
 * loop and switches on the handling of new rails; Clear, which also runs when a grid is created,
 * switches it off again. Prop objects move between inFieldProps_ and idleProps_, while their scene
 * nodes come from and return to the node pool. Init has to come before CreateField for any prop to
 * appear.
 */
#include "scenery/PropsManager.h"

#include <algorithm>
#include <cstddef>

namespace rr {

PropsManager::PropsManager(PropsSettings settings, SceneNode* parent, ISceneGraph& sceneGraph,
                           ITweenService& tweens, Random& random)
    : settings_(settings), tweens_(tweens), random_(random), nodes_(sceneGraph, parent) {}

PropsManager::~PropsManager() {
    // Only idle props can be shrinking, since TakeProp never hands out one whose shrink still
    // runs.
    for (auto& prop : idleProps_)
        prop->killTween.Kill(false);
}

void PropsManager::Init(IRailManager& railManager, IFieldPositionCellHelper& positionCellHelper,
                        IGridCreator& gridCreator) {
    railManager_ = &railManager;
    positionCellHelper_ = &positionCellHelper;
    gridCreator.onGridCreated().Subscribe([this](const GridData&) { Clear(); });
    railManager.onRailAdded().Subscribe([this](IRailData* rail) { OnRailAdded(rail); });
}

void PropsManager::Clear() {
    // Rails added while the next level loads are ignored until CreateField sets this again.
    createProps_ = false;
    for (auto& prop : inFieldProps_) {
        prop->Remove(false);
        idleProps_.push_back(std::move(prop));
    }
    inFieldProps_.clear();
}

std::unique_ptr<WorldMonoProp> PropsManager::TakeProp() {
    for (std::size_t i = idleProps_.size(); i-- > 0;) {
        // Reusing a shrinking prop would let its next Remove kill the old shrink, and the node of
        // that shrink would never get back to the pool.
        if (idleProps_[i]->Shrinking())
            continue;
        std::unique_ptr<WorldMonoProp> prop = std::move(idleProps_[i]);
        idleProps_.erase(idleProps_.begin() + static_cast<std::ptrdiff_t>(i));
        return prop;
    }
    return std::make_unique<WorldMonoProp>(nodes_, tweens_, random_);
}

void PropsManager::PrepareForPlay() {
    // New rails lay props only while fewer than maxCount stand, each rail up to trySpawnCount,
    // and a cleared prop shrinks for a moment before its node and object are free: room for
    // twice that covers the busiest stretch of play. More are made when it is not enough.
    const auto inPlay = static_cast<std::size_t>(
        2 * (std::max(settings_.maxCount, 0) + std::max(settings_.trySpawnCount, 0)));
    // With the default settings inPlay is 2 * (20 + 2) = 44. Each template gets that many idle
    // nodes, because the random choice could keep falling on the same one.
    nodes_.Prepare(propTemplates_, inPlay);
    const std::size_t objects = inFieldProps_.size() + inPlay;
    while (inFieldProps_.size() + idleProps_.size() < objects)
        idleProps_.push_back(std::make_unique<WorldMonoProp>(nodes_, tweens_, random_));
    // Every object fits in either list, so moving them between the lists never grows one.
    const std::size_t total = inFieldProps_.size() + idleProps_.size();
    inFieldProps_.reserve(total);
    idleProps_.reserve(total);
}

void PropsManager::CreateField() {
    createProps_ = true;
    if (!railManager_)
        return;
    for (const auto& [index, rail] : railManager_->railsCollection()) {
        const int r = random_.Range(0, 100);
        // The draw runs from 0 to 99, so a chance of 35 accepts 0 to 34, which is 35 cases in 100.
        if (settings_.appearChance > static_cast<float>(r))
            CreateItem(*rail, true);
    }
    // Comes after the props are laid, so that the idle stock is counted on top of what they took.
    PrepareForPlay();
}

// Makes trySpawnCount independent attempts, and a failed one is not repeated, so a rail may end up
// with no props. The limit maxCount is not checked here: with 19 of 20 standing, a new rail with
// two attempts can bring the count to 21.
void PropsManager::CreateItem(IRailData& rail, bool start) {
    for (std::int32_t attempt = 0; attempt < settings_.trySpawnCount; ++attempt) {
        const float d = start
                            ? random_.Range(3.0f, 5.0f)
                            : random_.Range(settings_.minSpawnDistance, settings_.maxSpawnDistance);
        const Vec3 p = rail.position() + rail.GetRandomPropDirection() * d;
        const GridCellPtr& cell = positionCellHelper_->GetcellByPose(p);
        if (!cell)
            continue;
        bool crowded = false;
        for (const auto& prop : inFieldProps_) {
            // Measured in cells: an offset of (1, 0) is too close, while (2, 0) is allowed. Props
            // laid by earlier attempts for the same rail count too.
            if ((prop->index() - cell->index).magnitude() < 2.0f) {
                crowded = true;
                break;
            }
        }
        if (crowded || propTemplates_.empty())
            continue;
        const auto& name = propTemplates_[static_cast<std::size_t>(
            random_.Range(0, static_cast<std::int32_t>(propTemplates_.size())))];
        std::unique_ptr<WorldMonoProp> prop = TakeProp();
        prop->Place(nodes_.Take(name), cell->index, p);
        inFieldProps_.push_back(std::move(prop));
    }
}

void PropsManager::OnRailAdded(IRailData* rail) {
    if (!createProps_ || !rail)
        return;
    const Vec3 railPos = rail->position();
    // Walks backwards so that an erase shifts only props already visited. Clearing comes before
    // the count below, so the places it frees can be filled by this same rail.
    for (std::size_t i = inFieldProps_.size(); i-- > 0;) {
        WorldMonoProp& prop = *inFieldProps_[i];
        if (prop.node() &&
            glm::length(prop.node()->WorldPosition() - railPos) < settings_.removeDistance) {
            prop.Remove(true);
            idleProps_.push_back(std::move(inFieldProps_[i]));
            inFieldProps_.erase(inFieldProps_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const int r = random_.Range(0, 100);
    if (settings_.appearChance > static_cast<float>(r) &&
        static_cast<std::int32_t>(inFieldProps_.size()) < settings_.maxCount) {
        CreateItem(*rail, false);
    }
}

}  // namespace rr
