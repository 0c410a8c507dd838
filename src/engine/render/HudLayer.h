#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/GlShader.h"
#include "engine/render/GlState.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/QuadPass.h"
#include "engine/render/QuadVertex.h"

namespace rr {

// What the head-up display's picture did in the last frame, in groups of quads: a group is a
// set of quads whose rectangles overlap, apart from every other group's rectangle.
struct HudPictureStats {
    // Groups drawn into the picture, copied from it, and drawn straight onto the frame.
    std::uint32_t drawnIn = 0;
    std::uint32_t copied = 0;
    std::uint32_t direct = 0;
};

// Draws the head-up display, keeping a picture of its panels between frames: the display's
// quads fall into groups that share no pixel, and a group that is the same as in the frame
// before is drawn once into the picture (with its colours premultiplied by their coverage) and
// from then on copied from it, one rectangle a group, for as long as it stays the same. A group
// that changes every frame (a counter, a moving marker) is drawn straight onto the frame, as
// the whole display is when the picture is off.
//
// Copying a rectangle of the picture costs a texel read and a blend a pixel, where drawing it
// costs the rounded shapes' and the glyphs' shaders over every quad that covers it. The picture
// is made at the framebuffer's own size in device pixels and copied texel for pixel, so what
// it shows is as crisp as the direct drawing; it is made again when that size changes. A
// multisampled framebuffer, or one the picture's buffers cannot be made for, turns it off for
// good. Needs a current GL ES 3.0 context for its whole life.
class HudLayer {
  public:
    // The binds and counts go through gl, and the quads are drawn by quads; both must outlive
    // the layer.
    HudLayer(GlState& gl, QuadPass& quads) : gl_(gl), quads_(quads) {}
    ~HudLayer();
    HudLayer(const HudLayer&) = delete;
    HudLayer& operator=(const HudLayer&) = delete;

    // Empty on success, else the shader's error.
    std::string Init();
    // Builds the copy shader's counting twin; empty on success.
    std::string InitCounting();

    // On by default; off, the display is drawn straight onto every frame.
    void Use(bool use);
    bool Off() const { return off_; }

    // Draws quads (in screen pixels, origin top left) over the framebuffer bound for drawing,
    // of width x height pixels, with blending on. Texture 0 of the quads is atlasTexture,
    // whose contents are those of atlasRevision: another revision drops the picture. A
    // counting frame copies what the picture holds but draws nothing into it. An empty list
    // draws nothing and keeps the picture for the next frame that has a display.
    void Draw(const QuadList& quads, int width, int height, unsigned atlasTexture,
              std::uint64_t atlasRevision);

    const HudPictureStats& LastStats() const { return stats_; }

  private:
    struct Rect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Overlaps(const Rect& o) const {
            return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
        bool operator==(const Rect&) const = default;
    };
    // A group's rectangle and its quads, four vertices and one texture each, stored in a
    // Groups' arrays from firstQuad on.
    struct Group {
        Rect rect;
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;
    };
    struct Groups {
        std::vector<Group> list;
        std::vector<QuadVertex> vertices;
        std::vector<std::uint32_t> textures;
        void Clear() {
            list.clear();
            vertices.clear();
            textures.clear();
        }
        // Appends group g of from, with its quads.
        void Append(const Groups& from, const Group& g);
        // Whether some group of this is the same as group g of other: the same rectangle and
        // the same quads.
        bool Holds(const Groups& other, const Group& g) const;
    };

    // Splits the quads into groups, in the order of their first quads.
    void Split(const QuadList& quads, int width, int height);
    // Whether the picture's buffers are there for the bound framebuffer of this size.
    bool Ready(int width, int height);
    void Release();
    // Appends the quads of group g of this frame to list, the opaque ones as blended.
    void AppendQuads(const Group& g, QuadList& list) const;
    // Batches list and draws it; its opaque quads first, tested against a depth cleared.
    void DrawBatched(const QuadList& list, unsigned atlasTexture, bool intoPicture);
    // Draws this frame's new groups into the picture, in place of what it held there.
    void DrawIntoPicture(unsigned atlasTexture);
    // Copies the rectangles of this frame's groups that the picture holds.
    void Copy();

    GlState& gl_;
    QuadPass& quads_;
    GlShader copyShader_;
    int copyMatrix_[2] = {-1, -1};
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    std::size_t vertexCapacity_ = 0;

    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    int target_ = -1;
    // The picture's size.
    int width_ = 0;
    int height_ = 0;
    std::uint64_t atlasRevision_ = 0;
    bool use_ = true;
    bool off_ = false;

    glm::mat4 screen_{1.0f};
    // This frame's groups, the last frame's, and those the picture holds.
    Groups now_;
    Groups before_;
    Groups held_;
    Groups scratch_;
    // Per quad of this frame: its rectangle, its group's root while splitting.
    std::vector<Rect> boxes_;
    std::vector<Rect> scratchRects_;
    std::vector<std::uint32_t> parent_;
    std::vector<std::uint32_t> groupOf_;
    std::vector<std::uint32_t> scratchTextures_;
    // Per group of this frame: drawn straight, copied from the picture, or drawn into it first.
    enum class Kind : std::uint8_t { Direct, Held, Fresh };
    std::vector<Kind> kinds_;
    QuadList direct_;
    QuadList fresh_;
    QuadList batched_;
    QuadBatcher batcher_;
    std::vector<float> copyVertices_;
    HudPictureStats stats_;
};

}  // namespace rr
