#pragma once

#include <memory>
#include <string>

#include "enemies/MonoZombie.h"
#include "platform/Vec.h"

namespace rr {

class ISceneGraph;
class Random;

// The designer-set members of the zombie template's look.
struct ZombieTemplateSettings {
    std::string bodyMesh = "zombie";
    std::string bodyMaterial = "zombie_skin";
    // Where new zombies are made before the pool moves them.
    Vec3 position{0.0f, -100.0f, 0.0f};
    MonoZombieSettings zombie;
};

// Makes zombie scene objects: a root node with the animator and the physics body, and a
// "Body" child with the skinned body mesh.
class ZombieTemplate {
  public:
    ZombieTemplate(ISceneGraph& sceneGraph, ZombieTemplateSettings settings, Random& random);

    // A new zombie object at the template's position, with no parent.
    std::unique_ptr<MonoZombie> Instantiate();

    const ZombieTemplateSettings& Settings() const { return settings_; }

  private:
    ISceneGraph& sceneGraph_;
    ZombieTemplateSettings settings_;
    Random& random_;
};

}  // namespace rr
