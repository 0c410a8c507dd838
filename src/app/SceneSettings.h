#pragma once

#include "app/CameraFramingSettings.h"
#include "app/FieldSettings.h"
#include "combat/CombatSettings.h"
#include "enemies/EnemyVisualCollection.h"
#include "enemies/ZombieTemplate.h"
#include "level/EnemyGroundSettings.h"
#include "train/CarriageSettings.h"
#include "ui/HudSettings.h"
#include "ui/WorldIndicatorSettings.h"

namespace rr {

// Every designer-set member of the scene's components and templates, with the
// defaults the game ships; scene.json may override them.
struct SceneSettings {
    FieldSettings field;
    ZombieTemplateSettings zombie;
    EnemyVisualCollectionSettings enemyLooks;
    ProjectileSettings projectile;
    HitFxSettings hitFx;
    CarriageSettings carriage;
    HudSettings hud;
    WorldIndicatorSettings worldIndicators;
    // Hit effects made up front.
    std::int32_t hitFxPoolSize = 20;
    // Where the camera hangs above and behind the train, and how fast it follows.
    Vec3 cameraOffset{0.0f, 11.0f, -7.5f};
    float cameraDamping = 0.25f;
    EnemyGroundSettings enemyGround;
    // How the camera frames the loop and the enemy ground round it.
    CameraFramingSettings cameraFraming;
};

}  // namespace rr
