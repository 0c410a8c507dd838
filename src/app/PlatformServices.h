#pragma once

#include "platform/IApplication.h"
#include "platform/IKeyValueStore.h"
#include "platform/ILog.h"
#include "platform/ISceneGraph.h"
#include "platform/ISplineMeshGenerator.h"
#include "platform/ITime.h"
#include "platform/ITweenService.h"
#include "platform/IUpdateStreams.h"
#include "platform/Random.h"

namespace rr {

// The platform services the composition root hands to the containers it builds.
// The entry point makes them and passes them in; nothing looks them up later.
struct PlatformServices {
    ILog& log;
    Random& random;
    IUpdateStreams& streams;
    ITime& time;
    ITweenService& tweens;
    ISceneGraph& scene;
    IKeyValueStore& store;
    ISplineMeshGenerator& spline;
    IApplication& application;
};

}  // namespace rr
