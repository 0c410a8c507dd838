#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextAlign.h"
#include "platform/Vec.h"

namespace rr {

// One glyph placed by a text layout: a rectangle in pixels (x right, y down) and its place in
// the atlas.
struct GlyphQuad {
    Vec2 p0;
    Vec2 p1;
    Vec2 uv0;
    Vec2 uv1;
};

// Glyphs of TrueType fonts baked as signed distance fields into one single-channel atlas, so
// that one texture serves every font at every size, on screen and in the world. A pixel of
// the atlas above one half is inside a glyph. Works without a GL context; the renderer
// uploads Pixels() when Revision() changes.
class FontAtlas {
  public:
    struct LoadResult {
        int font = -1;
        std::string error;
        bool Ok() const { return font >= 0; }
    };

    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 1024;
    // The pixel height the glyphs are baked at; text of any size is scaled from it.
    static constexpr float kBakeSize = 40.0f;
    // Pixels of distance field round every glyph, at the bake size.
    static constexpr int kPadding = 6;

    FontAtlas();

    // Reads a .ttf file and bakes printable ASCII and a few symbols. The error names the file.
    LoadResult AddFont(const std::string& ttfPath);
    // The same from the file's bytes; name is used in the error only.
    LoadResult AddFontFromMemory(std::vector<std::uint8_t> ttf, const std::string& name);

    // The whole atlas, pixels and glyph metrics, as bytes that Load reads back: a build can bake
    // it once, so that a page carries neither the font files nor the time to bake them.
    std::vector<std::uint8_t> Save() const;
    // Replaces the atlas by one that Save wrote. Leaves it as it was and says why when the bytes
    // are not such an atlas (name is used in the error only).
    bool Load(const std::vector<std::uint8_t>& bytes, const std::string& name, std::string& error);

    int FontCount() const { return static_cast<int>(fonts_.size()); }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::uint64_t Revision() const { return revision_; }

    // Size is the font's pixel height, ascender to descender.
    float LineHeight(int font, float size) const;
    float Ascent(int font, float size) const;
    // The widest line's advance width. Lines are separated by '\n'.
    float Measure(int font, std::string_view text, float size) const;
    int LineCount(std::string_view text) const;

    // Calls emit(const GlyphQuad&) for each visible glyph of text laid out at size with the
    // anchor at (0, 0). Unknown characters show as '?'; an unknown font shows nothing.
    template <class F>
    void Layout(int font, std::string_view text, float size, HAlign h, VAlign v, F&& emit) const {
        if (font < 0 || font >= FontCount())
            return;
        const float scale = size / kBakeSize;
        const float lineHeight = LineHeight(font, size);
        float y = BlockTop(font, text, size, v) + Ascent(font, size);
        std::size_t lineStart = 0;
        while (lineStart <= text.size()) {
            std::size_t lineEnd = text.find('\n', lineStart);
            if (lineEnd == std::string_view::npos)
                lineEnd = text.size();
            const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
            float x = -LineWidth(font, line, size) * AlignFactor(h);
            std::size_t i = 0;
            while (i < line.size()) {
                const Glyph& g = GlyphFor(font, DecodeUtf8(line, i));
                if (g.width > 0) {
                    GlyphQuad q;
                    q.p0 = {x + g.offsetX * scale, y + g.offsetY * scale};
                    q.p1 = q.p0 +
                           Vec2(static_cast<float>(g.width), static_cast<float>(g.height)) * scale;
                    q.uv0 = g.uv0;
                    q.uv1 = g.uv1;
                    emit(q);
                }
                x += g.advance * scale;
            }
            y += lineHeight;
            lineStart = lineEnd + 1;
        }
    }

    // The next code point of text at i, advancing i; malformed bytes read as U+FFFD.
    static std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i);

  private:
    struct Glyph {
        std::uint32_t codepoint = 0;
        float advance = 0.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        int width = 0;
        int height = 0;
        Vec2 uv0{0.0f};
        Vec2 uv1{0.0f};
    };
    struct Font {
        // Ascent, descent and line gap at the bake size.
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineGap = 0.0f;
        // Printable ASCII by code point - 32, then the symbols in code point order.
        std::vector<Glyph> glyphs;
    };

    const Glyph& GlyphFor(int font, std::uint32_t codepoint) const;
    float LineWidth(int font, std::string_view line, float size) const;
    float BlockTop(int font, std::string_view text, float size, VAlign v) const;
    static float AlignFactor(HAlign h);
    // Finds room for a w x h bitmap; false when the atlas is full.
    bool Place(int w, int h, int& x, int& y);

    std::vector<std::uint8_t> pixels_;
    std::vector<Font> fonts_;
    std::uint64_t revision_ = 0;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace rr
