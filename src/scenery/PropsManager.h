#pragma once

#include <memory>
#include <string>
#include <vector>

#include "field/IFieldPositionCellHelper.h"
#include "field/IGridCreator.h"
#include "platform/ISceneGraph.h"
#include "platform/ITweenService.h"
#include "platform/Random.h"
#include "rails/IRailManager.h"
#include "scenery/IPropsManager.h"
#include "scenery/PropNodePool.h"
#include "scenery/PropsSettings.h"
#include "scenery/WorldMonoProp.h"

namespace rr {

// Scatters the zone's props outside the loop when a field is loaded and clears
// them from the path of every new rail. Props never stand within two cells of
// each other.
class PropsManager final : public IPropsManager {
  public:
    PropsManager(PropsSettings settings, SceneNode* parent, ISceneGraph& sceneGraph,
                 ITweenService& tweens, Random& random);
    // Stops the shrinks still running, whose ends would hand nodes to the gone pool.
    ~PropsManager() override;
    PropsManager(const PropsManager&) = delete;
    PropsManager& operator=(const PropsManager&) = delete;

    void Init(IRailManager& railManager, IFieldPositionCellHelper& positionCellHelper,
              IGridCreator& gridCreator);

    void CreateField() override;
    void Clear() override;
    const std::vector<std::string>& propTemplates() const override { return propTemplates_; }
    void SetPropTemplates(std::vector<std::string> templates) override {
        propTemplates_ = std::move(templates);
    }

    const std::vector<std::unique_ptr<WorldMonoProp>>& inFieldProps() const {
        return inFieldProps_;
    }
    bool CreateProps() const { return createProps_; }

    // The nodes of the props and the hidden ones ready for more.
    const PropNodePool& nodePool() const { return nodes_; }

  private:
    void CreateItem(IRailData& rail, bool start);
    void OnRailAdded(IRailData* rail);
    // A prop object for a new prop: a kept one whose shrink is over, or a new one.
    std::unique_ptr<WorldMonoProp> TakeProp();
    // Makes room for the props of a loaded field and those its new rails may lay.
    void PrepareForPlay();

    PropsSettings settings_;
    ITweenService& tweens_;
    Random& random_;
    IRailManager* railManager_ = nullptr;
    IFieldPositionCellHelper* positionCellHelper_ = nullptr;
    std::vector<std::string> propTemplates_;
    PropNodePool nodes_;
    std::vector<std::unique_ptr<WorldMonoProp>> inFieldProps_;
    // Removed props kept for the next ones; a shrinking one keeps its node until it ends.
    std::vector<std::unique_ptr<WorldMonoProp>> idleProps_;
    bool createProps_ = false;
};

}  // namespace rr
