#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/MeshPass.h"
#include "engine/render/OffscreenBuffers.h"
#include "platform/Color.h"

namespace rr {

// A picture of a frame's still objects with their depth, kept between frames: a frame whose
// still objects, camera and light are those of the picture copies it into its framebuffer
// and draws only what moves over it, instead of drawing everything again.
//
// The picture takes the formats of the framebuffer it is copied into, so that the copy is a
// plain one. A framebuffer that cannot take it (multisampled, without depth, of a format the
// copy does not know, or refused by the driver) turns the layer off for good, and frames are
// drawn whole as before. Needs a current GL ES 3.0 context for its whole life.
class StillLayer {
  public:
    StillLayer() = default;
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // Whether the layer can serve the framebuffer now bound for drawing, of width x height
    // pixels; (re)makes the picture's buffers when that framebuffer or its size changed.
    bool Ready(int width, int height);
    // Whether the picture was drawn for this view: the camera, the light and the colour the
    // frame is cleared to. A different view is remembered and the picture is dropped.
    bool SameView(const glm::mat4& viewProjection, const SceneLight& light, const Color& clear);
    // Whether the picture holds the still objects of the remembered view.
    bool Drawn() const { return drawn_; }
    // Whether the picture is drawn and for this view; remembers nothing.
    bool Shows(const glm::mat4& viewProjection, const SceneLight& light, const Color& clear) const;
    void Drop() { drawn_ = false; }

    // Binds the picture's buffers for drawing and clears them to the view's clear colour.
    void BeginDrawing();
    // Binds the framebuffer the layer serves again; the picture is then drawn.
    void EndDrawing();
    // Copies the picture, colour and depth, into the framebuffer the layer serves, for the
    // moving objects to be drawn over. False if the driver refuses; the layer is then off.
    bool CopyToTarget();

    bool Off() const { return off_; }

  private:
    void Release();
    bool ViewIs(const glm::mat4& viewProjection, const SceneLight& light, const Color& clear) const;

    OffscreenBuffers picture_;
    int target_ = -1;
    int width_ = 0;
    int height_ = 0;
    unsigned copyMask_ = 0;
    bool off_ = false;
    bool drawn_ = false;
    bool copyChecked_ = false;
    bool viewKnown_ = false;
    glm::mat4 viewProjection_{1.0f};
    SceneLight light_;
    Color clear_;
};

}  // namespace rr
