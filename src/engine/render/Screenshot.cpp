/*
 * Reads the framebuffer into a top-down, opaque RGBA image and writes such an image as a PNG. Read
 * returns an empty image for a size that is not positive, and WritePng turns that into an error
 * message.
 */
#include "engine/render/Screenshot.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace rr::Screenshot {

ScreenPixels Read(int width, int height) {
    ScreenPixels pixels;
    if (width <= 0 || height <= 0)
        return pixels;
    pixels.width = width;
    pixels.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(height));
    // The buffer has no room for padding between rows: at an alignment of 8, a row of 3 pixels
    // would take 16 bytes instead of 12 and overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    pixels.rgba.resize(raw.size());
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels.rgba[static_cast<std::size_t>(y) * row],
                    &raw[static_cast<std::size_t>(height - 1 - y) * row], row);
    }
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
        pixels.rgba[i] = 255;
    return pixels;
}

std::string WritePng(const std::string& path, const ScreenPixels& pixels) {
    // The encoder trusts the given size, so a shorter buffer would be read past its end.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4)
        return fmt::format("{}: no pixels to write", path);
    if (stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                       pixels.width * 4) == 0)
        return fmt::format("{}: cannot write the PNG file", path);
    return {};
}

}  // namespace rr::Screenshot
