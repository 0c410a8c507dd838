#pragma once

#include "platform/Color.h"
#include "ui/FlagPool.h"
#include "ui/FloatingTextPool.h"
#include "ui/WorldIndicatorSettings.h"

namespace rr {

class ISceneGraph;
class ITime;
class ITweenService;
class IUpdateStreams;

// Builds the scene objects of the world indicators: the floating texts a designer would place
// in a text pool, and capture flags (a pole with a cloth) for the flag pool.
class WorldIndicatorTemplate {
  public:
    WorldIndicatorTemplate(ISceneGraph& graph, const WorldIndicatorSettings& settings,
                           IUpdateStreams& streams, ITime& time, ITweenService& tweens);

    // Puts textsPerPool hidden texts of the given colour into the pool, under its node.
    void FillTextPool(FloatingTextPool& pool, const Color& color);
    // Makes one flag under the given node.
    std::unique_ptr<CaptureFlagMono> MakeFlag(SceneNode* parent);
    // The flag maker for a FlagPool.
    FlagPool::Maker FlagMaker();

    const WorldIndicatorSettings& Settings() const { return settings_; }

  private:
    ISceneGraph& graph_;
    WorldIndicatorSettings settings_;
    IUpdateStreams& streams_;
    ITime& time_;
    ITweenService& tweens_;
};

}  // namespace rr
