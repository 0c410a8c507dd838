/*
 * Builds the scene nodes of floating texts and capture flags from its own copy of the settings, so
 * later changes to the caller's settings do not reach it. Texts are made in one batch and handed
 * to their pool, while a flag is made each time the maker is called.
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
    : _graph(graph), _settings(settings), _streams(streams), _time(time), _tweens(tweens) {}

void WorldIndicatorTemplate::FillTextPool(FloatingTextPool& pool, const Color& color) {
    for (std::int32_t i = 0; i < _settings.textsPerPool; ++i) {
        SceneNode* node = _graph.CreateNode("FloatingText", pool.Parent());
        TextLook& look = node->Add<TextLook>();
        look.size = _settings.textSize;
        look.color = color;
        // Replaces the given colour's alpha, so that a text waiting in the pool does not show.
        look.color.a = 0.0f;
        pool.AddSceneObject(std::make_unique<FloatingTextMono>(*node, look, _settings.floatingSpeed,
                                                               _streams, _time));
    }
}

std::unique_ptr<CaptureFlagMono> WorldIndicatorTemplate::MakeFlag(SceneNode* parent) {
    SceneNode* flag = _graph.CreateNode("CaptureFlag", parent);

    SceneNode* pole = _graph.CreateNode("Pole", flag);
    // For a mesh one unit high and centred on its node, this puts the pole's foot at the flag's
    // origin.
    pole->SetLocalPosition(Vec3(0.0f, _settings.poleScale.y * 0.5f, 0.0f));
    pole->SetLocalScale(_settings.poleScale);
    pole->Add<MeshLook>(_settings.poleMesh).SetColor(0, _settings.poleColor);

    SceneNode* cloth = _graph.CreateNode("Cloth", flag);
    // On the same terms the cloth touches the pole's side and their tops are level: the default
    // scales give x = 0.21 + 0.03 = 0.24 and y = 1.0 - 0.14 = 0.86.
    cloth->SetLocalPosition(Vec3(_settings.clothScale.x * 0.5f + _settings.poleScale.x * 0.5f,
                                 _settings.poleScale.y - _settings.clothScale.y * 0.5f, 0.0f));
    cloth->SetLocalScale(_settings.clothScale);
    cloth->Add<MeshLook>(_settings.clothMesh).SetColor(0, _settings.clothColor);

    return std::make_unique<CaptureFlagMono>(*flag, _tweens);
}

// The maker captures this, so the template must outlive every pool that may still call it.
FlagPool::Maker WorldIndicatorTemplate::FlagMaker() {
    return [this](SceneNode* parent) { return MakeFlag(parent); };
}

}  // namespace rr
