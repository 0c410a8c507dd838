/*
 * Turns a node about a pivot on each component update, by an angle that grows with frame time.
 */
#include "scenery/Rotator.h"

#include "platform/Rotation.h"

namespace rr {

Rotator::Rotator(SceneNode& node, IUpdateStreams& streams, ITime& time) : node_(node), time_(time) {
    pivot = node_.WorldPosition();
    subscriptions_.Add(streams.Subscribe(UpdateStream::Component, [this] { Update(); }));
}

void Rotator::Update() {
    const Quat turn = Rotation::Ry(speed * time_.DeltaTime());
    // The offset is zero while the node stands at pivot, so it then spins in place.
    node_.SetWorldPosition(pivot + turn * (node_.WorldPosition() - pivot));
    node_.SetWorldRotation(turn * node_.WorldRotation());
}

}  // namespace rr
