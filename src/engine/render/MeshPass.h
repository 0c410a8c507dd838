#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/GlShader.h"
#include "engine/render/GlState.h"
#include "engine/render/SlottedMesh.h"
#include "platform/Color.h"
#include "platform/MeshData.h"
#include "platform/MeshLook.h"
#include "platform/Vec.h"

namespace rr {

// Where the lighting takes a mesh's normals from. Meshes whose normals were smoothed into
// their vertex colours keep them either as they are or mapped from [-1, 1] to [0, 1]; such a
// mesh's colours are not drawn as colours.
enum class NormalSource : std::uint8_t { Mesh = 0, ColorsSigned = 1, ColorsMapped = 2 };

// The light of the scene: one directional light and an ambient term.
struct SceneLight {
    // Points from the scene towards the light.
    Vec3 towardsLight{0.35f, 0.85f, -0.4f};
    Color color{0.75f, 0.75f, 0.72f};
    Color ambient{0.38f, 0.4f, 0.45f};
};

// Lit meshes in GPU buffers, drawn instanced: every object queued in a frame becomes one
// instance for all its slots, each vertex in its slot's colour, when they are opaque and share
// no vertex or take one colour, else one per material slot, and all instances of one mesh's
// slot (or of all its slots) are one draw call.
// Meshes come either registered by name or straight from a MeshData (a mesh holder's mesh,
// a generated surface), which is uploaded on first use and again when it changed. Needs a
// current GL context.
class MeshPass {
  public:
    // The binds and counts go through gl, which must outlive the pass.
    explicit MeshPass(GlState& gl) : gl_(gl) {}
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    std::string Init();
    // Builds the counting twin of the program for a counting frame; empty on success.
    std::string InitCounting();

    // Registering a name again replaces the mesh under the same id.
    std::int32_t Register(const std::string& name, const SlottedMesh& mesh,
                          NormalSource normals = NormalSource::Mesh);
    // -1 for an unknown name.
    std::int32_t Find(const std::string& name) const;
    // The mesh for data, uploaded again when its revision, size or storage changed since the
    // last call. Such meshes are drawn as one slot and without back-face culling, as their
    // winding is not known.
    std::int32_t ForData(const MeshData& data, std::uint64_t revision = 0);
    // Says how a data mesh's normals are stored; remembered until the mesh is evicted.
    void SetNormalSource(const MeshData* data, NormalSource normals);
    std::size_t SlotCount(std::int32_t mesh) const;

    // From now until EndFrame, Add leaves out at once the objects wholly outside this view,
    // as Prepare would, so that a large scene of which little is seen costs little to queue.
    void CullTo(const glm::mat4& viewProjection);
    // Queues one object. Slot s is drawn in the look's colour of slot s; slots the look lacks,
    // or all slots without a look, in fallback.
    void Add(std::int32_t mesh, const glm::mat4& model, const MeshLook* look,
             const Color& fallback = Color{});
    // A still mesh is one whose objects seldom move or change colour (ground, track, props):
    // its opaque objects are drawn before all other opaque ones, so that a copy of them can
    // stand in for drawing them again. Meshes are not still until marked.
    void SetStill(std::int32_t mesh, bool still);
    bool IsStillMesh(std::int32_t mesh) const {
        return mesh >= 0 && static_cast<std::size_t>(mesh) < meshes_.size() &&
               meshes_[static_cast<std::size_t>(mesh)].still;
    }

    // What DrawPrepared draws of the prepared queue: all of it; the opaque objects of still
    // meshes; the rest; the other opaque objects alone; the see-through objects alone.
    enum class Part : std::uint8_t { All, Still, Moving, MovingOpaque, SeeThrough };

    // Draws the queued objects that reach into the view: Prepare, then DrawPrepared of All.
    void Draw(const glm::mat4& viewProjection, const SceneLight& light);
    // Leaves out the queued objects wholly outside the view, puts the rest in drawing order
    // and uploads them. The order: the opaque objects of still meshes, the other opaque ones,
    // then the see-through ones. Opaque objects go near to far within each of the first two,
    // so that the depth test spares the pixels of whatever stands behind them: within one
    // draw call by their own distance, and the draw calls of flat meshes after the others,
    // each kind in the order of where their nearest object ends, which puts tiles and a
    // ground that spans the view after what stands on them.
    void Prepare(const glm::mat4& viewProjection);
    // Whether any opaque object of a still mesh was prepared.
    bool HasStill() const { return stillGroups_ > 0; }
    std::size_t StillInstances() const { return stillInstances_; }
    // Whether the still objects prepared are the same, in the same order, positions and
    // colours, as those of the call before; remembers this frame's for the next call.
    bool StillAsBefore();
    // Draws a part of the prepared queue; the see-through objects, drawn without depth writes,
    // belong to All, Moving and SeeThrough. A frame drawn whole that draws MovingOpaque, then
    // Still, then SeeThrough shades each pixel a moving object covers once, where drawing the
    // still objects first shades the ground under every one of them as well.
    void DrawPrepared(const glm::mat4& viewProjection, const SceneLight& light, Part part);
    // Forgets the queue and frees data meshes not drawn for a while.
    void EndFrame();

    // The lowest point in the world of the objects queued so far, from their meshes' boxes;
    // +infinity with nothing queued.
    float LowestQueued() const;
    // Forgets the queued objects whose meshes' boxes lie wholly below height.
    void DropQueuedBelow(float height);
    // The lowest and highest corners of a mesh's vertices, in the mesh's own space.
    bool Bounds(std::int32_t mesh, Vec3& low, Vec3& high) const;
    // The six planes of the view, facing in, each scaled to a unit normal.
    static void ViewPlanes(const glm::mat4& viewProjection, glm::vec4 (&planes)[6]);

    std::uint32_t DrawCallsLastFrame() const { return drawCalls_; }
    std::uint32_t InstancesLastFrame() const { return instanceCount_; }

  private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        std::vector<SlotRange> slots;
        NormalSource normals = NormalSource::Mesh;
        bool cull = true;
        bool still = false;
        // Whether no vertex is shared by two slots, so that each vertex can take its slot's
        // tint in a draw of all the slots.
        bool slotsApart = false;
        bool live = false;
        // A sphere round the mesh's vertices, to order objects by their distance from the eye.
        Vec3 boundsCentre{0.0f};
        float boundsRadius = 0.0f;
        Vec3 boundsLow{0.0f};
        Vec3 boundsHigh{0.0f};
        // What a data mesh looked like when uploaded, to see that it changed.
        const MeshData* source = nullptr;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
        const void* positionStorage = nullptr;
        const void* indexStorage = nullptr;
        std::uint64_t revision = 0;
        std::uint64_t lastUsedFrame = 0;
        // Which upload of the pass gave the buffers their contents, to see a mesh replaced.
        std::uint64_t upload = 0;
    };
    // The tints an instance carries, one for each of its mesh's first slots; a vertex of a
    // later slot takes the last.
    static constexpr std::size_t kSlotTints = 4;
    struct Item {
        // See-through flag, mesh and slot, so that sorting groups the draw calls.
        std::uint64_t key = 0;
        glm::mat4 model{1.0f};
        // The slots' tints when the item draws the whole mesh, else its slot's in each.
        Color tints[kSlotTints];
        // The distance along the view of the object's centre, and of its far side.
        float depth = 0.0f;
        float farDepth = 0.0f;
    };
    // The items of one draw call.
    struct Group {
        std::size_t first;
        std::size_t count;
        // The group's first instance in instances_.
        std::size_t instance;
        // Where the group's nearest object ends, along the view.
        float rank;
    };
    struct Instance {
        glm::mat4 model;
        Color tints[kSlotTints];
    };

    // The lowest or highest point in the world of an item's mesh box.
    float BoxHeight(const Item& item, bool highest) const;
    std::int32_t NewMesh();
    void Upload(GpuMesh& gpu, const MeshData& data);
    void CullAndSort(const glm::mat4& viewProjection);
    // Whether an object of the mesh at model lies wholly outside the planes.
    bool Outside(const GpuMesh& gpu, const glm::mat4& model, const glm::vec4 (&planes)[6]) const;
    void DrawRange(std::size_t first, std::size_t count, std::uint64_t key);
    void Release(GpuMesh& gpu);

    GlState& gl_;
    // The uniforms of the program and of its counting twin.
    struct Uniforms {
        int viewProjection = -1;
        int normalSource = -1;
        int lightDirection = -1;
        int lightColor = -1;
        int ambient = -1;
    };
    const Uniforms& Current() const { return uniforms_[gl_.Counting() ? 1 : 0]; }

    GlShader shader_;
    Uniforms uniforms_[2];
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;

    std::vector<GpuMesh> meshes_;
    std::vector<std::int32_t> freeMeshes_;
    std::unordered_map<std::string, std::int32_t> byName_;
    std::unordered_map<const MeshData*, std::int32_t> byData_;
    std::unordered_map<const MeshData*, NormalSource> dataNormals_;

    bool IsStill(const Group& group) const;
    // Whether the group's mesh has no height in its own space.
    bool IsFlat(const Group& group) const;

    bool cullOnAdd_ = false;
    glm::vec4 addPlanes_[6];
    std::vector<Item> items_;
    std::vector<Group> groups_;
    std::vector<Instance> instances_;
    // The groups of still objects lead groups_, and their instances lead instances_.
    std::size_t stillGroups_ = 0;
    std::size_t stillInstances_ = 0;
    // The opaque groups, still ones included, lead groups_.
    std::size_t opaqueGroups_ = 0;
    // The still part of the last prepared frame that StillAsBefore saw: the key of each group
    // and the upload of its mesh, and its instances.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> lastStillKeys_;
    std::vector<Instance> lastStillInstances_;
    std::uint64_t uploads_ = 0;
    std::vector<float> staging_;
    std::vector<float> vertexSlots_;
    std::uint64_t frame_ = 0;
    std::uint32_t drawCalls_ = 0;
    std::uint32_t instanceCount_ = 0;
};

}  // namespace rr
