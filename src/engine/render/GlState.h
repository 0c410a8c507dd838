#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rr {

// The parts of a frame whose work is counted apart: the scene (what moves, the world's quads,
// the clear), the still objects' picture (drawing it, or copying it in) and the head-up display.
enum class FramePart : std::uint8_t { Scene = 0, Still = 1, Hud = 2 };
inline constexpr std::size_t kFramePartCount = 3;

// What one part of a frame asked of the GPU.
struct FrameWork {
    std::uint32_t draws = 0;
    std::uint64_t triangles = 0;
    // Binds that changed what was bound; binds of what was bound already are never issued.
    std::uint32_t programBinds = 0;
    std::uint32_t textureBinds = 0;
    std::uint32_t vertexArrayBinds = 0;
    std::uint64_t bytesUploaded = 0;
    // Framebuffer copies (the still picture's into the frame).
    std::uint32_t copies = 0;
    // Fragments shaded and those of them blended, in screens (fragments over the frame's
    // pixels); only filled by a counting frame, else below zero.
    double fragmentScreens = -1.0;
    double blendedScreens = -1.0;

    FrameWork& operator+=(const FrameWork& other);
};

// The GL binds the renderer's passes share: a bind of what is bound already is skipped, and
// every draw, bind and upload is counted for the part of the frame being drawn. Only the
// renderer's own calls go through it, so it forgets what is bound when a frame starts (another
// renderer or a screenshot may have bound something since). Needs a current GL context.
class GlState {
  public:
    // Forgets what is bound and the counts of the last frame.
    void BeginFrame();
    void SetPart(FramePart part) { part_ = part; }
    FramePart Part() const { return part_; }

    void UseProgram(unsigned program);
    // Texture unit 0's 2D texture.
    void BindTexture(unsigned texture);
    void BindVertexArray(unsigned vertexArray);
    // Deleting a bound object unbinds it, and GL may hand its name out again.
    void VertexArrayDeleted(unsigned vertexArray) {
        if (vertexArray == vertexArray_)
            vertexArray_ = kUnknown;
    }
    void TextureDeleted(unsigned texture) {
        if (texture == texture_)
            texture_ = kUnknown;
    }
    // Blends what is drawn over what is there by its alpha, or writes it as it is. In a
    // counting frame every fragment adds one to red and a blended one one to green instead.
    void SetBlend(bool on);
    // A counting frame draws with the passes' counting programs into a counting framebuffer;
    // it lasts until turned off.
    void SetCounting(bool on);
    bool Counting() const { return counting_; }

    void CountDraw(std::uint64_t triangles);
    void CountUpload(std::uint64_t bytes) { work_[Index()].bytesUploaded += bytes; }
    // Refills the array buffer given, bound on return, with the bytes given, and counts them.
    // The old storage is orphaned, so the driver can keep drawing from it meanwhile; the
    // buffer grows to twice what it must hold when it is too small, so that it seldom grows.
    void StreamUpload(unsigned buffer, const void* data, std::size_t bytes, std::size_t& capacity);
    void CountCopy() { ++work_[Index()].copies; }

    const FrameWork& Work(FramePart part) const { return work_[static_cast<std::size_t>(part)]; }
    FrameWork& MutableWork(FramePart part) { return work_[static_cast<std::size_t>(part)]; }
    FrameWork Total() const;

  private:
    std::size_t Index() const { return static_cast<std::size_t>(part_); }

    // Nothing known is bound: the first bind of a frame is always issued.
    static constexpr unsigned kUnknown = ~0u;
    unsigned program_ = kUnknown;
    unsigned texture_ = kUnknown;
    unsigned vertexArray_ = kUnknown;
    int blend_ = -1;
    bool counting_ = false;
    FramePart part_ = FramePart::Scene;
    std::array<FrameWork, kFramePartCount> work_{};
};

}  // namespace rr
