#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ParticleBillboards.h"
#include "engine/render/ProceduralMeshes.h"
#include "platform/MeshHolder.h"
#include "platform/MeshLook.h"
#include "platform/ParticleLook.h"
#include "platform/PictureLook.h"
#include "platform/SkinnedMeshHolder.h"
#include "platform/TextLook.h"

namespace rr {
namespace {

// Names a kind of look for the walk over the nodes that carry one.
template <class T>
struct Kind {
    using type = T;
};

void MeshDrawState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The view mirrors x so that a node's right shows on the right; outward faces that wind
    // counter-clockwise in the world therefore reach the screen clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

// The bound texture is filtered linearly and does not repeat at its edges.
void SmoothClampedSampling() {
    // GL's default minifying filter needs mipmaps, and the textures here have none; without this
    // setting they would count as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

Renderer::Renderer() : meshes_(gl_), quads_(gl_), overlay_(fonts_) {}

Renderer::~Renderer() {
    glDeleteTextures(1, &atlasTexture_);
    for (const auto& [name, texture] : textures_)
        glDeleteTextures(1, &texture);
}

std::string Renderer::Init() {
    std::string error = meshes_.Init();
    if (error.empty())
        error = quads_.Init();
    if (error.empty())
        error = hud_.Init();
    if (!error.empty())
        return error;
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    SmoothClampedSampling();
    pictures_.vertices.reserve(4 * 256);
    holders_.reserve(16);
    particles_.vertices.reserve(4 * 1024);
    texts_.vertices.reserve(4 * 1024);
    return {};
}

std::int32_t Renderer::RegisterMesh(const std::string& name, const SlottedMesh& mesh,
                                    NormalSource normals) {
    ++meshChanges_;
    return meshes_.Register(name, mesh, normals);
}

void Renderer::RegisterProceduralMeshes() {
    RegisterMesh(kBox, ProceduralMeshes::Box());
    RegisterMesh(kCylinder, ProceduralMeshes::Cylinder());
    RegisterMesh(kCone, ProceduralMeshes::Cone());
    RegisterMesh(kSphere, ProceduralMeshes::Sphere());
    RegisterMesh(kQuad, ProceduralMeshes::Quad());
    RegisterMesh(kRailSleeper, ProceduralMeshes::RailSleeper());
}

std::int32_t Renderer::RegisterBackdrop(const std::string& name, const SlottedMesh& mesh) {
    const std::int32_t id = RegisterMesh(name, mesh);
    meshes_.SetStill(id, true);
    const MeshData& data = mesh.mesh;
    bool flat = !data.positions.empty() && data.normals.size() == data.positions.size() &&
                data.colors.size() == data.positions.size();
    for (std::size_t i = 0; flat && i < data.positions.size(); ++i) {
        flat = data.positions[i].y == data.positions[0].y &&
               data.normals[i] == Vec3(0.0f, 1.0f, 0.0f) && data.colors[i].r == data.colors[0].r &&
               data.colors[i].g == data.colors[0].g && data.colors[i].b == data.colors[0].b &&
               data.colors[i].a == data.colors[0].a;
    }
    if (flat) {
        backdropMesh_ = id;
        backdropColor_ = data.colors[0];
    } else if (backdropMesh_ == id) {
        backdropMesh_ = -1;
    }
    return id;
}

void Renderer::SetNormalSource(const MeshData* mesh, NormalSource normals) {
    ++meshChanges_;
    meshes_.SetNormalSource(mesh, normals);
}

bool Renderer::RegisterTexture(const std::string& name, int width, int height,
                               const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || rgba == nullptr)
        return false;
    // A new name gets a 0 entry here, which marks that no texture exists yet. Registering a name
    // again keeps its texture id and replaces the image.
    unsigned& texture = textures_[name];
    if (texture == 0)
        glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    SmoothClampedSampling();
    return true;
}

void Renderer::RegisterParticleStyle(const std::string& effect, const ParticleStyle& style) {
    particleStyles_[effect] = style;
}

void Renderer::ForgetScene() {
    // A new graph can be built where the old one stood, with its change counts where the old
    // ones stopped, so nothing is trusted by address or count once the scene changes hands.
    stillLooks_.clear();
    stillGrid_.Forget();
    otherLooks_.clear();
    holders_.clear();
    splitGraph_ = nullptr;
    splitStale_ = true;
    backdropNode_ = nullptr;
    backdropLook_ = nullptr;
    pictureSourceKnown_ = false;
}

// Keeps just the pointer, which Render reads later, so the mesh must live until another one or
// null is set.
void Renderer::SetSurface(const MeshData* mesh, std::uint64_t revision, const Color& color) {
    surface_ = mesh;
    surfaceRevision_ = revision;
    surfaceColor_ = color;
}

void Renderer::SetCamera(const SceneNode* camera, const CameraLens& lens) {
    camera_ = camera;
    lens_ = lens;
    ForgetScene();
}

void Renderer::UploadAtlas() {
    if (atlasRevision_ == fonts_.Revision())
        return;
    gl_.BindTexture(atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kWidth, FontAtlas::kHeight, 0, GL_RED,
                 GL_UNSIGNED_BYTE, fonts_.Pixels().data());
    gl_.CountUpload(static_cast<std::uint64_t>(FontAtlas::kWidth) * FontAtlas::kHeight);
    atlasRevision_ = fonts_.Revision();
}

void Renderer::CollectMesh(SceneNode& node, MeshLook* look, const MeshData* data) {
    if (look != nullptr && !look->Shown())
        return;
    std::int32_t mesh = -1;
    if (data != nullptr) {
        mesh = meshes_.ForData(*data);
    } else if (look != nullptr) {
        // A name not registered yet is looked up again next frame; the lookup allocates nothing.
        mesh = look->meshId >= 0 ? look->meshId : meshes_.Find(look->mesh);
        if (mesh >= 0)
            look->meshId = mesh;
    }
    if (mesh >= 0 && mesh == backdropMesh_ && backdropNode_ == nullptr) {
        backdropNode_ = &node;
        backdropLook_ = look;
        return;
    }
    if (mesh >= 0)
        meshes_.Add(mesh, node.LocalToWorld(), look);
}

namespace {

float LowestQuad(const QuadList& quads) {
    float lowest = std::numeric_limits<float>::infinity();
    for (const QuadVertex& v : quads.vertices)
        lowest = std::min(lowest, v.position.y);
    return lowest;
}

// Leaves out the quads that lie wholly below height, keeping the others' order and runs.
void DropQuadsBelow(QuadList& quads, float height) {
    std::uint32_t kept = 0;
    std::size_t runsKept = 0;
    for (std::size_t r = 0; r < quads.runs.size(); ++r) {
        const QuadRun run = quads.runs[r];
        const std::uint32_t runStart = kept;
        for (std::uint32_t q = run.firstQuad; q < run.firstQuad + run.quadCount; ++q) {
            const QuadVertex* v = &quads.vertices[static_cast<std::size_t>(q) * 4];
            if (std::max({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y}) <
                height)
                continue;
            if (kept != q)
                std::copy_n(v, 4, &quads.vertices[static_cast<std::size_t>(kept) * 4]);
            ++kept;
        }
        if (kept > runStart)
            quads.runs[runsKept++] = {runStart, kept - runStart, run.texture, run.fill};
    }
    quads.vertices.resize(static_cast<std::size_t>(kept) * 4);
    quads.runs.resize(runsKept);
}

}  // namespace

bool Renderer::BackdropFillsView(const RenderCamera& camera, Color& clear) {
    Vec3 low, high;
    if (backdropNode_ == nullptr || !meshes_.Bounds(backdropMesh_, low, high))
        return false;
    const Color tint = backdropLook_ != nullptr ? backdropLook_->GetColor(0) : Color{};
    const Color colour(backdropColor_.r * tint.r, backdropColor_.g * tint.g,
                       backdropColor_.b * tint.b, backdropColor_.a * tint.a);
    if (colour.a < 1.0f)
        return false;
    const glm::mat4 model = backdropNode_->LocalToWorld();
    const Vec3 normal =
        glm::normalize(glm::inverseTranspose(glm::mat3(model)) * Vec3(0.0f, 1.0f, 0.0f));
    // Only a level ground: whatever is queued must stand on it or above it.
    if (normal.y < 0.9999f)
        return false;
    const float height = (model * glm::vec4(0.0f, low.y, 0.0f, 1.0f)).y;
    // The view's four corner rays must meet the ground within its edges and before the far
    // plane; the ground and the view being convex, the rays between them meet it too.
    const glm::mat4 toLocal = glm::inverse(model) * glm::inverse(camera.viewProjection);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            const glm::vec4 nearH = toLocal * glm::vec4(x, y, -1.0f, 1.0f);
            const glm::vec4 farH = toLocal * glm::vec4(x, y, 1.0f, 1.0f);
            const Vec3 nearP = Vec3(nearH) / nearH.w;
            const Vec3 farP = Vec3(farH) / farH.w;
            if (!(nearP.y > low.y && farP.y < low.y))
                return false;
            const Vec3 hit = nearP + (farP - nearP) * ((nearP.y - low.y) / (nearP.y - farP.y));
            if (hit.x < low.x || hit.x > high.x || hit.z < low.z || hit.z > high.z)
                return false;
        }
    }
    // Nothing wholly below a ground that fills the view can show (pooled objects wait there);
    // anything that reaches below it is hidden in part by the ground's depth, so then the
    // ground must be drawn.
    meshes_.DropQueuedBelow(height);
    DropQuadsBelow(pictures_, height);
    DropQuadsBelow(particles_, height);
    DropQuadsBelow(texts_, height);
    const float lowest = std::min({meshes_.LowestQueued(), LowestQuad(pictures_),
                                   LowestQuad(particles_), LowestQuad(texts_)});
    if (lowest < height)
        return false;
    // Lit as the mesh shader lights a vertex.
    const Vec3 towards = glm::length(light_.towardsLight) > 0.0f
                             ? glm::normalize(light_.towardsLight)
                             : Vec3(0.0f, 1.0f, 0.0f);
    const float diffuse = std::max(glm::dot(normal, towards), 0.0f);
    clear = Color(colour.r * (light_.ambient.r + light_.color.r * diffuse),
                  colour.g * (light_.ambient.g + light_.color.g * diffuse),
                  colour.b * (light_.ambient.b + light_.color.b * diffuse), 1.0f);
    return true;
}

void Renderer::CollectPicture(SceneNode& node, const PictureLook* picture) {
    unsigned texture = 0;
    if (!picture->picture.empty()) {
        const auto found = textures_.find(picture->picture);
        if (found != textures_.end())
            texture = found->second;
    }
    const QuadFill fill = texture != 0 ? QuadFill::Texture : QuadFill::Flat;
    pictures_.Add(node.TransformPoint({-0.5f, 0.5f, 0.0f}), node.TransformPoint({0.5f, 0.5f, 0.0f}),
                  node.TransformPoint({0.5f, -0.5f, 0.0f}),
                  node.TransformPoint({-0.5f, -0.5f, 0.0f}), {0.0f, 0.0f}, {1.0f, 1.0f},
                  picture->color, {0.0f, 0.0f, 0.0f, static_cast<float>(fill)}, texture);
}

void Renderer::CollectText(SceneNode& node, const TextLook* text, const RenderCamera& camera) {
    const Vec3 origin = node.WorldPosition();
    const Vec3 right = camera.right;
    const Vec3 down = -camera.up;
    const glm::vec4 params{0.0f, 0.0f, 0.0f, static_cast<float>(QuadFill::Text)};
    fonts_.Layout(worldTextFont_, text->text, text->size, HAlign::Center, VAlign::Middle,
                  [&](const GlyphQuad& g) {
                      texts_.Add(origin + right * g.p0.x + down * g.p0.y,
                                 origin + right * g.p1.x + down * g.p0.y,
                                 origin + right * g.p1.x + down * g.p1.y,
                                 origin + right * g.p0.x + down * g.p1.y, g.uv0, g.uv1, text->color,
                                 params);
                  });
}

void Renderer::CollectParticles(SceneNode& node, const ParticleLook* look,
                                const RenderCamera& camera) {
    const auto found = particleStyles_.find(look->effect);
    const ParticleStyle& style = found != particleStyles_.end() ? found->second : defaultParticles_;
    if (style.flash && !showFlashes_)
        return;
    const auto seed = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&node) >> 4);
    ParticleBillboards::Append(*look, style, node.WorldPosition(), node.Forward(), camera.right,
                               camera.up, seed, particles_);
}

void Renderer::CollectLooks(SceneGraph& graph, const RenderCamera& camera) {
    // The scene graph finds a kind's list among a few, so asking each frame costs little and
    // lets one renderer draw any graph. A look's own flag is read before the node's place in
    // the tree, as most of the looks not drawn are hidden by their flag.
    const auto shown = [&graph](auto type, auto&& drawn, auto&& visit) {
        using Look = typename decltype(type)::type;
        for (const TrackedComponents::Entry& entry : graph.Track(ComponentTypeOf<Look>())) {
            Look& look = static_cast<Look&>(*entry.component);
            if (drawn(look) && entry.node->ActiveInHierarchy())
                visit(*entry.node, look);
        }
    };
    const auto always = [](const auto&) { return true; };
    // The few nodes that draw a mesh they hold, with their look's colours if they have one.
    holders_.clear();
    shown(Kind<MeshHolder>{}, always, [&](SceneNode& node, MeshHolder& holder) {
        holders_.push_back(&node);
        const MeshData* data = holder.DrawnMesh();
        if (data == nullptr) {
            if (const SkinnedMeshHolder* skinned = node.Get<SkinnedMeshHolder>())
                data = skinned->sharedMesh.get();
        }
        CollectMesh(node, node.Get<MeshLook>(), data);
    });
    shown(Kind<SkinnedMeshHolder>{}, always, [&](SceneNode& node, SkinnedMeshHolder& skinned) {
        if (std::find(holders_.begin(), holders_.end(), &node) != holders_.end())
            return;
        holders_.push_back(&node);
        CollectMesh(node, node.Get<MeshLook>(), skinned.sharedMesh.get());
    });
    // The still objects are queued apart, and only when the frame does not copy their picture.
    for (const LookEntry& entry : otherLooks_) {
        if (!entry.look->Shown() || !entry.node->ActiveInHierarchy())
            continue;
        if (holders_.empty() ||
            std::find(holders_.begin(), holders_.end(), entry.node) == holders_.end()) {
            CollectMesh(*entry.node, entry.look, nullptr);
            // A name registered as still since the split belongs in the other list.
            if (meshes_.IsStillMesh(entry.look->meshId))
                splitStale_ = true;
        }
    }
    shown(
        Kind<PictureLook>{}, [](const PictureLook& look) { return look.shown; },
        [&](SceneNode& node, PictureLook& look) { CollectPicture(node, &look); });
    shown(
        Kind<TextLook>{}, [](const TextLook& look) { return look.shown && !look.text.empty(); },
        [&](SceneNode& node, TextLook& look) { CollectText(node, &look, camera); });
    shown(Kind<ParticleLook>{}, always,
          [&](SceneNode& node, ParticleLook& look) { CollectParticles(node, &look, camera); });
}

void Renderer::SplitLooks(SceneGraph& graph) {
    const ComponentTypeId type = ComponentTypeOf<MeshLook>();
    const std::vector<TrackedComponents::Entry>& entries = graph.Track(type);
    const std::uint64_t changes = graph.TrackedChanges(type);
    if (!splitStale_ && splitGraph_ == &graph && splitChanges_ == changes)
        return;
    stillLooks_.clear();
    otherLooks_.clear();
    for (const TrackedComponents::Entry& entry : entries) {
        MeshLook& look = static_cast<MeshLook&>(*entry.component);
        if (look.meshId < 0)
            look.meshId = meshes_.Find(look.mesh);
        // A node that holds a mesh draws that one, which is never still.
        const bool holds =
            entry.node->Get<MeshHolder>() != nullptr || entry.node->Get<SkinnedMeshHolder>();
        if (!holds && meshes_.IsStillMesh(look.meshId)) {
            stillLooks_.push_back({entry.node, &look});
            graph.WatchStill(*entry.node, look);
        } else {
            otherLooks_.push_back({entry.node, &look});
        }
    }
    stillGrid_.Forget();
    splitGraph_ = &graph;
    splitChanges_ = changes;
    splitStale_ = false;
    // The picture was drawn from the lists as they were.
    pictureSourceKnown_ = false;
}

void Renderer::CollectStill(SceneGraph& graph, const RenderCamera& camera, Color& clear) {
    stats_.stillQueued = true;
    queuedSource_ = StillSource{};
    queuedSource_.changes = graph.StillChanges();
    queuedSource_.meshChanges = meshChanges_;
    // The backdrop is looked for on every frame that queues the still objects, in view or not.
    stillGrid_.Update(stillLooks_, queuedSource_.changes, meshChanges_,
                      [this](std::int32_t mesh, Vec3& low, Vec3& high) {
                          return mesh != backdropMesh_ && meshes_.Bounds(mesh, low, high);
                      });
    stillGrid_.ForEachInView(camera.viewProjection, [this](SceneNode& node, MeshLook& look) {
        ++stats_.stillLooksVisited;
        if (look.Shown() && node.ActiveInHierarchy())
            CollectMesh(node, &look, nullptr);
    });
    if (surface_ != nullptr) {
        const std::int32_t surface = meshes_.ForData(*surface_, surfaceRevision_);
        meshes_.SetStill(surface, true);
        meshes_.Add(surface, glm::mat4(1.0f), nullptr, surfaceColor_);
        queuedSource_.surface = surface_;
        queuedSource_.surfaceRevision = surfaceRevision_;
        queuedSource_.surfaceColor = surfaceColor_;
    }
    queuedSource_.backdropFilled = backdropNode_ != nullptr && BackdropFillsView(camera, clear);
    if (backdropNode_ != nullptr && !queuedSource_.backdropFilled)
        meshes_.Add(backdropMesh_, backdropNode_->LocalToWorld(), backdropLook_);
}

bool Renderer::StillKept(const SceneGraph& graph, const RenderCamera& camera, Color& clear) {
    if (!useStillLayer_ || !pictureSourceKnown_ || splitStale_)
        return false;
    StillSource now = pictureSource_;
    now.changes = graph.StillChanges();
    now.meshChanges = meshChanges_;
    now.surface = surface_;
    now.surfaceRevision = surface_ != nullptr ? surfaceRevision_ : 0;
    now.surfaceColor = surface_ != nullptr ? surfaceColor_ : Color{};
    if (!(now == pictureSource_))
        return false;
    // Whether the backdrop fills the view hangs on the other objects too; the still ones
    // passed the last time, so the others decide it now.
    Color keptClear = clear;
    if ((backdropNode_ != nullptr && BackdropFillsView(camera, keptClear)) !=
        pictureSource_.backdropFilled)
        return false;
    if (!still_.Shows(camera.viewProjection, light_, keptClear))
        return false;
    // The surface's mesh is kept from being freed as one not drawn for a while.
    if (surface_ != nullptr)
        meshes_.ForData(*surface_, surfaceRevision_);
    clear = keptClear;
    return true;
}

bool Renderer::DrawOverKeptPicture(const RenderCamera& camera) {
    meshes_.Prepare(camera.viewProjection);
    // An object found to be still after all is not in the picture's queue.
    if (meshes_.HasStill())
        return false;
    gl_.SetPart(FramePart::Still);
    const bool copied = still_.CopyToTarget();
    if (copied)
        gl_.CountCopy();
    gl_.SetPart(FramePart::Scene);
    if (!copied)
        return false;
    MeshDrawState();
    meshes_.DrawPrepared(camera.viewProjection, light_, MeshPass::Part::Moving);
    stats_.stillCopied = true;
    return true;
}

void Renderer::DrawMeshes(const RenderCamera& camera, const Color& clear, int width, int height) {
    meshes_.Prepare(camera.viewProjection);
    gl_.SetPart(FramePart::Scene);
    const bool counting = gl_.Counting();
    // The picture is drawn only once the still objects and the view have stayed as they were
    // for a frame, so that a scene that keeps changing pays for no picture it cannot reuse. A
    // picture kept while the layer was off may be out of date.
    if (!useStillLayer_)
        still_.Drop();
    // Known again below only if this frame copies the picture.
    if (!counting)
        pictureSourceKnown_ = false;
    const bool stillAsBefore = !counting && meshes_.StillAsBefore();
    if (!counting && useStillLayer_ && meshes_.HasStill() && still_.Ready(width, height)) {
        const bool sameView = still_.SameView(camera.viewProjection, light_, clear);
        if (!stillAsBefore)
            still_.Drop();
        if (stillAsBefore && sameView) {
            gl_.SetPart(FramePart::Still);
            if (!still_.Drawn()) {
                still_.BeginDrawing();
                MeshDrawState();
                meshes_.DrawPrepared(camera.viewProjection, light_, MeshPass::Part::Still);
                still_.EndDrawing();
            }
            const bool copied = still_.CopyToTarget();
            if (copied)
                gl_.CountCopy();
            gl_.SetPart(FramePart::Scene);
            if (copied) {
                MeshDrawState();
                meshes_.DrawPrepared(camera.viewProjection, light_, MeshPass::Part::Moving);
                stats_.stillCopied = true;
                pictureSource_ = queuedSource_;
                pictureSourceKnown_ = true;
                pictureInstances_ = static_cast<std::uint32_t>(meshes_.StillInstances());
                return;
            }
        }
    }
    // The counting buffer was cleared to no fragments.
    if (!counting) {
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Drawn whole, every opaque thing goes before what it may hide: the display's opaque
    // panels in front of the whole scene, then the moving objects, then the still ones
    // behind and under them, so that the depth test spares the pixels they cover.
    DrawHudOpaque(width, height);
    MeshDrawState();
    meshes_.DrawPrepared(camera.viewProjection, light_, MeshPass::Part::MovingOpaque);
    TakeCounts(FramePart::Scene);
    // Drawn before the still objects, a moving one would lose to them where the two lie at
    // one depth (where a zombie's feet meet the ground), as the later of two draws wins a tie.
    // The still objects are put a step of the depth buffer behind, so that the moving one
    // wins as it did drawn over them, and two still objects settle a tie between them as
    // before.
    gl_.SetPart(FramePart::Still);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.0f, 1.0f);
    meshes_.DrawPrepared(camera.viewProjection, light_, MeshPass::Part::Still);
    glDisable(GL_POLYGON_OFFSET_FILL);
    TakeCounts(FramePart::Still);
    gl_.SetPart(FramePart::Scene);
    meshes_.DrawPrepared(camera.viewProjection, light_, MeshPass::Part::SeeThrough);
}

void Renderer::DrawHudOpaque(int width, int height) {
    if (hudQuads_.runs.empty() || hudQuads_.runs[0].fill != QuadFill::Opaque)
        return;
    const FramePart part = gl_.Part();
    gl_.SetPart(FramePart::Hud);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthRangef(0.0f, kHudDepthEnd);
    quads_.Draw(hudQuads_, HudMatrix(width, height), atlasTexture_, 0, 1);
    glDepthMask(GL_TRUE);
    TakeCounts(FramePart::Hud);
    // The scene lies behind every depth the display takes.
    glDepthRangef(kHudDepthEnd, 1.0f);
    hudOpaqueDrawn_ = true;
    gl_.SetPart(part);
}

glm::mat4 Renderer::HudMatrix(int width, int height) {
    return glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f,
                      1.0f);
}

bool Renderer::BeginCounting(int width, int height) {
    if (!countFragments_)
        return false;
    std::string error = meshes_.InitCounting();
    if (error.empty())
        error = quads_.InitCounting();
    if (error.empty())
        error = hud_.InitCounting();
    if (!error.empty() || !counter_.Begin(width, height)) {
        countFragments_ = false;
        return false;
    }
    gl_.SetCounting(true);
    return true;
}

void Renderer::TakeCounts(FramePart part) {
    if (!gl_.Counting())
        return;
    FrameWork& work = gl_.MutableWork(part);
    double fragments = 0.0, blended = 0.0;
    counter_.Take(fragments, blended);
    work.fragmentScreens = std::max(work.fragmentScreens, 0.0) + fragments;
    work.blendedScreens = std::max(work.blendedScreens, 0.0) + blended;
}

void Renderer::Render(SceneGraph& graph, int width, int height) {
    gl_.BeginFrame();
    UploadAtlas();
    const bool counting = BeginCounting(width, height);
    gl_.SetBlend(false);
    glViewport(0, 0, width, height);
    stats_ = RenderStats{};
    const bool scene = camera_ != nullptr && width > 0 && height > 0;
    hudBatcher_.Batch(overlay_.Quads(), hudQuads_);
    hudOpaqueDrawn_ = false;
    Color clear = clearColor_;
    bool keepPicture = false;
    const RenderCamera camera =
        scene ? RenderCamera::FromNode(*camera_, lens_,
                                       static_cast<float>(width) / static_cast<float>(height))
              : RenderCamera{};
    if (scene) {
        pictures_.Clear();
        particles_.Clear();
        texts_.Clear();
        meshes_.CullTo(camera.viewProjection);
        SplitLooks(graph);
        // The backdrop is a still object: the one of the picture's frame stands until the
        // still objects are queued again.
        const SceneNode* keptBackdrop = backdropNode_;
        const MeshLook* keptBackdropLook = backdropLook_;
        backdropNode_ = nullptr;
        backdropLook_ = nullptr;
        CollectLooks(graph, camera);
        const bool otherBackdrop = backdropNode_ != nullptr;
        if (otherBackdrop)
            splitStale_ = true;
        if (!counting && !otherBackdrop) {
            backdropNode_ = keptBackdrop;
            backdropLook_ = keptBackdropLook;
            keepPicture = StillKept(graph, camera, clear);
            if (!keepPicture) {
                backdropNode_ = nullptr;
                backdropLook_ = nullptr;
            }
        }
        if (!keepPicture)
            CollectStill(graph, camera, clear);
    }
    if (!scene) {
        if (!counting) {
            glClearColor(clear.r, clear.g, clear.b, clear.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
    } else {
        if (keepPicture && !DrawOverKeptPicture(camera)) {
            // Drawn whole after all, the still objects queued with the others.
            backdropNode_ = nullptr;
            backdropLook_ = nullptr;
            clear = clearColor_;
            CollectStill(graph, camera, clear);
            keepPicture = false;
        }
        if (!keepPicture)
            DrawMeshes(camera, clear, width, height);
        stats_.meshDrawCalls = meshes_.DrawCallsLastFrame();
        stats_.meshInstances = meshes_.InstancesLastFrame() + (keepPicture ? pictureInstances_ : 0);

        glDisable(GL_CULL_FACE);
        gl_.SetBlend(true);
        glDepthMask(GL_FALSE);
        quads_.Draw(pictures_, camera.viewProjection, atlasTexture_);
        quads_.Draw(particles_, camera.viewProjection, atlasTexture_);
        quads_.Draw(texts_, camera.viewProjection, atlasTexture_);
        glDepthMask(GL_TRUE);
        TakeCounts(FramePart::Scene);
        stats_.worldQuads = pictures_.QuadCount() + particles_.QuadCount() + texts_.QuadCount();
    }
    meshes_.EndFrame();

    gl_.SetPart(FramePart::Hud);
    glDisable(GL_CULL_FACE);
    gl_.SetBlend(true);
    if (hudOpaqueDrawn_) {
        // The display's opaque quads were drawn before the scene, in the depths kept for the
        // display, and the rest is tested against them.
        glDepthRangef(0.0f, kHudDepthEnd);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        quads_.Draw(hudQuads_, HudMatrix(width, height), atlasTexture_, 1);
        glDepthRangef(0.0f, 1.0f);
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
    } else {
        // Else its unchanged panels are copied from a picture of their own.
        hud_.Draw(overlay_.Quads(), width, height, atlasTexture_, atlasRevision_);
        stats_.hudPicture = hud_.LastStats();
    }
    stats_.overlayQuads = overlay_.Quads().QuadCount();
    overlay_.Clear();
    TakeCounts(FramePart::Hud);
    gl_.SetBlend(false);
    if (counting) {
        gl_.SetCounting(false);
        gl_.SetBlend(false);
        counter_.End();
    }
    // Whatever binds an element buffer after the frame must not change a pass's vertex array.
    gl_.BindVertexArray(0);
    for (std::size_t part = 0; part < kFramePartCount; ++part)
        stats_.work[part] = gl_.Work(static_cast<FramePart>(part));
}

}  // namespace rr
