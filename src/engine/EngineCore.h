#pragma once

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/GameClock.h"
#include "engine/LookPass.h"
#include "engine/PhysicsWorld.h"
#include "engine/SceneGraph.h"
#include "engine/SplineMeshGenerator.h"
#include "engine/TweenService.h"
#include "engine/UpdateStreams.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "platform/Random.h"

namespace rr {

// The engine services every backend shares, wired together: scene graph, update
// streams, clock, tweens, physics, the looks pass, the frame loop and the application
// callbacks.
// The store and the log come from the backend.
class EngineCore {
  public:
    EngineCore(IKeyValueStore& store, ILog& log, std::uint32_t seed);
    EngineCore(const EngineCore&) = delete;
    EngineCore& operator=(const EngineCore&) = delete;

    IKeyValueStore& store;
    ILog& log;
    Random random;
    SceneGraph scene;
    UpdateStreams streams;
    GameClock clock;
    TweenService tweens;
    FrameLoop loop;
    Application application;
    PhysicsWorld physics;
    SplineMeshGenerator spline;
    LookPass looks;
};

}  // namespace rr
