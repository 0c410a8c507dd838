#include "main/WindowedDisplay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "main/GameLooks.h"

namespace rr {
namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

struct LoadedFonts {
    HudPainter::Fonts fonts;
    std::string error;
};

// Bakes the fonts' glyphs, which takes a good part of a start.
LoadedFonts BakeFonts(FontAtlas& atlas) {
    LoadedFonts loaded;
    const auto regular = atlas.AddFont(std::string(kFontFolder) + "DejaVuSans.ttf");
    if (!regular.Ok()) {
        loaded.error = regular.error + " (make deps installs fonts-dejavu-core)";
        return loaded;
    }
    loaded.fonts.regular = regular.font;
    const auto bold = atlas.AddFont(std::string(kFontFolder) + "DejaVuSans-Bold.ttf");
    loaded.fonts.bold = bold.Ok() ? bold.font : regular.font;
    return loaded;
}

// The atlas the build baked when there is one that this build reads, else the fonts baked now.
LoadedFonts LoadFonts(FontAtlas& atlas, ILog& log) {
#ifdef RAILRING_GLYPH_ATLAS
    std::string error = fmt::format("{} cannot be read", RAILRING_GLYPH_ATLAS);
    // The megabyte is read in one go; a byte at a time through a stream iterator took 2 ms.
    if (std::ifstream in(RAILRING_GLYPH_ATLAS, std::ios::binary | std::ios::ate); in.is_open()) {
        std::vector<std::uint8_t> baked(static_cast<std::size_t>(
            std::max<std::streamoff>(static_cast<std::streamoff>(in.tellg()), 0)));
        in.seekg(0);
        if (in.read(reinterpret_cast<char*>(baked.data()),
                    static_cast<std::streamsize>(baked.size())) &&
            atlas.Load(baked, RAILRING_GLYPH_ATLAS, error) && atlas.FontCount() > 0) {
            // The build bakes the regular face first and the bold one second.
            LoadedFonts loaded;
            loaded.fonts.regular = 0;
            loaded.fonts.bold = atlas.FontCount() > 1 ? 1 : 0;
            return loaded;
        }
    }
    log.Info(fmt::format("{}; baking the glyphs from the fonts instead", error));
#else
    (void)log;
#endif
    return BakeFonts(atlas);
}

}  // namespace

WindowedDisplay::OpenResult WindowedDisplay::Open(const Options& options, ILog& log) {
    OpenResult result;
    WindowSettings windowSettings;
    windowSettings.width = options.windowWidth;
    windowSettings.height = options.windowHeight;
    DesktopWindow::OpenResult opened = DesktopWindow::Open(windowSettings);
    if (!opened.window) {
        result.error = opened.error;
        return result;
    }
    result.opened = true;
    auto display = std::make_unique<WindowedDisplay>();
    display->window = std::move(opened.window);
    Renderer& renderer = display->renderer;
    if (std::string error = renderer.Init(); !error.empty()) {
        std::fprintf(stderr, "railring: the renderer cannot start: %s\n", error.c_str());
        result.exitCode = 2;
        return result;
    }
    const LoadedFonts fonts = LoadFonts(renderer.Fonts(), log);
    if (!fonts.error.empty()) {
        std::fprintf(stderr, "railring: %s\n", fonts.error.c_str());
        result.exitCode = 2;
        return result;
    }
    display->fonts = fonts.fonts;
    renderer.SetWorldTextFont(fonts.fonts.bold);
    renderer.RegisterProceduralMeshes();
    RegisterGameLooks(renderer);
    result.display = std::move(display);
    return result;
}

void WindowedDisplay::Draw(HudPainter& hud, SceneGraph& scene, Int2 size) {
    hud.Paint();
    renderer.Render(scene, size.x, size.y);
}

}  // namespace rr
