/*
 * Formats the work counted for a frame as one line of text, part by part and then summed, with
 * Append adding each entry to the same string.
 */
#include "engine/render/FrameWorkReport.h"

#include <fmt/format.h>

namespace rr::FrameWorkReport {
namespace {

void Append(std::string& out, const char* name, const FrameWork& work) {
    if (!out.empty())
        out += "; ";
    out += fmt::format(
        "{} {} draws, {} triangles, {} programs, {} textures, {} vertex arrays, "
        "{} bytes, {} copies",
        name, work.draws, work.triangles, work.programBinds, work.textureBinds,
        work.vertexArrayBinds, work.bytesUploaded, work.copies);
    // Below zero means that no fragments were counted, so the clause is left out.
    if (work.fragmentScreens >= 0.0)
        out += fmt::format(", {:.3f} screens ({:.3f} blended)", work.fragmentScreens,
                           work.blendedScreens);
}

}  // namespace

std::string Line(const FrameWork (&work)[kFramePartCount]) {
    std::string out;
    Append(out, "scene", work[static_cast<std::size_t>(FramePart::Scene)]);
    Append(out, "still", work[static_cast<std::size_t>(FramePart::Still)]);
    Append(out, "hud", work[static_cast<std::size_t>(FramePart::Hud)]);
    // Starts with its screens below zero and stays so unless a part was counted, so the sum omits
    // the clause too.
    FrameWork whole;
    for (const FrameWork& part : work)
        whole += part;
    Append(out, "whole", whole);
    return out;
}

}  // namespace rr::FrameWorkReport
