/*
 * Draws lit meshes instanced: Add queues objects as keyed items, Prepare culls and sorts them into
 * groups and uploads one instance per item, and DrawPrepared issues one draw call per group. Init
 * comes before the first mesh is made; a frame then runs CullTo if wanted, Add, Prepare,
 * DrawPrepared for one or more parts, and EndFrame, which clears the queue. The 64-bit key holds
 * the see-through flag, mesh id and slot, so sorting by it gathers what one call can draw. Meshes
 * live in meshes_ and are named by index; those made from a MeshData are evicted when unused and
 * their index is handed out again.
 */
#include "engine/render/MeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/ShaderSources.h"

namespace rr {
namespace {

// The top bit, so any see-through key sorts after every opaque one.
constexpr std::uint64_t kSeeThroughBit = 1ull << 63;
// A data mesh not drawn for this many frames gives its GPU buffers back.
constexpr std::uint64_t kEvictAfterFrames = 120;
// The revision a new data mesh starts with, so that it does not match an ordinary caller's and the
// first ForData uploads.
constexpr std::uint64_t kForceUpload = ~0ull;
// The slot number of an item that draws all of its mesh's slots at once.
constexpr std::uint64_t kWholeMeshSlot = 0xFFFFF;
// A matrix attribute takes one location per column, so the model fills 3 to 6, the four tints 7 to
// 10, and the slot comes next at 11. More tints per instance would run into the slot's location.
constexpr GLuint kInstanceModelLocation = 3;
constexpr GLuint kInstanceTintLocation = 7;
constexpr GLuint kSlotLocation = 11;
// A vertex's floats: position, normal, colour and slot.
constexpr std::size_t kVertexFloats = 11;

// The slot takes the low 20 bits and the mesh the bits above it. Mesh 3, slot 2 is 3 * 1048576 + 2
// = 3145730, and shifting right by 20 gives 3 again.
std::size_t MeshOf(std::uint64_t key) {
    return static_cast<std::size_t>((key & ~kSeeThroughBit) >> 20);
}

}  // namespace

// Evicted entries are still in meshes_ but no longer live, so Release passes over them and nothing
// is deleted twice. The GL context must still be current here.
MeshPass::~MeshPass() {
    for (GpuMesh& gpu : meshes_)
        Release(gpu);
    glDeleteBuffers(1, &instanceBuffer_);
}

// Returns the shader's error, or an empty string on success; on failure no buffer is created.
std::string MeshPass::Init() {
    std::string error =
        shader_.Build("mesh", ShaderSources::kMeshVertex, ShaderSources::kMeshFragment);
    if (!error.empty())
        return error;
    // The values are matched to the members of Uniforms by position, so the order here must follow
    // the order of declaration there.
    uniforms_[0] = {shader_.Uniform("uViewProjection"), shader_.Uniform("uNormalSource"),
                    shader_.Uniform("uLightDirection"), shader_.Uniform("uLightColor"),
                    shader_.Uniform("uAmbient")};
    glGenBuffers(1, &instanceBuffer_);
    // Room for an ordinary frame up front; larger queues still grow, and the vectors keep their
    // storage when cleared.
    items_.reserve(1024);
    groups_.reserve(256);
    instances_.reserve(1024);
    return {};
}

// May be asked for again at no cost: once the counting program exists it returns at once.
std::string MeshPass::InitCounting() {
    if (shader_.CountingProgram() != 0)
        return {};
    std::string error = shader_.BuildCounting();
    uniforms_[1] = {shader_.CountingUniform("uViewProjection"),
                    shader_.CountingUniform("uNormalSource"),
                    shader_.CountingUniform("uLightDirection"),
                    shader_.CountingUniform("uLightColor"), shader_.CountingUniform("uAmbient")};
    return error;
}

// Leaves the entry in meshes_ so that the other ids keep their meaning; the caller decides whether
// the id may be reused.
void MeshPass::Release(GpuMesh& gpu) {
    if (!gpu.live)
        return;
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    glDeleteVertexArrays(1, &gpu.vao);
    // GL may give a deleted name to a new vertex array, so the state tracker has to hear that this
    // one is gone.
    gl_.VertexArrayDeleted(gpu.vao);
    // The reset also clears live, the slots and the still mark, so a reused id starts with none of
    // them.
    gpu = GpuMesh{};
}

// Takes an evicted id before growing meshes_. Growing can move the entries, so a GpuMesh reference
// must not be held across this call.
std::int32_t MeshPass::NewMesh() {
    std::int32_t id;
    if (!freeMeshes_.empty()) {
        id = freeMeshes_.back();
        freeMeshes_.pop_back();
    } else {
        id = static_cast<std::int32_t>(meshes_.size());
        meshes_.emplace_back();
    }
    GpuMesh& gpu = meshes_[static_cast<std::size_t>(id)];
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    gpu.live = true;

    // Bound first, because the attribute layout and the index buffer set below are recorded in the
    // bound vertex array.
    gl_.BindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    // Eleven floats make 44 bytes; normal, colour and slot begin at bytes 12, 24 and 40.
    const GLsizei stride = kVertexFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(kSlotLocation);
    glVertexAttribPointer(kSlotLocation, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(10 * sizeof(float)));
    // The vertex array remembers this binding, which lets Upload fill the index buffer after
    // binding only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Divisor 1 moves these attributes on once per instance, not per vertex. Their pointers are
    // left to DrawRange, since the offset differs with each group.
    for (GLuint i = 0; i < 4 + kSlotTints; ++i) {
        glEnableVertexAttribArray(kInstanceModelLocation + i);
        glVertexAttribDivisor(kInstanceModelLocation + i, 1);
    }
    return id;
}

// Needs gpu.slots set beforehand, as they decide the slot written into each vertex. Replaces both
// buffers whole.
void MeshPass::Upload(GpuMesh& gpu, const MeshData& data) {
    // A number no earlier upload had, by which StillAsBefore notices new contents under an old id.
    gpu.upload = ++uploads_;
    const std::size_t count = data.positions.size();
    // Each vertex carries the slot of the first triangle that uses it, capped at the last
    // tint an instance carries; a mesh whose slots share a vertex is drawn a slot at a time.
    vertexSlots_.assign(count, -1.0f);
    // An instance has no tint of its own for a fifth slot, so a mesh with more slots than tints
    // cannot be drawn whole in differing colours.
    gpu.slotsApart = gpu.slots.size() <= kSlotTints;
    for (std::size_t s = 0; s < gpu.slots.size(); ++s) {
        const SlotRange& range = gpu.slots[s];
        // Slot 5 is stored as 3, the last tint.
        const float slot = static_cast<float>(std::min(s, kSlotTints - 1));
        // Also stops at the end of the indices, in case a slot's range reaches past them.
        for (std::uint32_t i = range.firstIndex;
             i < range.firstIndex + range.indexCount && i < data.indices.size(); ++i) {
            const std::uint32_t vertex = data.indices[i];
            // Such an index would write past vertexSlots_; the check of all indices further down
            // then empties the mesh.
            if (vertex >= count)
                continue;
            // -1 marks a vertex no slot has claimed. One used by slot 0 and then by slot 1 keeps 0
            // and makes the whole mesh count as sharing.
            if (vertexSlots_[vertex] >= 0.0f && vertexSlots_[vertex] != slot)
                gpu.slotsApart = false;
            else
                vertexSlots_[vertex] = slot;
        }
    }
    staging_.resize(count * kVertexFloats);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &staging_[i * kVertexFloats];
        const Vec3& p = data.positions[i];
        // Normals and colours may be fewer than the positions: the vertices left over point up and
        // take the default colour.
        const Vec3 n = i < data.normals.size() ? data.normals[i] : Vec3(0.0f, 1.0f, 0.0f);
        const Color c = i < data.colors.size() ? data.colors[i] : Color{};
        v[0] = p.x;
        v[1] = p.y;
        v[2] = p.z;
        v[3] = n.x;
        v[4] = n.y;
        v[5] = n.z;
        v[6] = c.r;
        v[7] = c.g;
        v[8] = c.b;
        v[9] = c.a;
        // A vertex no triangle uses is still at -1 and goes out as slot 0.
        v[10] = std::max(vertexSlots_[i], 0.0f);
    }
    // An index past the vertices would read outside the buffer; such a mesh draws nothing.
    const bool indicesValid = std::all_of(data.indices.begin(), data.indices.end(),
                                          [count](std::uint32_t index) { return index < count; });
    // Must come before the index upload, which writes to the index buffer of whichever vertex
    // array is bound.
    gl_.BindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)),
                 staging_.data(), GL_STATIC_DRAW);
    const std::size_t indexCount = indicesValid ? data.indices.size() : 0;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    gl_.CountUpload(staging_.size() * sizeof(float) + indexCount * sizeof(std::uint32_t));
    Vec3 low(0.0f), high(0.0f);
    if (count > 0) {
        low = high = data.positions[0];
        for (const Vec3& p : data.positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    // The sphere is centred on the box and reaches its corners. A box from (0,0,0) to (2,4,4) has
    // a diagonal of 6, so centre (1,2,2) and radius 3. A mesh without vertices gets all zeros.
    gpu.boundsLow = low;
    gpu.boundsHigh = high;
    gpu.boundsCentre = (low + high) * 0.5f;
    gpu.boundsRadius = glm::length(high - low) * 0.5f;
    gpu.vertexCount = count;
    // The count given, not the count uploaded, so that ForData does not upload a mesh with bad
    // indices again on every call.
    gpu.indexCount = data.indices.size();
    gpu.positionStorage = data.positions.data();
    gpu.indexStorage = data.indices.data();
    // With no slots SlotCount is 0, and Add queues nothing for this mesh.
    if (!indicesValid)
        gpu.slots.clear();
}

// An existing name keeps its id and its still mark while slots, normals and buffers are replaced.
std::int32_t MeshPass::Register(const std::string& name, const SlottedMesh& mesh,
                                NormalSource normals) {
    std::int32_t id = Find(name);
    if (id < 0) {
        id = NewMesh();
        byName_[name] = id;
    }
    // Taken only after NewMesh, which may have moved the entries.
    GpuMesh& gpu = meshes_[static_cast<std::size_t>(id)];
    gpu.slots = mesh.slots;
    gpu.normals = normals;
    gpu.cull = true;
    Upload(gpu, mesh.mesh);
    return id;
}

std::int32_t MeshPass::Find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? -1 : found->second;
}

// Knows a mesh by the address of its data, so the data should stay where it is between calls.
std::int32_t MeshPass::ForData(const MeshData& data, std::uint64_t revision) {
    std::int32_t id;
    const auto found = byData_.find(&data);
    if (found != byData_.end()) {
        id = found->second;
    } else {
        id = NewMesh();
        byData_.emplace(&data, id);
        meshes_[static_cast<std::size_t>(id)].revision = kForceUpload;
    }
    GpuMesh& gpu = meshes_[static_cast<std::size_t>(id)];
    // The call itself counts as use, not the drawing, so a mesh must be asked for again to escape
    // eviction in EndFrame.
    gpu.lastUsedFrame = frame_;
    // Only the address, revision, sizes and storage pointers are compared. Contents rewritten in
    // place at the same size need a new revision to be seen.
    const bool changed =
        gpu.source != &data || gpu.revision != revision ||
        gpu.vertexCount != data.positions.size() || gpu.indexCount != data.indices.size() ||
        gpu.positionStorage != data.positions.data() || gpu.indexStorage != data.indices.data();
    if (changed) {
        gpu.source = &data;
        gpu.revision = revision;
        gpu.cull = false;
        // One slot over all indices, set before Upload reads it.
        gpu.slots.assign(1, SlotRange{0, static_cast<std::uint32_t>(data.indices.size())});
        const auto normals = dataNormals_.find(&data);
        gpu.normals = normals == dataNormals_.end() ? NormalSource::Mesh : normals->second;
        Upload(gpu, data);
    }
    return id;
}

// Kept for the next upload and also applied at once to a mesh already made. No upload is needed,
// as the source is a uniform set for each draw.
void MeshPass::SetNormalSource(const MeshData* data, NormalSource normals) {
    dataNormals_[data] = normals;
    const auto found = byData_.find(data);
    if (found != byData_.end())
        meshes_[static_cast<std::size_t>(found->second)].normals = normals;
}

// An id out of range, such as the -1 from Find, has 0 slots, which makes adding it harmless.
std::size_t MeshPass::SlotCount(std::int32_t mesh) const {
    if (mesh < 0 || static_cast<std::size_t>(mesh) >= meshes_.size())
        return 0;
    return meshes_[static_cast<std::size_t>(mesh)].slots.size();
}

// A point is in view when -w <= x, y, z <= w in clip space, so each plane is the w row plus or
// minus one axis row. glm indexes by column first, hence the fixed second index. The order is
// left, right, bottom, top, near, far.
void MeshPass::ViewPlanes(const glm::mat4& viewProjection, glm::vec4 (&planes)[6]) {
    const glm::vec4 w(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3],
                      viewProjection[3][3]);
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec4 row(viewProjection[0][axis], viewProjection[1][axis],
                            viewProjection[2][axis], viewProjection[3][axis]);
        planes[axis * 2] = w + row;
        planes[axis * 2 + 1] = w - row;
    }
    for (glm::vec4& plane : planes) {
        // Dividing the offset along with the normal makes a dot product with a point its true
        // distance, which Outside compares with a radius.
        const float length = glm::length(Vec3(plane));
        if (length > 0.0f)
            plane /= length;
    }
}

// One plane with the whole sphere behind it is enough: with radius 2, a centre at -3 is out and
// one at -1 stays. An object past a corner of the view may be kept, which costs time but never
// drops something visible.
bool MeshPass::Outside(const GpuMesh& gpu, const glm::mat4& model,
                       const glm::vec4 (&planes)[6]) const {
    const glm::vec4 centre = model * glm::vec4(gpu.boundsCentre, 1.0f);
    // The longest axis of the model scales the sphere: one root of the largest square.
    const Vec3 x(model[0]), y(model[1]), z(model[2]);
    const float radius =
        gpu.boundsRadius * std::sqrt(std::max({glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)}));
    for (const glm::vec4& plane : planes) {
        if (glm::dot(plane, centre) < -radius)
            return true;
    }
    return false;
}

// Once this is on, Prepare skips its own test, so call it before the frame's first Add and with
// the view that will be drawn.
void MeshPass::CullTo(const glm::mat4& viewProjection) {
    ViewPlanes(viewProjection, addPlanes_);
    cullOnAdd_ = true;
}

void MeshPass::Add(std::int32_t mesh, const glm::mat4& model, const MeshLook* look,
                   const Color& fallback) {
    const std::size_t slots = SlotCount(mesh);
    // The slot count is tested first because it also rules out an invalid id before meshes_ is
    // indexed.
    if (cullOnAdd_ && slots > 0 &&
        Outside(meshes_[static_cast<std::size_t>(mesh)], model, addPlanes_))
        return;
    const std::size_t lookSlots = look != nullptr ? look->SlotCount() : 0;
    const auto tintOf = [&](std::size_t s) {
        return s < lookSlots ? look->slots[s].color : fallback;
    };
    const auto item = [&](std::uint64_t key, const Color& tint) {
        Item& added = items_.emplace_back();
        added.key = key;
        added.model = model;
        // A vertex picks its tint by its own slot number, so an item for slot 2 alone reads
        // tints[2]; filling them all serves whichever slot it is.
        std::fill(std::begin(added.tints), std::end(added.tints), tint);
        return &added;
    };
    // Opaque slots are one draw of the run that holds them all, each vertex in the tint of
    // its slot: the depth test gives the same picture in any order of their triangles, and
    // every draw call costs the rasteriser as much again in setting up. Slots that share a
    // vertex can be drawn so only when they take one colour.
    if (slots > 1) {
        const Color first = tintOf(0);
        // Alpha is left out of the comparison, since the loop ends at the first slot that is not
        // opaque.
        bool opaque = true, alike = true;
        for (std::size_t s = 0; opaque && s < slots; ++s) {
            const Color tint = tintOf(s);
            opaque = tint.a >= 1.0f;
            alike = alike && tint.r == first.r && tint.g == first.g && tint.b == first.b;
        }
        const GpuMesh& gpu = meshes_[static_cast<std::size_t>(mesh)];
        // With one colour for all, the number of slots and shared vertices do not matter.
        // Otherwise slotsApart also promises at most four slots, which keeps the writes to tints
        // in bounds.
        if (opaque && (alike || gpu.slotsApart)) {
            Item* whole = item((static_cast<std::uint64_t>(mesh) << 20) | kWholeMeshSlot, first);
            // Slots of red and blue give the tints red, blue, red, red: the ones left over keep
            // the first colour.
            for (std::size_t s = 1; !alike && s < slots; ++s)
                whole->tints[s] = tintOf(s);
            return;
        }
    }
    for (std::size_t s = 0; s < slots; ++s) {
        const Color tint = tintOf(s);
        // A fully transparent slot costs no draw.
        if (tint.a <= 0.0f)
            continue;
        // An alpha of 0.5 sets the top bit and sends the slot to the blended groups at the end.
        item((tint.a < 1.0f ? kSeeThroughBit : 0) | (static_cast<std::uint64_t>(mesh) << 20) |
                 static_cast<std::uint64_t>(s),
             tint);
    }
}

float MeshPass::BoxHeight(const Item& item, bool highest) const {
    const GpuMesh& gpu = meshes_[MeshOf(item.key)];
    // The lowest (or highest) corner of the box: each column of the model adds its share.
    float y = item.model[3][1];
    for (int axis = 0; axis < 3; ++axis) {
        // Only the y part of each column affects height. At 2, with the box from -1 to 3, this
        // axis adds -2 to the lowest point or 6 to the highest; a negative value swaps the ends,
        // hence min and max.
        const float along = item.model[axis][1];
        const float a = along * gpu.boundsLow[axis];
        const float b = along * gpu.boundsHigh[axis];
        y += highest ? std::max(a, b) : std::min(a, b);
    }
    return y;
}

float MeshPass::LowestQueued() const {
    float lowest = std::numeric_limits<float>::infinity();
    for (const Item& item : items_)
        lowest = std::min(lowest, BoxHeight(item, false));
    return lowest;
}

// An object that straddles the height stays, as its highest point is tested. Call this before
// Prepare, because the groups point into items_ by position.
void MeshPass::DropQueuedBelow(float height) {
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [&](const Item& item) { return BoxHeight(item, true) < height; }),
                 items_.end());
}

// For an id out of range, returns false and leaves low and high as they were.
bool MeshPass::Bounds(std::int32_t mesh, Vec3& low, Vec3& high) const {
    if (mesh < 0 || static_cast<std::size_t>(mesh) >= meshes_.size())
        return false;
    low = meshes_[static_cast<std::size_t>(mesh)].boundsLow;
    high = meshes_[static_cast<std::size_t>(mesh)].boundsHigh;
    return true;
}

// The mark is read while sorting, so it takes effect at the next Prepare. An id out of range is
// ignored.
void MeshPass::SetStill(std::int32_t mesh, bool still) {
    if (mesh >= 0 && static_cast<std::size_t>(mesh) < meshes_.size())
        meshes_[static_cast<std::size_t>(mesh)].still = still;
}

// A group shares one mesh, so its first item speaks for all. The model is not considered: a tilted
// tile still counts as flat.
bool MeshPass::IsFlat(const Group& group) const {
    const GpuMesh& gpu = meshes_[MeshOf(items_[group.first].key)];
    return gpu.boundsLow.y == gpu.boundsHigh.y;
}

// See-through objects of a still mesh do not count, as they must be blended after everything
// opaque.
bool MeshPass::IsStill(const Group& group) const {
    const std::uint64_t key = items_[group.first].key;
    return (key & kSeeThroughBit) == 0 && meshes_[MeshOf(key)].still;
}

void MeshPass::Draw(const glm::mat4& viewProjection, const SceneLight& light) {
    Prepare(viewProjection);
    DrawPrepared(viewProjection, light, Part::All);
}

// Call it between Prepare and EndFrame, while items_ still holds the queue the groups point into.
bool MeshPass::StillAsBefore() {
    // Equal sizes are required first, which keeps the comparisons below within the remembered
    // vectors.
    bool same =
        lastStillKeys_.size() == stillGroups_ && lastStillInstances_.size() == stillInstances_;
    const auto keyOf = [&](std::size_t g) {
        const std::uint64_t key = items_[groups_[g].first].key;
        // The upload number tells apart two meshes that had the same id, whether replaced or
        // evicted in between.
        return std::make_pair(key, meshes_[MeshOf(key)].upload);
    };
    for (std::size_t g = 0; same && g < stillGroups_; ++g)
        same = lastStillKeys_[g] == keyOf(g);
    // Instances are matrices and colours only, without padding, so equal bytes are equal
    // values; a difference in any bit is taken as a change.
    same =
        same && std::equal(instances_.begin(),
                           instances_.begin() + static_cast<std::ptrdiff_t>(stillInstances_),
                           lastStillInstances_.begin(), [](const Instance& l, const Instance& r) {
                               return std::memcmp(&l, &r, sizeof(Instance)) == 0;
                           });
    // When all is equal the remembered copy already holds these values, so copying is spared in
    // the frames where nothing moved.
    if (!same) {
        lastStillKeys_.clear();
        for (std::size_t g = 0; g < stillGroups_; ++g)
            lastStillKeys_.push_back(keyOf(g));
        lastStillInstances_.assign(
            instances_.begin(), instances_.begin() + static_cast<std::ptrdiff_t>(stillInstances_));
    }
    return same;
}

void MeshPass::Prepare(const glm::mat4& viewProjection) {
    // Reset here and not in DrawPrepared, so that the calls of several parts add up over the
    // frame.
    drawCalls_ = 0;
    CullAndSort(viewProjection);
    instanceCount_ = static_cast<std::uint32_t>(items_.size());
    // The groups are empty as well by now, so DrawPrepared draws nothing.
    if (items_.empty())
        return;

    gl_.StreamUpload(instanceBuffer_, instances_.data(), instances_.size() * sizeof(Instance),
                     instanceCapacity_);
}

// Each part is a half-open run of groups_. With 10 groups, 4 of them still and 7 opaque, Still is
// 0 to 3, MovingOpaque 4 to 6, SeeThrough 7 to 9 and Moving 4 to 9.
void MeshPass::DrawPrepared(const glm::mat4& viewProjection, const SceneLight& light, Part part) {
    std::size_t firstGroup = 0, endGroup = groups_.size();
    switch (part) {
        case Part::All:
            break;
        case Part::Still:
            endGroup = stillGroups_;
            break;
        case Part::Moving:
            firstGroup = stillGroups_;
            break;
        case Part::MovingOpaque:
            firstGroup = stillGroups_;
            endGroup = opaqueGroups_;
            break;
        case Part::SeeThrough:
            firstGroup = opaqueGroups_;
            break;
    }
    if (firstGroup >= endGroup)
        return;
    // Program and uniform locations are both chosen by gl_.Counting(), as locations of one program
    // mean nothing in the other.
    gl_.UseProgram(gl_.Counting() ? shader_.CountingProgram() : shader_.Program());
    const Uniforms& uniforms = Current();
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Normalizing a zero vector would give NaN, so light without a direction comes from straight
    // above.
    const Vec3 towards = glm::length(light.towardsLight) > 0.0f ? glm::normalize(light.towardsLight)
                                                                : Vec3(0.0f, 1.0f, 0.0f);
    glUniform3f(uniforms.lightDirection, towards.x, towards.y, towards.z);
    glUniform3f(uniforms.lightColor, light.color.r, light.color.g, light.color.b);
    glUniform3f(uniforms.ambient, light.ambient.r, light.ambient.g, light.ambient.b);

    bool seeThrough = false;
    for (std::size_t g = firstGroup; g < endGroup; ++g) {
        const Group& group = groups_[g];
        const std::uint64_t key = items_[group.first].key;
        // See-through groups are last, so one switch is enough for the rest of the loop. Depth is
        // still tested but not written, so they do not hide one another.
        if ((key & kSeeThroughBit) != 0 && !seeThrough) {
            seeThrough = true;
            gl_.SetBlend(true);
            glDepthMask(GL_FALSE);
        }
        DrawRange(group.instance, group.count, key);
    }
    // Restored on every drawing path, since a closed depth mask would also stop a later clear of
    // the depth buffer.
    glDepthMask(GL_TRUE);
    gl_.SetBlend(false);
}

// Culls the queue in place, sorts it by key, cuts it into groups of one key, puts the groups in
// drawing order and lays out the instances to match.
void MeshPass::CullAndSort(const glm::mat4& viewProjection) {
    // The clip w of a perspective projection is the distance along the view.
    const glm::vec4 w(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3],
                      viewProjection[3][3]);
    // Turns a world length into units of clip w, so that a radius can be added to a depth. An
    // orthographic projection gives 0 here, and depth then orders nothing.
    const float wScale = glm::length(Vec3(w));
    glm::vec4 planes[6];
    ViewPlanes(viewProjection, planes);
    // Objects wholly outside the view are left out before their vertices cost anything.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        const GpuMesh& gpu = meshes_[MeshOf(item.key)];
        if (!cullOnAdd_ && Outside(gpu, item.model, planes))
            continue;
        const glm::vec4 centre = item.model * glm::vec4(gpu.boundsCentre, 1.0f);
        const float scale =
            std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                      glm::length(Vec3(item.model[2]))});
        const float radius = gpu.boundsRadius * scale;
        item.depth = glm::dot(w, centre);
        item.farDepth = item.depth + radius * wScale;
        // Kept items move down over the dropped ones, which needs no second vector.
        if (kept != i)
            items_[kept] = item;
        ++kept;
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
    // Objects at one distance (a row of tiles across the view) are put in the order of their
    // bytes, so that the still objects come out in one order whatever moves round them.
    std::sort(items_.begin(), items_.end(), [](const Item& l, const Item& r) {
        // The key decides first: opaque before see-through, then by mesh, then by slot. Distance
        // orders only the instances within one draw.
        if (l.key != r.key)
            return l.key < r.key;
        if (l.depth != r.depth)
            return l.depth < r.depth;
        const int model = std::memcmp(&l.model, &r.model, sizeof(l.model));
        return model != 0 ? model < 0 : std::memcmp(&l.tints, &r.tints, sizeof(l.tints)) < 0;
    });
    groups_.clear();
    std::size_t first = 0;
    // Runs one step past the end to close the last group. Keys A, A, B give the groups (first 0,
    // count 2) and (first 2, count 1).
    for (std::size_t i = 1; i <= items_.size(); ++i) {
        if (i < items_.size() && items_[i].key == items_[first].key)
            continue;
        float rank = items_[first].farDepth;
        // Items are sorted by their centres, and a large one can end further away than a smaller
        // one behind it, so the first is not always the nearest to end.
        for (std::size_t j = first; j < i; ++j)
            rank = std::min(rank, items_[j].farDepth);
        // The instance offset is unknown until the groups are in their final order, so it starts
        // at 0.
        groups_.push_back({first, i - first, 0, rank});
        first = i;
    }
    // See-through groups stay last and in the order of their keys.
    const auto opaqueEnd = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
        return (items_[g.first].key & kSeeThroughBit) != 0;
    });
    // Still groups first; ties keep the order of the keys; a stable sort would borrow memory
    // every frame.
    // Flat meshes (tiles, a ground) go after the others of their part: a flat piece lying
    // under what stands on it hides none of it, while what stands on it hides part of it.
    std::sort(groups_.begin(), opaqueEnd, [&](const Group& l, const Group& r) {
        const bool lStill = IsStill(l), rStill = IsStill(r);
        if (lStill != rStill)
            return lStill;
        const bool lFlat = IsFlat(l), rFlat = IsFlat(r);
        if (lFlat != rFlat)
            return rFlat;
        // No two groups share a first item, so this last test settles every tie the same way each
        // frame.
        return l.rank != r.rank ? l.rank < r.rank : l.first < r.first;
    });
    stillGroups_ = 0;
    stillInstances_ = 0;
    while (stillGroups_ < groups_.size() && IsStill(groups_[stillGroups_]))
        stillInstances_ += groups_[stillGroups_++].count;
    // The sort only moved groups inside the opaque run, so its end is still where it was found.
    opaqueGroups_ = static_cast<std::size_t>(opaqueEnd - groups_.begin());
    instances_.clear();
    // Instances follow the order of the groups, not of the items, so each group is one unbroken
    // run and the still ones come first.
    for (Group& group : groups_) {
        group.instance = instances_.size();
        for (std::size_t j = group.first; j < group.first + group.count; ++j) {
            Instance& instance = instances_.emplace_back();
            instance.model = items_[j].model;
            std::copy(std::begin(items_[j].tints), std::end(items_[j].tints),
                      std::begin(instance.tints));
        }
    }
}

void MeshPass::DrawRange(std::size_t first, std::size_t count, std::uint64_t key) {
    const std::size_t mesh = MeshOf(key);
    const std::size_t slot = static_cast<std::size_t>(key & 0xFFFFF);
    const GpuMesh& gpu = meshes_[mesh];
    SlotRange range;
    if (slot == kWholeMeshSlot && !gpu.slots.empty()) {
        // One run from the start of the first slot to the end of the last, which relies on slots
        // stored in index order. Slots at 0 with 30 indices and at 30 with 12 give 30 + 12 - 0 =
        // 42.
        range.firstIndex = gpu.slots.front().firstIndex;
        range.indexCount =
            gpu.slots.back().firstIndex + gpu.slots.back().indexCount - range.firstIndex;
    } else if (slot < gpu.slots.size()) {
        range = gpu.slots[slot];
    }
    if (range.indexCount == 0)
        return;
    gl_.BindVertexArray(gpu.vao);
    // The attribute pointers take the buffer bound at this moment, so it must be bound before they
    // are set.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = sizeof(Instance);
    // OpenGL ES 3.0 has no draw with a base instance, so the pointers themselves start at the
    // group's first instance.
    const std::size_t base = first * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kInstanceModelLocation + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
    }
    for (GLuint tint = 0; tint < kSlotTints; ++tint) {
        glVertexAttribPointer(
            kInstanceTintLocation + tint, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + offsetof(Instance, tints) + tint * sizeof(Color)));
    }
    glUniform1i(Current().normalSource, static_cast<int>(gpu.normals));
    if (gpu.cull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    // The index offset is in bytes: a first index of 30 begins at byte 120.
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.firstIndex) *
                                      sizeof(std::uint32_t)),
        static_cast<GLsizei>(count));
    // 42 indices drawn for 10 instances count as 140 triangles.
    gl_.CountDraw(static_cast<std::uint64_t>(range.indexCount / 3) * count);
    ++drawCalls_;
}

// Only data meshes are evicted; registered ones stay until the pass is destroyed.
void MeshPass::EndFrame() {
    items_.clear();
    cullOnAdd_ = false;
    ++frame_;
    for (auto it = byData_.begin(); it != byData_.end();) {
        GpuMesh& gpu = meshes_[static_cast<std::size_t>(it->second)];
        // A mesh last asked for in frame 10 goes when frame_ reaches 131, the first difference
        // above 120.
        if (frame_ - gpu.lastUsedFrame > kEvictAfterFrames) {
            // Forgotten together with the mesh, as another MeshData may later live at the same
            // address.
            dataNormals_.erase(it->first);
            Release(gpu);
            // The id may now go to a different mesh, so callers should ask ForData each frame and
            // not store what it returned.
            freeMeshes_.push_back(it->second);
            it = byData_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rr
