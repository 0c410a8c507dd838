#include "engine/PhysicsWorld.h"

#include "engine/SceneGraph.h"
#include "platform/PhysicsBody.h"

namespace rr {

PhysicsWorld::PhysicsWorld(SceneGraph& graph) : graph_(graph) {}

void PhysicsWorld::Step(float dt) {
    graph_.ForEachActive([dt](SceneNode& node) {
        const PhysicsBody* body = node.Get<PhysicsBody>();
        if (body == nullptr || body->isKinematic)
            return;
        node.SetWorldPosition(node.WorldPosition() + body->velocity * dt);
    });
}

}  // namespace rr
