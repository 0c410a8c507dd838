/*
 * Places props at random distances from rails and keeps them in inFieldprops_, which both the
 * spacing test and the removal near new rails search. Init must come before CreateField, which
 * otherwise only sets its flag. A new grid clears the props and switches off the reaction to added
 * rails until CreateField runs again.
 */
#include "scenery/PropsManager.h"

#include "platform/MeshLook.h"

namespace rr {

PropsManager::PropsManager(PropsSettings settings, SceneNode* parent, ISceneGraph& sceneGraph,
                           ITweenService& tweens, Random& random)
    : settings_(settings),
      parent_(parent),
      sceneGraph_(sceneGraph),
      tweens_(tweens),
      random_(random) {}

void PropsManager::Init(IRailManager& railManager, IFieldPositionCellHelper& positionCellHelper,
                        IGridCreator& gridCreator) {
    railManager_ = &railManager;
    positionCellHelper_ = &positionCellHelper;
    gridCreator.onGridCreated().Subscribe([this](const GridData&) { Clear(); });
    railManager.onRailAdded().Subscribe([this](IRailData* rail) { OnRailAdded(rail); });
}

void PropsManager::Clear() {
    createProps_ = false;
    for (auto& prop : inFieldprops_)
        prop->Remove(false);
    inFieldprops_.clear();
}

void PropsManager::CreateField() {
    createProps_ = true;
    if (!railManager_)
        return;
    for (const auto& [index, rail] : railManager_->railsCollection()) {
        const int r = random_.Range(0, 100);
        // With appearChance 30, the draws 0 to 29 pass, so about 30 rails in 100 get props.
        if (settings_.appearChance > static_cast<float>(r))
            Createitem(*rail, true);
    }
}

void PropsManager::Createitem(IRailData& rail, bool start) {
    // A success does not end the loop, so one call can place up to trySpawnCount props. An attempt
    // that lands on no cell or too near another prop is used up, not repeated.
    for (std::int32_t attempt = 0; attempt < settings_.trySpawnCount; ++attempt) {
        const float d = start
                            ? random_.Range(3.0f, 5.0f)
                            : random_.Range(settings_.minSpawnDistance, settings_.maxSpawnDistance);
        const Vec3 p = rail.position() + rail.GetRandomPropDirection() * d;
        const GridCellPtr& cell = positionCellHelper_->GetcellByPose(p);
        if (!cell)
            continue;
        bool crowded = false;
        for (const auto& prop : inFieldprops_) {
            // Measured in cells: a distance of 1 is refused, exactly 2 is allowed.
            if ((prop->index() - cell->index).magnitude() < 2.0f) {
                crowded = true;
                break;
            }
        }
        if (crowded || propTemplates_.empty())
            continue;
        const auto& name = propTemplates_[static_cast<std::size_t>(
            random_.Range(0, static_cast<std::int32_t>(propTemplates_.size())))];
        SceneNode* node = sceneGraph_.CreateNode(name, parent_);
        node->Add<MeshLook>(name, 2);
        auto prop = std::make_unique<WorldMonoProp>(node, sceneGraph_, tweens_, random_);
        prop->Place(cell->index, p);
        inFieldprops_.push_back(std::move(prop));
    }
}

void PropsManager::OnRailAdded(IRailData* rail) {
    if (!createProps_ || !rail)
        return;
    const Vec3 railPos = rail->position();
    // Runs backwards because erasing shifts only the later props, which have already been checked.
    for (std::size_t i = inFieldprops_.size(); i-- > 0;) {
        WorldMonoProp& prop = *inFieldprops_[i];
        if (prop.node() &&
            glm::length(prop.node()->WorldPosition() - railPos) < settings_.RemoveDistance) {
            prop.Remove(true);
            inFieldprops_.erase(inFieldprops_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const int r = random_.Range(0, 100);
    // Removal comes first, so the props just cleared no longer count towards maxCount or crowd the
    // new ones.
    if (settings_.appearChance > static_cast<float>(r) &&
        static_cast<std::int32_t>(inFieldprops_.size()) < settings_.maxCount) {
        Createitem(*rail, false);
    }
}

}  // namespace rr
