#include "engine/PhysicsWorld.h"

#include "engine/SceneGraph.h"
#include "platform/PhysicsBody.h"

namespace rr {

PhysicsWorld::PhysicsWorld(SceneGraph& graph)
    : bodies_(graph, &PhysicsWorld::HasBody, {ComponentTypeOf<PhysicsBody>()}) {}

bool PhysicsWorld::HasBody(const SceneNode& node) {
    return node.Get<PhysicsBody>() != nullptr;
}

void PhysicsWorld::Step(float dt) {
    bodies_.ForEachActive([dt](SceneNode& node) {
        const PhysicsBody* body = node.Get<PhysicsBody>();
        if (body == nullptr || body->isKinematic)
            return;
        node.SetWorldPosition(node.WorldPosition() + body->velocity * dt);
    });
}

}  // namespace rr
