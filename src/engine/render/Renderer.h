#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/SceneGraph.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/FragmentCounter.h"
#include "engine/render/GlState.h"
#include "engine/render/HudLayer.h"
#include "engine/render/MeshPass.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/ParticleStyle.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/QuadPass.h"
#include "engine/render/QuadVertex.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/SlottedMesh.h"
#include "engine/render/StillLayer.h"
#include "engine/render/StillLookGrid.h"
#include "platform/Color.h"
#include "platform/MeshData.h"
#include "platform/MeshLook.h"
#include "platform/ParticleLook.h"
#include "platform/PictureLook.h"
#include "platform/TextLook.h"

namespace rr {

// What the last frame drew.
struct RenderStats {
    std::uint32_t meshDrawCalls = 0;
    std::uint32_t meshInstances = 0;
    std::uint32_t worldQuads = 0;
    std::uint32_t overlayQuads = 0;
    // Whether the still objects came from the picture kept from an earlier frame.
    bool stillCopied = false;
    // Whether the still objects were visited and queued; a frame that copies a picture nothing
    // was reported to change since leaves them unvisited.
    bool stillQueued = false;
    // How many still looks that frame visited to queue them.
    std::uint32_t stillLooksVisited = 0;
    // What the head-up display's picture did: groups drawn into it, copied and drawn straight.
    HudPictureStats hudPicture;
    // What each part of the frame asked of the GPU (see FramePart).
    FrameWork work[kFramePartCount];

    // The draw calls of every part together.
    std::uint32_t Draws() const {
        std::uint32_t draws = 0;
        for (const FrameWork& part : work)
            draws += part.draws;
        return draws;
    }
};

// Draws a frame: the looks of the scene graph's shown nodes seen from the camera node, the
// territory surface, then the head-up display overlay on top. Meshes (MeshLook by name, or a
// MeshHolder's or SkinnedMeshHolder's mesh) are lit by one directional light plus ambient and
// coloured per material slot; pictures are quads in their node's x-y plane; texts and
// particles face the camera. All buffers are kept between frames, so a frame like the last
// one allocates nothing. Needs a current GL ES 3.0 context for its whole life.
class Renderer {
  public:
    // The names RegisterProceduralMeshes gives the meshes of ProceduralMeshes.
    static constexpr const char* kBox = "box";
    static constexpr const char* kCylinder = "cylinder";
    static constexpr const char* kCone = "cone";
    static constexpr const char* kSphere = "sphere";
    static constexpr const char* kQuad = "quad";
    static constexpr const char* kRailSleeper = "rail_sleeper";

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the shaders and buffers; empty on success, else what failed.
    std::string Init();

    std::int32_t RegisterMesh(const std::string& name, const SlottedMesh& mesh,
                              NormalSource normals = NormalSource::Mesh);
    void RegisterProceduralMeshes();
    // Registers a ground: a flat mesh facing up in one colour. While one object of it fills the
    // whole view, opaque, with nothing queued below it, it is not drawn and the frame is
    // cleared to its lit colour instead: the same picture, a layer of pixels cheaper. A mesh
    // that is not flat, or not of one normal and one colour, is registered as any other.
    std::int32_t RegisterBackdrop(const std::string& name, const SlottedMesh& mesh);
    // Marks the registered mesh of that name as still: its objects seldom move or change colour
    // (ground, track, props). The opaque objects of still meshes, the backdrop and the territory
    // surface are kept as a picture between frames, copied into a frame whose still objects,
    // camera and light are as they were in the frame before, instead of being drawn again.
    // Unknown names are left alone.
    void MarkStill(const std::string& mesh) {
        meshes_.SetStill(meshes_.Find(mesh), true);
        ++meshChanges_;
    }
    // On by default; off, every frame is drawn whole. The frames look the same either way,
    // but for a colour rounded one step apart, or a pixel where two surfaces lie at one depth.
    void UseStillLayer(bool use) { useStillLayer_ = use; }
    // On by default; off, the head-up display is drawn straight onto every frame instead of
    // copying its unchanged panels from a picture kept between frames.
    void UseHudLayer(bool use) { hud_.Use(use); }
    // For a mesh holder's mesh whose vertex colours carry smoothed normals.
    void SetNormalSource(const MeshData* mesh, NormalSource normals);

    // A picture for PictureLook by name: rgba is width x height x 4 bytes, top row first.
    // Pictures with an unknown name are drawn flat in their colour.
    bool RegisterTexture(const std::string& name, int width, int height, const std::uint8_t* rgba);
    // Effects with no style of their own use the default style.
    void RegisterParticleStyle(const std::string& effect, const ParticleStyle& style);
    ParticleStyle& DefaultParticleStyle() { return defaultParticles_; }
    // Whether the effects marked as flashes are drawn; on by default, off for reduced motion.
    void ShowFlashes(bool show) { showFlashes_ = show; }

    FontAtlas& Fonts() { return fonts_; }
    Overlay2D& Overlay() { return overlay_; }
    // The atlas font used for TextLook; 0 by default.
    void SetWorldTextFont(int font) { worldTextFont_ = font; }

    // The territory surface, drawn every frame in color until replaced; nullptr removes it.
    // The mesh is uploaded again whenever revision changes.
    void SetSurface(const MeshData* mesh, std::uint64_t revision, const Color& color);

    // Without a camera node only the overlay is drawn. The node must outlive its use. A new
    // camera is taken to look at a new scene graph: what was kept from the frames drawn so far
    // (the looks' lists, the still picture, the backdrop) is forgotten.
    void SetCamera(const SceneNode* camera, const CameraLens& lens = {});
    // Forgets what was kept from the frames drawn so far, as a scene graph that is gone leaves
    // pointers into it behind.
    void ForgetScene();
    void SetLight(const SceneLight& light) { light_ = light; }
    void SetClearColor(const Color& color) { clearColor_ = color; }

    // Draws into the current framebuffer of width x height pixels and clears the overlay.
    void Render(SceneGraph& graph, int width, int height);
    // While on, frames are counting frames: drawn whole into an offscreen buffer that counts
    // every fragment, with the still picture neither used nor changed, so that the work of the
    // frame's work counts says how many fragments each part shaded and blended. What the
    // current framebuffer holds is left as it was. Off by default; a driver that refuses the
    // counting buffer or programs turns it off.
    void CountFragments(bool on) { countFragments_ = on; }
    bool CountingFragments() const { return countFragments_; }
    const RenderStats& LastStats() const { return stats_; }

  private:
    // Queues the looks of the shown nodes that carry one, from the lists the scene graph keeps
    // of them, without walking the nodes that carry none; the still objects apart.
    void CollectLooks(SceneGraph& graph, const RenderCamera& camera);
    // Splits the scene graph's mesh looks into still ones and the others again when that list
    // changed, and has the graph watch the still ones.
    void SplitLooks(SceneGraph& graph);
    // Queues the still objects (the still meshes' looks, the territory surface and the
    // backdrop), and remembers what they were drawn from; clear becomes the backdrop's colour
    // when it fills the view.
    void CollectStill(SceneGraph& graph, const RenderCamera& camera, Color& clear);
    // Whether nothing the still objects are drawn from changed since the picture was drawn,
    // so that the frame can copy it without queueing them; clear as in CollectStill.
    bool StillKept(const SceneGraph& graph, const RenderCamera& camera, Color& clear);
    // Queues a shown node's mesh: the data mesh it holds, else its look's mesh by name.
    void CollectMesh(SceneNode& node, MeshLook* look, const MeshData* data);
    void CollectPicture(SceneNode& node, const PictureLook* picture);
    void CollectText(SceneNode& node, const TextLook* text, const RenderCamera& camera);
    void CollectParticles(SceneNode& node, const ParticleLook* look, const RenderCamera& camera);
    void UploadAtlas();
    // Whether the backdrop object found this frame fills the view with nothing below it; if
    // so, clear is its lit colour. When it fills the view, what lies wholly below it is left
    // out of the frame either way.
    bool BackdropFillsView(const RenderCamera& camera, Color& clear);

    // Clears the frame and draws the prepared meshes, the still ones from the still layer when
    // it holds them.
    void DrawMeshes(const RenderCamera& camera, const Color& clear, int width, int height);
    // Copies the kept picture and draws the queued objects, none of them still, over it; false,
    // with nothing drawn, when the driver refuses the copy.
    bool DrawOverKeptPicture(const RenderCamera& camera);
    // In a frame drawn whole, draws the display's opaque quads before the scene, in the
    // depths from 0 to kHudDepthEnd, and leaves the scene the depths behind them.
    void DrawHudOpaque(int width, int height);
    static glm::mat4 HudMatrix(int width, int height);
    // Whether this frame can be a counting frame; binds the counting buffer if so.
    bool BeginCounting(int width, int height);
    // In a counting frame, gives the fragments counted since the last call to part.
    void TakeCounts(FramePart part);

    // Declared first: the passes bind through it until they are gone.
    GlState gl_;
    MeshPass meshes_;
    StillLayer still_;
    bool useStillLayer_ = true;
    FragmentCounter counter_;
    bool countFragments_ = false;
    QuadPass quads_;
    FontAtlas fonts_;
    Overlay2D overlay_;
    unsigned atlasTexture_ = 0;
    std::uint64_t atlasRevision_ = 0;
    std::unordered_map<std::string, unsigned> textures_;
    std::unordered_map<std::string, ParticleStyle> particleStyles_;
    ParticleStyle defaultParticles_;
    bool showFlashes_ = true;
    int worldTextFont_ = 0;

    const MeshData* surface_ = nullptr;
    std::uint64_t surfaceRevision_ = 0;
    Color surfaceColor_;

    std::int32_t backdropMesh_ = -1;
    Color backdropColor_;
    const SceneNode* backdropNode_ = nullptr;
    const MeshLook* backdropLook_ = nullptr;

    const SceneNode* camera_ = nullptr;
    CameraLens lens_;
    SceneLight light_;
    Color clearColor_{0.45f, 0.62f, 0.78f, 1.0f};

    QuadList pictures_;
    QuadList particles_;
    QuadList texts_;
    // The scene graph's mesh looks, split into those of still meshes and the others as the
    // list stood at splitChanges_; a look of the others found to be of a still mesh asks for
    // the list to be split again.
    struct LookEntry {
        SceneNode* node;
        MeshLook* look;
    };
    std::vector<LookEntry> stillLooks_;
    // The still looks by where they stand, so that a frame visits those in view.
    StillLookGrid stillGrid_;
    std::vector<LookEntry> otherLooks_;
    const SceneGraph* splitGraph_ = nullptr;
    std::uint64_t splitChanges_ = 0;
    bool splitStale_ = true;
    // What the still objects were queued from: the graph's count of changes to them, the
    // meshes registered, the surface, and whether the backdrop filled the view.
    struct StillSource {
        std::uint64_t changes = 0;
        std::uint64_t meshChanges = 0;
        const MeshData* surface = nullptr;
        std::uint64_t surfaceRevision = 0;
        Color surfaceColor;
        bool backdropFilled = false;
        bool operator==(const StillSource&) const = default;
    };
    std::uint64_t meshChanges_ = 0;
    // Those of this frame, and those the kept picture was drawn from when pictureSource_ holds.
    StillSource queuedSource_;
    StillSource pictureSource_;
    bool pictureSourceKnown_ = false;
    // The still objects in the picture, counted as drawn by the frames that copy it.
    std::uint32_t pictureInstances_ = 0;
    // The shown nodes that hold a mesh, queued before the looks.
    std::vector<SceneNode*> holders_;
    // The head-up display's quads in as few draws as their overlaps allow.
    QuadBatcher hudBatcher_;
    QuadList hudQuads_;
    // The display takes this share of the depth range, nearest the eye, when its opaque quads
    // are drawn before the scene; the scene keeps 63/64 of the depth buffer's precision.
    static constexpr float kHudDepthEnd = 1.0f / 64.0f;
    // Whether this frame's opaque display quads were drawn before the scene.
    bool hudOpaqueDrawn_ = false;
    // The head-up display, its unchanged panels copied from a picture kept between frames.
    HudLayer hud_{gl_, quads_};
    RenderStats stats_;
};

}  // namespace rr
