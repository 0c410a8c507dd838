// Bakes the glyph atlas at build time, so that neither the page nor the window spends its start
// baking distance fields (and the page carries no font files): font 0 is the regular face,
// font 1 the bold.
//
// Usage: FontBake REGULAR.ttf BOLD.ttf OUT

#include <cstdio>
#include <fstream>

#include "engine/render/FontAtlas.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s REGULAR.ttf BOLD.ttf OUT\n", argv[0]);
        return 2;
    }
    rr::FontAtlas atlas;
    for (int i = 1; i <= 2; ++i) {
        const auto loaded = atlas.AddFont(argv[i]);
        if (!loaded.Ok()) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            return 1;
        }
    }
    const std::vector<std::uint8_t> bytes = atlas.Save();
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
        return 1;
    }
    return 0;
}
