#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/MonoCannon.h"
#include "platform/Color.h"
#include "platform/Curve.h"
#include "platform/Tween.h"

namespace rr {

class ITweenService;
class MeshLook;
class SceneNode;
class TextLook;

// The scene object of a carriage: its body and cannon meshes coloured by level, the level
// label and the scale animations.
class MonoTrainCarriage {
  public:
    MonoTrainCarriage(SceneNode& node, ITweenService& tweens);
    ~MonoTrainCarriage();
    MonoTrainCarriage(const MonoTrainCarriage&) = delete;
    MonoTrainCarriage& operator=(const MonoTrainCarriage&) = delete;

    SceneNode* transform() const { return node_; }

    // Grows from nothing to full size.
    void Appear();
    // Grows from half size to full size.
    void PopUp();
    // Shows the level counted from 1 and colours the body and the cannon for it.
    void OnLevelChange(std::int32_t lvl);
    void Init() {}

    // The cannon's scene parts: its base node, turning barrel, fire point, effect, animator.
    std::unique_ptr<MonoCannon> cannon;
    MeshLook* coloredMesh = nullptr;
    MeshLook* cannonMesh = nullptr;
    std::vector<std::int32_t> coloredMaterials;
    std::vector<Color> colorsByLevel;
    TextLook* levelText = nullptr;
    Curve appearCurve;
    Curve popUpCurve;

  private:
    void Animate(float from, const Curve& ease);

    SceneNode* node_;
    ITweenService& tweens_;
    Tween tween_;
};

}  // namespace rr
