#pragma once

namespace rr {

class IRailData;
class SceneNode;

// One member of the train standing on the loop: a node plus a rail and a curve parameter
// along it. The head really moves; the carriages are only placed behind it.
class ITrainMover {
  public:
    virtual ~ITrainMover() = default;

    virtual SceneNode* transform() const = 0;
    // Advances the curve parameter by frame time times speed, passing at most one rail.
    virtual void Move(float speed) = 0;
    virtual float current_t() const = 0;
    // Nullptr until the mover is first placed.
    virtual IRailData* currentRail() const = 0;
    virtual void SetupPosition(IRailData* rail, float t) = 0;
    // Moves onto the rail at the mover's own parameter.
    virtual void SetupPosition(IRailData* rail) = 0;
};

}  // namespace rr
