#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rr {

// Pixels read back from the framebuffer, top row first, RGBA.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

namespace Screenshot {

// Reads the current framebuffer (call it after drawing and before presenting). GL's rows run
// bottom up; they are flipped so that the first row is the top of the screen. Alpha is set
// opaque, as a screen shows no transparency.
ScreenPixels Read(int width, int height);
// Writes the pixels as a PNG file; empty on success, else a message naming the file.
std::string WritePng(const std::string& path, const ScreenPixels& pixels);

}  // namespace Screenshot
}  // namespace rr
