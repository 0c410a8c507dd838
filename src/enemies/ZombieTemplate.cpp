#include "enemies/ZombieTemplate.h"

#include "platform/AnimatorParams.h"
#include "platform/BodyPoseLook.h"
#include "platform/ISceneGraph.h"
#include "platform/MeshLook.h"
#include "platform/PhysicsBody.h"

namespace rr {

ZombieTemplate::ZombieTemplate(ISceneGraph& sceneGraph, ZombieTemplateSettings settings,
                               Random& random)
    : sceneGraph_(sceneGraph), settings_(std::move(settings)), random_(random) {}

std::unique_ptr<MonoZombie> ZombieTemplate::Instantiate() {
    SceneNode* root = sceneGraph_.CreateNode("Zombie");
    root->SetLocalPosition(settings_.position);
    auto& animator = root->Add<AnimatorParams>();
    // Every parameter the zombie sets in play is there from the start, with the value an unset
    // one reads as, so that a spawn or a first step never grows the animator's lists.
    animator.SetFloat("WalkId", 0.0f);
    animator.SetFloat("DieId", 0.0f);
    animator.SetFloat("AttackId", 0.0f);
    animator.SetBool("IsAttacking", false);
    // Kinematic until it is spawned, so a waiting zombie never drifts.
    auto& body = root->Add<PhysicsBody>(true);
    SceneNode* bodyNode = sceneGraph_.CreateNode("Body", root);
    // The engine poses the body from the animator: a walk, a strike, a fall.
    bodyNode->Add<BodyPoseLook>();
    auto& look = bodyNode->Add<MeshLook>(settings_.bodyMesh, 1);
    look.SetMaterial(0, settings_.bodyMaterial);
    return std::make_unique<MonoZombie>(root, &animator, &body, &look, settings_.zombie, random_);
}

}  // namespace rr
