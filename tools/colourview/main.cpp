// Turns a screenshot into the views of the three kinds of colour blindness, through the same
// simulation as the palette check: PREFIX-protanopia.png, PREFIX-deuteranopia.png,
// PREFIX-tritanopia.png, and PREFIX-views.png with all four side by side (normal and
// protanopia above, deuteranopia and tritanopia below).
//
// Usage: colourview SCREENSHOT.png PREFIX

#include <cstdio>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "ColourVision.h"

namespace {

using rr::Color;
using rr::ColourVision::Vision;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Each of the 256 levels of a channel is one of few colours' parts, so the simulation is worked
// out once per distinct colour of the picture rather than once per pixel.
Picture Simulated(const Picture& in, Vision vision) {
    Picture out = in;
    std::vector<int> done(1 << 24, -1);
    for (std::size_t i = 0; i + 2 < in.rgb.size(); i += 3) {
        const int key = (in.rgb[i] << 16) | (in.rgb[i + 1] << 8) | in.rgb[i + 2];
        if (done[static_cast<std::size_t>(key)] < 0) {
            const Color c = rr::ColourVision::Simulate(
                Color(in.rgb[i] / 255.0f, in.rgb[i + 1] / 255.0f, in.rgb[i + 2] / 255.0f), vision);
            const auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
            done[static_cast<std::size_t>(key)] = (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
        const int v = done[static_cast<std::size_t>(key)];
        out.rgb[i] = static_cast<unsigned char>(v >> 16);
        out.rgb[i + 1] = static_cast<unsigned char>((v >> 8) & 255);
        out.rgb[i + 2] = static_cast<unsigned char>(v & 255);
    }
    return out;
}

bool Write(const std::string& path, const Picture& p) {
    if (stbi_write_png(path.c_str(), p.width, p.height, 3, p.rgb.data(), p.width * 3) == 0) {
        std::fprintf(stderr, "colourview: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: colourview SCREENSHOT.png PREFIX\n");
        return 2;
    }
    Picture in;
    int channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &in.width, &in.height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "colourview: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 2;
    }
    in.rgb.assign(pixels, pixels + static_cast<std::size_t>(in.width) * in.height * 3);
    stbi_image_free(pixels);

    const std::string prefix = argv[2];
    Picture views;
    views.width = in.width * 2;
    views.height = in.height * 2;
    views.rgb.assign(static_cast<std::size_t>(views.width) * views.height * 3, 0);
    int at = 0;
    for (const Vision vision : rr::ColourVision::kAll) {
        const Picture p = Simulated(in, vision);
        if (vision != Vision::Normal &&
            !Write(prefix + "-" + rr::ColourVision::Name(vision) + ".png", p))
            return 1;
        const int left = (at % 2) * in.width, top = (at / 2) * in.height;
        for (int y = 0; y < in.height; ++y) {
            const auto row = p.rgb.begin() + static_cast<std::ptrdiff_t>(y) * in.width * 3;
            std::copy(row, row + in.width * 3,
                      views.rgb.begin() +
                          (static_cast<std::ptrdiff_t>(top + y) * views.width + left) * 3);
        }
        ++at;
    }
    return Write(prefix + "-views.png", views) ? 0 : 1;
}
