/*
 * Builds the scene nodes behind the floating texts and capture flags from the settings.
 * FillTextPool adds a fixed number of texts to a pool at once, while FlagMaker hands out a
 * function that builds one flag per call, under the parent it is given.
 */
#include "ui/WorldIndicatorTemplate.h"

#include <memory>

#include "platform/ISceneGraph.h"
#include "platform/MeshLook.h"
#include "platform/TextLook.h"

namespace rr {

WorldIndicatorTemplate::WorldIndicatorTemplate(ISceneGraph& graph,
                                               const WorldIndicatorSettings& settings,
                                               IUpdateStreams& streams, ITime& time,
                                               ITweenService& tweens)
    : graph_(graph), settings_(settings), streams_(streams), time_(time), tweens_(tweens) {}

void WorldIndicatorTemplate::FillTextPool(FloatingTextPool& pool, const Color& color) {
    for (std::int32_t i = 0; i < settings_.textsPerPool; ++i) {
        SceneNode* node = graph_.CreateNode("FloatingText", pool.Parent());
        TextLook& look = node->Add<TextLook>();
        look.size = settings_.textSize;
        look.color = color;
        // Only the alpha is replaced, so a new text has its colour but stays invisible until its
        // alpha is raised.
        look.color.a = 0.0f;
        pool.AddSceneObject(std::make_unique<FloatingTextMono>(*node, look, settings_.floatingSpeed,
                                                               streams_, time_));
    }
}

// Pole and cloth are siblings under the flag node, so the pole's thin scale does not distort the
// cloth. The offsets suit meshes one unit in size and centred on their origin. With the default
// scales the pole's centre is at y = 0.5, its foot at the flag's origin; the cloth's centre is at
// x = 0.21 + 0.03 = 0.24 and y = 1 - 0.14 = 0.86, so it touches the pole's side and ends level
// with its top.
std::unique_ptr<CaptureFlagMono> WorldIndicatorTemplate::MakeFlag(SceneNode* parent) {
    SceneNode* flag = graph_.CreateNode("CaptureFlag", parent);

    SceneNode* pole = graph_.CreateNode("Pole", flag);
    pole->SetLocalPosition(Vec3(0.0f, settings_.poleScale.y * 0.5f, 0.0f));
    pole->SetLocalScale(settings_.poleScale);
    pole->Add<MeshLook>(settings_.poleMesh).SetColor(0, settings_.poleColor);

    SceneNode* cloth = graph_.CreateNode("Cloth", flag);
    cloth->SetLocalPosition(Vec3(settings_.clothScale.x * 0.5f + settings_.poleScale.x * 0.5f,
                                 settings_.poleScale.y - settings_.clothScale.y * 0.5f, 0.0f));
    cloth->SetLocalScale(settings_.clothScale);
    cloth->Add<MeshLook>(settings_.clothMesh).SetColor(0, settings_.clothColor);

    return std::make_unique<CaptureFlagMono>(*flag, tweens_);
}

// The function captures this template, which must outlive every use of it.
FlagPool::Maker WorldIndicatorTemplate::FlagMaker() {
    return [this](SceneNode* parent) { return MakeFlag(parent); };
}

}  // namespace rr
