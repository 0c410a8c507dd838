/*
 * Draws the display's quads, keeping groups that stay the same in an offscreen picture so that
 * they are copied instead of drawn again. Draw has Split sort the quads into groups with separate
 * rectangles, then picks a way for each: one the picture holds is copied, one equal to the last
 * split frame's is drawn into the picture and copied, and the others are drawn straight. now_
 * holds this frame's groups, before_ the previous ones and held_ those in the picture; kinds_ runs
 * parallel to now_.list. Init must succeed before Draw, and InitCounting before a counting frame.
 */
#include "engine/render/HudLayer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/ShaderSources.h"

namespace rr {

// Copies group g of from to the end of this set. There is one texture per quad and four vertices,
// so the number of textures before the insertion is the new group's first quad.
void HudLayer::Groups::Append(const Groups& from, const Group& g) {
    list.push_back({g.rect, static_cast<std::uint32_t>(textures.size()), g.quadCount});
    const std::size_t v = static_cast<std::size_t>(g.firstQuad) * 4;
    vertices.insert(vertices.end(), from.vertices.begin() + static_cast<std::ptrdiff_t>(v),
                    from.vertices.begin() + static_cast<std::ptrdiff_t>(v + g.quadCount * 4u));
    textures.insert(textures.end(), from.textures.begin() + g.firstQuad,
                    from.textures.begin() + g.firstQuad + g.quadCount);
}

// True if some group here has the same rectangle, vertices and textures as g of other. The
// vertices are compared byte by byte, so any change of position, colour or the like makes the
// group a new one; the cheap tests come first.
bool HudLayer::Groups::Holds(const Groups& other, const Group& g) const {
    for (const Group& h : list) {
        if (!(h.rect == g.rect) || h.quadCount != g.quadCount)
            continue;
        if (std::memcmp(&vertices[static_cast<std::size_t>(h.firstQuad) * 4],
                        &other.vertices[static_cast<std::size_t>(g.firstQuad) * 4],
                        static_cast<std::size_t>(g.quadCount) * 4 * sizeof(QuadVertex)) == 0 &&
            std::equal(textures.begin() + h.firstQuad, textures.begin() + h.firstQuad + h.quadCount,
                       other.textures.begin() + g.firstQuad))
            return true;
    }
    return false;
}

// Needs the GL context still current and gl_ still alive, since it tells gl_ which names are gone.
HudLayer::~HudLayer() {
    Release();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
    gl_.VertexArrayDeleted(vao_);
}

std::string HudLayer::Init() {
    std::string error = copyShader_.Build("display picture copy", ShaderSources::kHudCopyVertex,
                                          ShaderSources::kHudCopyFragment);
    if (!error.empty())
        return error;
    copyMatrix_[0] = copyShader_.Uniform("uMatrix");
    // glUniform1i sets the uniform of the program in use, so the program is bound first. Unit 0 is
    // the one that GlState's BindTexture binds to.
    gl_.UseProgram(copyShader_.Program());
    glUniform1i(copyShader_.Uniform("uPicture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    gl_.BindVertexArray(vao_);
    // The attribute pointer records the buffer bound at this moment in the vertex array, so both
    // are bound before it is set. Copy later refills the same buffer, which keeps the pointer
    // valid.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    return {};
}

std::string HudLayer::InitCounting() {
    if (copyShader_.CountingProgram() != 0)
        return {};
    std::string error = copyShader_.BuildCounting();
    // Index 1 is the counting twin's matrix and index 0 the normal program's, as Copy selects
    // them.
    if (error.empty())
        copyMatrix_[1] = copyShader_.CountingUniform("uMatrix");
    return error;
}

void HudLayer::Use(bool use) {
    use_ = use;
    if (!use)
        Release();
}

// Deletes the picture and forgets its groups together: held_ must never name a group whose pixels
// no longer exist. May be called when there is no picture.
void HudLayer::Release() {
    if (framebuffer_ != 0)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0) {
        glDeleteTextures(1, &colour_);
        gl_.TextureDeleted(colour_);
    }
    framebuffer_ = colour_ = 0;
    held_.Clear();
}

// Makes sure a picture fit for this target and size exists, and returns false when the display
// must be drawn straight. A new target or size discards the picture, so all groups start afresh.
// Once off_ is set it refuses at once, so a failed attempt is not repeated each frame.
bool HudLayer::Ready(int width, int height) {
    if (off_ || !use_ || width <= 0 || height <= 0)
        return false;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (framebuffer_ != 0 && target == target_ && width == width_ && height == height_)
        return true;
    Release();
    // The picture is copied texel for pixel; a multisampled frame would smooth the direct
    // drawing's edges where the picture's are not, so it is left to the direct drawing.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    if (samples != 0) {
        off_ = true;
        return false;
    }
    // An error left by an earlier call must not be taken for the buffers' own.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &colour_);
    gl_.BindTexture(colour_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Rebound before the result is looked at, so that the caller's target is bound on failure too.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    if (!complete || glGetError() != GL_NO_ERROR) {
        Release();
        off_ = true;
        return false;
    }
    target_ = target;
    width_ = width;
    height_ = height;
    return true;
}

// Fills now_ with the quads sorted into groups whose rectangles do not overlap. Quads that overlap
// land in one group and keep their order there, so blending gives the same result; separate groups
// can be drawn in any order.
void HudLayer::Split(const QuadList& quads, int width, int height) {
    const std::uint32_t n = quads.QuadCount();
    boxes_.resize(n);
    parent_.resize(n);
    groupOf_.resize(n);
    now_.Clear();
    now_.textures.resize(n);
    for (const QuadRun& run : quads.runs)
        std::fill_n(now_.textures.begin() + run.firstQuad, run.quadCount, run.texture);
    // A quad's pixels are those whose centres lie in it: within its corners rounded outwards.
    for (std::uint32_t q = 0; q < n; ++q) {
        const QuadVertex* v = &quads.vertices[static_cast<std::size_t>(q) * 4];
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
        for (int c = 1; c < 4; ++c) {
            x0 = std::min(x0, v[c].position.x);
            y0 = std::min(y0, v[c].position.y);
            x1 = std::max(x1, v[c].position.x);
            y1 = std::max(y1, v[c].position.y);
        }
        // Clamped while still a float, so that a far-off coordinate fits an int. Corners from 10.2
        // to 20.5 give 10 to 21, and a quad wholly off the screen gives an empty box.
        const auto clampTo = [](float value, int size) {
            return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size)));
        };
        boxes_[q] = {clampTo(std::floor(x0), width), clampTo(std::floor(y0), height),
                     clampTo(std::ceil(x1), width), clampTo(std::ceil(y1), height)};
        parent_[q] = q;
    }
    // Each group's root is its first quad.
    const auto root = [&](std::uint32_t q) {
        // Halves the path to the root on the way, which keeps later searches short.
        while (parent_[q] != q)
            q = parent_[q] = parent_[parent_[q]];
        return q;
    };
    const auto join = [&](std::uint32_t a, std::uint32_t b) {
        a = root(a);
        b = root(b);
        if (a == b)
            return false;
        parent_[std::max(a, b)] = std::min(a, b);
        return true;
    };
    for (std::uint32_t q = 0; q < n; ++q)
        for (std::uint32_t p = 0; p < q; ++p)
            if (boxes_[p].Overlaps(boxes_[q]))
                join(p, q);
    // Groups whose rectangles overlap are joined until no two do, so that copying one group's
    // rectangle never copies another's pixels.
    std::vector<Rect>& rects = scratchRects_;
    rects.resize(n);
    // Two groups may overlap by their rectangles though no quads do, as when one lies in the
    // hollow of an L-shaped other. A join enlarges a rectangle, which may then reach a third, so
    // the rectangles are computed again after any pass that joined. Each such pass removes a
    // group, so the loop ends, and the last pass leaves rects right for every root.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::uint32_t q = 0; q < n; ++q)
            if (parent_[q] == q)
                rects[q] = boxes_[q];
        for (std::uint32_t q = 0; q < n; ++q) {
            const std::uint32_t r = root(q);
            Rect& g = rects[r];
            g = {std::min(g.x0, boxes_[q].x0), std::min(g.y0, boxes_[q].y0),
                 std::max(g.x1, boxes_[q].x1), std::max(g.y1, boxes_[q].y1)};
        }
        for (std::uint32_t b = 0; b < n; ++b) {
            if (parent_[b] != b)
                continue;
            for (std::uint32_t a = 0; a < b; ++a)
                if (parent_[a] == a && parent_[b] == b && rects[a].Overlaps(rects[b]))
                    joined = join(a, b) || joined;
        }
    }
    // The quads group by group, each group's in the order given.
    for (std::uint32_t q = 0; q < n; ++q) {
        const std::uint32_t r = root(q);
        // The root has the lowest index in its group, so its entry exists before any other member
        // asks for it.
        if (r == q) {
            groupOf_[q] = static_cast<std::uint32_t>(now_.list.size());
            now_.list.push_back({rects[q], 0, 0});
        } else {
            groupOf_[q] = groupOf_[r];
        }
        ++now_.list[groupOf_[q]].quadCount;
    }
    std::uint32_t first = 0;
    // Turns the counts into starting places: groups of 2, 3 and 1 quads start at 0, 2 and 5. The
    // counts go back to zero because the next loop uses them as write positions and so restores
    // them.
    for (Group& g : now_.list) {
        g.firstQuad = first;
        first += g.quadCount;
        g.quadCount = 0;
    }
    now_.vertices.resize(quads.vertices.size());
    // Copied because the loop below writes the sorted textures over the unsorted ones.
    scratchTextures_.assign(now_.textures.begin(), now_.textures.end());
    for (std::uint32_t q = 0; q < n; ++q) {
        Group& g = now_.list[groupOf_[q]];
        const std::uint32_t at = g.firstQuad + g.quadCount++;
        std::copy_n(&quads.vertices[static_cast<std::size_t>(q) * 4], 4,
                    &now_.vertices[static_cast<std::size_t>(at) * 4]);
        now_.textures[at] = scratchTextures_[q];
    }
}

void HudLayer::AppendQuads(const Group& g, QuadList& list) const {
    for (std::uint32_t q = g.firstQuad; q < g.firstQuad + g.quadCount; ++q) {
        const QuadVertex* v = &now_.vertices[static_cast<std::size_t>(q) * 4];
        // The fill travels as a float in the vertex; adding a half before the cut rounds it to the
        // nearest whole number.
        auto fill = static_cast<QuadFill>(static_cast<int>(v[0].params.w + 0.5f));
        // An opaque quad is blended instead, which for its full alpha gives the same pixels:
        // drawn in its place in the order, it needs no depth, and the depth cleared under
        // each group costs more than the few pixels a group blends.
        if (fill == QuadFill::Opaque)
            fill = QuadFill::Flat;
        const std::uint32_t texture = now_.textures[q];
        // Neighbouring quads with the same texture and fill share a run. A new run takes its start
        // from the count before this quad's vertices are added.
        if (list.runs.empty() || list.runs.back().texture != texture ||
            list.runs.back().fill != fill)
            list.runs.push_back({list.QuadCount(), 0, texture, fill});
        ++list.runs.back().quadCount;
        list.vertices.insert(list.vertices.end(), v, v + 4);
    }
}

void HudLayer::DrawBatched(const QuadList& list, unsigned atlasTexture, bool intoPicture) {
    batcher_.Batch(list, batched_);
    // Opaque quads, given only when the whole display is drawn straight, are drawn first with
    // depths by their order, and the rest is tested against them, so the scene's depth is
    // cleared away first.
    const bool opaqueFirst = !batched_.runs.empty() && batched_.runs[0].fill == QuadFill::Opaque;
    if (opaqueFirst) {
        // A clear obeys the depth mask, so writing must be on for it to have effect.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    quads_.Draw(batched_, screen_, atlasTexture, 0, SIZE_MAX, intoPicture);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void HudLayer::Copy() {
    copyVertices_.clear();
    for (std::size_t g = 0; g < now_.list.size(); ++g) {
        const Rect& r = now_.list[g].rect;
        // Groups drawn straight are not in the picture, and an empty rectangle lies wholly off the
        // screen.
        if (kinds_[g] == Kind::Direct || r.x0 >= r.x1 || r.y0 >= r.y1)
            continue;
        const float x0 = static_cast<float>(r.x0), y0 = static_cast<float>(r.y0);
        const float x1 = static_cast<float>(r.x1), y1 = static_cast<float>(r.y1);
        copyVertices_.insert(copyVertices_.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
    if (copyVertices_.empty())
        return;
    gl_.BindVertexArray(vao_);
    gl_.StreamUpload(vertexBuffer_, copyVertices_.data(), copyVertices_.size() * sizeof(float),
                     vertexCapacity_);
    const bool counting = gl_.Counting();
    gl_.UseProgram(counting ? copyShader_.CountingProgram() : copyShader_.Program());
    glUniformMatrix4fv(copyMatrix_[counting ? 1 : 0], 1, GL_FALSE, glm::value_ptr(screen_));
    gl_.BindTexture(colour_);
    gl_.SetBlend(true);
    // The picture's colours are premultiplied by their coverage.
    if (!counting)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Two floats make a vertex and six vertices a rectangle: three rectangles are 36 floats, 18
    // vertices and 6 triangles.
    const auto count = static_cast<GLsizei>(copyVertices_.size() / 2);
    glDrawArrays(GL_TRIANGLES, 0, count);
    gl_.CountDraw(static_cast<std::uint64_t>(count / 3));
    // These blend functions are set behind GlState's back. It still believes normal blending is on
    // and would skip the next SetBlend(true), so the function is put back here. A counting frame
    // keeps its own adding blend throughout.
    if (!counting)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void HudLayer::Draw(const QuadList& quads, int width, int height, unsigned atlasTexture,
                    std::uint64_t atlasRevision) {
    stats_ = {};
    if (quads.vertices.empty())
        return;
    screen_ =
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    const bool counting = gl_.Counting();
    // A counting frame draws into the counter's buffers: the picture is used as it stands.
    const bool ready =
        counting ? framebuffer_ != 0 && width == width_ && height == height_ : Ready(width, height);
    if (!ready) {
        DrawBatched(quads, atlasTexture, false);
        return;
    }
    // New atlas pixels can change how a group looks while its vertices and texture names, all that
    // Holds compares, stay equal. The picture's groups are therefore forgotten.
    if (atlasRevision != atlasRevision_) {
        held_.Clear();
        atlasRevision_ = atlasRevision;
    }
    Split(quads, width, height);
    kinds_.assign(now_.list.size(), Kind::Direct);
    direct_.Clear();
    fresh_.Clear();
    bool anyFresh = false;
    for (std::size_t i = 0; i < now_.list.size(); ++i) {
        const Group& g = now_.list[i];
        if (held_.Holds(now_, g)) {
            kinds_[i] = Kind::Held;
            // A group moves from direct to fresh to held: drawn straight in its first frame, into
            // the picture in the second if unchanged, and only copied from the third on.
            ++stats_.copied;
        } else if (!counting && before_.Holds(now_, g)) {
            // The same as in the last frame: likely to stay, so drawn once into the picture.
            AppendQuads(g, fresh_);
            kinds_[i] = Kind::Fresh;
            anyFresh = true;
            ++stats_.drawnIn;
        } else {
            AppendQuads(g, direct_);
            ++stats_.direct;
        }
    }
    // The picture is completed before Copy, which takes both the held groups and those just drawn
    // in. The straight groups can go in between because no two rectangles overlap.
    if (anyFresh)
        DrawIntoPicture(atlasTexture);
    if (!direct_.vertices.empty())
        DrawBatched(direct_, atlasTexture, false);
    Copy();
    // Done last, since Copy still reads now_. The swap also keeps both sets' storage for reuse.
    std::swap(before_, now_);
}

void HudLayer::DrawIntoPicture(unsigned atlasTexture) {
    // What the picture held where a new group lies is gone; the rest stays.
    scratch_.Clear();
    // A held group that this frame uses again is never dropped here, as its rectangle is in now_
    // too and so overlaps no fresh one. Held groups not seen this frame stay until something is
    // drawn over them.
    for (const Group& h : held_.list) {
        bool covered = false;
        for (std::size_t i = 0; i < now_.list.size() && !covered; ++i)
            covered = kinds_[i] == Kind::Fresh && now_.list[i].rect.Overlaps(h.rect);
        if (!covered)
            scratch_.Append(held_, h);
    }
    // Saved because the picture needs clearing to transparent, while the clear colour is state
    // shared with the other passes.
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < now_.list.size(); ++i) {
        const Group& g = now_.list[i];
        if (kinds_[i] != Kind::Fresh)
            continue;
        // Rectangles count y downwards and the scissor upwards from the bottom: in a picture 1080
        // high, y from 10 to 30 becomes a scissor starting at 1050, 20 high.
        glScissor(g.rect.x0, height_ - g.rect.y1, g.rect.x1 - g.rect.x0, g.rect.y1 - g.rect.y0);
        glClear(GL_COLOR_BUFFER_BIT);
        scratch_.Append(now_, g);
    }
    glDisable(GL_SCISSOR_TEST);
    DrawBatched(fresh_, atlasTexture, true);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target_));
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    // scratch_ now lists the groups kept and those added, which is what the picture contains from
    // here on.
    std::swap(held_, scratch_);
}

}  // namespace rr
