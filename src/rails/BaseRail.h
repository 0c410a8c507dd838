#pragma once

#include <cstdint>

#include "platform/Curve.h"
#include "platform/Int2.h"
#include "platform/TweenEase.h"
#include "platform/TweenSequence.h"
#include "platform/Vec.h"
#include "rails/IMonoRail.h"

namespace rr {

class ITweenService;
class SceneNode;

// What a straight and a corner piece share: the piece node with its track picture and its
// wall, the cell it draws and the appear animation. The nodes belong to the scene graph.
class BaseRail : public IMonoRail {
  public:
    ~BaseRail() override = default;
    BaseRail(const BaseRail&) = delete;
    BaseRail& operator=(const BaseRail&) = delete;

    bool IsInverted() const override { return isInverted_; }
    void SetIsInverted(bool inverted) override { isInverted_ = inverted; }
    SceneNode* transform() const override { return node_; }
    RailType GetRailType() const override { return railType_; }
    void SetData(bool inverted, bool animated, Int2 index) override;

    // Authoring aid: snaps the piece to the whole-unit corner below its world position.
    void CorrectPosition();
    // Authoring aid: turns the piece a quarter turn further about the vertical axis.
    void Rotate();

    Int2 Index() const { return index_; }
    SceneNode* spriteContainerNode() const { return spriteContainer_; }
    SceneNode* wallContainerNode() const { return wallContainer_; }
    const Vec3& StartScale() const { return startScale_; }
    std::int32_t LastAngle() const { return lastAngle_; }

  protected:
    // Remembers the node's scale as the one the appear animation grows to.
    BaseRail(RailType railType, SceneNode& node, SceneNode& spriteContainer,
             SceneNode& wallContainer, Curve animCurve, ITweenService& tweens);

    RailType railType_;
    Int2 index_;
    SceneNode* node_;
    SceneNode* spriteContainer_;
    SceneNode* wallContainer_;
    Vec3 startScale_;
    Curve animCurve_;
    // Holds the running appear animation, so that a new set-up of the piece can stop it.
    TweenSequence animateSequence_;
    bool isInverted_ = false;
    std::int32_t lastAngle_ = 0;

  private:
    ITweenService& tweens_;
    // animCurve as the tween service takes it.
    TweenEase ease_;
};

}  // namespace rr
