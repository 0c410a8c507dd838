#pragma once

#include "platform/NodeComponent.h"

namespace rr {

// A body the engine's look pass poses every frame from the animator of its parent node: in
// any state but "Die" it walks with a bob and a sway, or leans into its strikes while the
// animator's "IsAttacking" is set; from "Die" on it falls, lies a moment and sinks into the
// ground. The pace and the strike's reach follow the animator's "WalkId" and "AttackId". The
// game only adds it to the body's node; the pass alone writes the body's transform.
class BodyPoseLook : public NodeComponent {};

}  // namespace rr
