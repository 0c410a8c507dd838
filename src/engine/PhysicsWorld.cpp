#include "engine/PhysicsWorld.h"

#include "engine/SceneGraph.h"

namespace rr {

PhysicsWorld::PhysicsWorld(SceneGraph& graph) : bodies_(graph) {}

void PhysicsWorld::Step(float dt) {
    // A body under another body ends where it would in tree order too: the parent only
    // translates, which carries the child along whether it has moved yet or not.
    bodies_.ForEachActive([dt](SceneNode& node, const PhysicsBody& body) {
        if (body.isKinematic)
            return;
        node.SetWorldPosition(node.WorldPosition() + body.velocity * dt);
    });
}

}  // namespace rr
