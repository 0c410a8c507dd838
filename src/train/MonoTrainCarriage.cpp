#include "train/MonoTrainCarriage.h"

#include <string>

#include "platform/ITweenService.h"
#include "platform/MeshLook.h"
#include "platform/SceneNode.h"
#include "platform/TextLook.h"

namespace rr {

namespace {

// The scale animations of a carriage all take this long.
constexpr float kAnimateDuration = 0.3f;
// The cannon's material slot that shows the level colour.
constexpr std::size_t kCannonColorSlot = 2;

}  // namespace

MonoTrainCarriage::MonoTrainCarriage(SceneNode& node, ITweenService& tweens)
    : node_(&node), tweens_(tweens) {}

MonoTrainCarriage::~MonoTrainCarriage() = default;

void MonoTrainCarriage::Appear() {
    Animate(0.0f, appearCurve);
}

void MonoTrainCarriage::PopUp() {
    Animate(0.5f, popUpCurve);
}

void MonoTrainCarriage::Animate(float from, const Curve& ease) {
    tween_.Kill(false);
    tween_ = tweens_.ScaleFromTo(*node_, Vec3(from), Vec3(1.0f), kAnimateDuration, ease);
}

void MonoTrainCarriage::OnLevelChange(std::int32_t lvl) {
    if (levelText != nullptr) {
        levelText->text = std::to_string(lvl + 1);
    }
    // A level without a colour is a gap in the designer's list; the carriage keeps its colour
    // rather than reading past the list.
    if (lvl < 0 || static_cast<std::size_t>(lvl) >= colorsByLevel.size()) {
        return;
    }
    const Color& color = colorsByLevel[static_cast<std::size_t>(lvl)];
    if (coloredMesh != nullptr) {
        for (const std::int32_t slot : coloredMaterials) {
            if (slot >= 0) {
                coloredMesh->SetColor(static_cast<std::size_t>(slot), color);
            }
        }
    }
    if (cannonMesh != nullptr) {
        cannonMesh->SetColor(kCannonColorSlot, color);
    }
}

}  // namespace rr
