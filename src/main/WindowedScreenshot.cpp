/*
 * Runs the given draw callback once more and reads the pixels straight after it, because the
 * picture must still be in the buffer when Screenshot::Read takes it; WritePng reports failure as
 * a non-empty text.
 */
#include "main/WindowedScreenshot.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/render/Screenshot.h"

namespace rr {

void WriteWindowedScreenshot(const std::string& path, Int2 size, const std::function<void()>& draw,
                             ILog& log) {
    draw();
    const ScreenPixels pixels = Screenshot::Read(size.x, size.y);
    const std::string error = Screenshot::WritePng(path, pixels);
    if (!error.empty())
        std::fprintf(stderr, "railring: %s\n", error.c_str());
    else
        log.Info(fmt::format("wrote the last frame to {}", path));
}

}  // namespace rr
