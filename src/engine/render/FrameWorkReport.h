#pragma once

#include <string>

#include "engine/render/GlState.h"

namespace rr::FrameWorkReport {

// One line of what each part of a frame asked of the GPU and the whole frame's sum, e.g.
// "scene 9 draws, 4210 triangles, 2 programs, 1 textures, 10 vertex arrays, 21504 bytes,
// 0.52 screens (0.01 blended); still ...; hud ...; whole ...". The screens of fragments are
// there only for a counting frame.
std::string Line(const FrameWork (&work)[kFramePartCount]);

}  // namespace rr::FrameWorkReport
