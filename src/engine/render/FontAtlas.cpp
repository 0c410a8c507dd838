/*
 * Bakes TrueType fonts into one shared single-channel picture of signed distance fields, and
 * measures and aligns text from the metrics kept beside it. Adding a font rasterises a fixed list
 * of characters, packs their pictures shelf by shelf into the pixels and stores the glyphs in list
 * order, which the lookup relies on to find them by position. Metrics are held in pixels at the
 * bake size, so the measuring methods scale them by size / kBakeSize. Save and Load carry the
 * pixels, the packing position and the metrics through a byte buffer, so a finished atlas can be
 * restored without rasterising again.
 */
#include "engine/render/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace rr {
namespace {

// These bounds give 95 characters, space to tilde. GlyphFor turns a code point in this range
// straight into an index, so the range and the baking order must change together.
constexpr std::uint32_t kFirstAscii = 32;
constexpr std::uint32_t kLastAscii = 126;
// Symbols the head-up display and world texts may use besides ASCII, in code point order.
constexpr std::uint32_t kSymbols[] = {0x00B0, 0x00D7, 0x2022, 0x2026, 0x2190, 0x2191, 0x2192,
                                      0x2193, 0x2196, 0x2197, 0x2198, 0x2199, 0x2605};
// No glyph is baked for this code point, so malformed UTF-8 ends up as the '?' that GlyphFor falls
// back to.
constexpr std::uint32_t kReplacement = 0xFFFD;
// The distance field's value on a glyph's outline, and its change per pixel of distance.
constexpr unsigned char kOnEdge = 128;
// With this slope the field falls from 128 on the outline to 0 exactly kPadding pixels outside it,
// so the padding baked around a glyph holds the whole outer ramp.
constexpr float kDistanceScale = 128.0f / static_cast<float>(FontAtlas::kPadding);

}  // namespace

// Zero is the field's value far outside an outline, so the unused parts and the gaps between
// glyphs read as empty.
FontAtlas::FontAtlas() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, 0) {}

// On failure the index is -1 and the message starts with the path; otherwise the index is the one
// the measuring methods take.
FontAtlas::LoadResult FontAtlas::AddFont(const std::string& ttfPath) {
    std::ifstream in(ttfPath, std::ios::binary);
    if (!in)
        return {-1, fmt::format("{}: cannot open the font file", ttfPath)};
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return AddFontFromMemory(std::move(bytes), ttfPath);
}

FontAtlas::LoadResult FontAtlas::AddFontFromMemory(std::vector<std::uint8_t> ttf,
                                                   const std::string& name) {
    stbtt_fontinfo info;
    // An empty buffer is turned away before stb_truetype reads its header. Index 0 picks the first
    // font when the data is a collection.
    const int offset = ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset))
        return {-1, fmt::format("{}: not a TrueType font", name)};

    // This scale makes ascent minus descent equal kBakeSize pixels. Descent is normally negative,
    // as it lies below the baseline.
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    Font font;
    font.ascent = static_cast<float>(ascent) * scale;
    font.descent = static_cast<float>(descent) * scale;
    font.lineGap = static_cast<float>(lineGap) * scale;

    // ASCII first, then the symbols: the order GlyphFor and the glyph count in Load depend on.
    std::vector<std::uint32_t> codepoints;
    for (std::uint32_t c = kFirstAscii; c <= kLastAscii; ++c)
        codepoints.push_back(c);
    codepoints.insert(codepoints.end(), std::begin(kSymbols), std::end(kSymbols));

    for (const std::uint32_t c : codepoints) {
        Glyph glyph;
        glyph.codepoint = c;
        int advance = 0, bearing = 0;
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * scale;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // Index 0 is the font's missing-glyph shape, so a symbol the font lacks gets no picture
        // and keeps just that shape's advance. The result is also null for a glyph without an
        // outline, such as a usual space.
        unsigned char* sdf = index == 0 && c != kFirstAscii
                                 ? nullptr
                                 : stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge,
                                                     kDistanceScale, &w, &h, &xoff, &yoff);
        if (sdf != nullptr) {
            int x = 0, y = 0;
            if (!Place(w, h, x, y)) {
                stbtt_FreeSDF(sdf, nullptr);
                return {-1, fmt::format("{}: the glyph atlas is full", name)};
            }
            for (int row = 0; row < h; ++row) {
                // The field's rows are w bytes apart and the atlas's rows kWidth bytes, so the
                // picture is copied row by row.
                std::memcpy(&pixels_[static_cast<std::size_t>(y + row) * kWidth + x],
                            sdf + static_cast<std::size_t>(row) * w, static_cast<std::size_t>(w));
            }
            stbtt_FreeSDF(sdf, nullptr);
            glyph.width = w;
            glyph.height = h;
            // The offsets run from the pen position on the baseline to the picture's top left
            // corner, padding included, with y pointing down; a glyph standing above the baseline
            // has a negative offsetY.
            glyph.offsetX = static_cast<float>(xoff);
            glyph.offsetY = static_cast<float>(yoff);
            glyph.uv0 = {static_cast<float>(x) / kWidth, static_cast<float>(y) / kHeight};
            glyph.uv1 = {static_cast<float>(x + w) / kWidth, static_cast<float>(y + h) / kHeight};
        }
        // Added even without a picture, since leaving one out would shift the position of each
        // later glyph.
        font.glyphs.push_back(glyph);
    }
    fonts_.push_back(std::move(font));
    // Moves on once the font is in place, as it does in Load, so a changed number means new
    // contents.
    ++revision_;
    return {FontCount() - 1, {}};
}

namespace {

// The first bytes of a saved atlas, with the version of its layout.
constexpr char kSavedMagic[8] = {'R', 'R', 'A', 'T', 'L', 'A', 'S', '1'};

// Plain numbers in the machine's own byte order: an atlas is read back by the build that made
// it, and both the desktop and the browser are little-endian.
template <class T>
void Put(std::vector<std::uint8_t>& out, T value) {
    // Copying the bytes puts no alignment demand on the buffer. T must be trivially copyable, and
    // its size is part of the saved layout.
    const std::size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));
}

// Walks a byte buffer that must outlive it, as it keeps a reference. A read that does not fit
// returns false and changes neither the position nor the output.
class Reader {
  public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    template <class T>
    bool Get(T& value) {
        // The position never passes the end, so the subtraction cannot wrap: with 10 bytes and the
        // position at 8, a 4-byte read sees 2 left and fails.
        if (bytes_.size() - at_ < sizeof(T))
            return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool Get(std::uint8_t* out, std::size_t size) {
        if (bytes_.size() - at_ < size)
            return false;
        std::memcpy(out, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

}  // namespace

// Load reads these fields in the same order and with the same widths, so a change here needs the
// same change there and a new magic.
std::vector<std::uint8_t> FontAtlas::Save() const {
    std::vector<std::uint8_t> out(std::begin(kSavedMagic), std::end(kSavedMagic));
    Put<std::int32_t>(out, kWidth);
    Put<std::int32_t>(out, kHeight);
    const std::size_t pixelsAt = out.size();
    out.resize(pixelsAt + pixels_.size());
    std::memcpy(out.data() + pixelsAt, pixels_.data(), pixels_.size());
    // The packing position is saved too, so that a font added after Load lands beside the restored
    // glyphs and not on top of them.
    Put<std::int32_t>(out, shelfX_);
    Put<std::int32_t>(out, shelfY_);
    Put<std::int32_t>(out, shelfHeight_);
    Put<std::int32_t>(out, FontCount());
    for (const Font& font : fonts_) {
        Put(out, font.ascent);
        Put(out, font.descent);
        Put(out, font.lineGap);
        Put<std::int32_t>(out, static_cast<std::int32_t>(font.glyphs.size()));
        for (const Glyph& g : font.glyphs) {
            Put(out, g.codepoint);
            Put(out, g.advance);
            Put(out, g.offsetX);
            Put(out, g.offsetY);
            Put<std::int32_t>(out, g.width);
            Put<std::int32_t>(out, g.height);
            Put(out, g.uv0.x);
            Put(out, g.uv0.y);
            Put(out, g.uv1.x);
            Put(out, g.uv1.y);
        }
    }
    return out;
}

bool FontAtlas::Load(const std::vector<std::uint8_t>& bytes, const std::string& name,
                     std::string& error) {
    // Everything is read into locals first, so a refused buffer leaves the atlas as it was.
    Reader in(bytes);
    char magic[sizeof(kSavedMagic)] = {};
    std::int32_t width = 0, height = 0, shelfX = 0, shelfY = 0, shelfHeight = 0, count = 0;
    std::vector<std::uint8_t> pixels(pixels_.size());
    // The && chain stops at the first failure, so the sizes are compared before the pixels are
    // read and the font count is bounded before the loop uses it.
    bool ok = in.Get(reinterpret_cast<std::uint8_t*>(magic), sizeof(magic)) &&
              std::memcmp(magic, kSavedMagic, sizeof(magic)) == 0 && in.Get(width) &&
              in.Get(height) && width == kWidth && height == kHeight &&
              in.Get(pixels.data(), pixels.size()) && in.Get(shelfX) && in.Get(shelfY) &&
              in.Get(shelfHeight) && in.Get(count) && count >= 0 && count <= 64;
    std::vector<Font> fonts;
    // 95 ASCII characters and 13 symbols make 108. A font with another count is refused because
    // GlyphFor indexes by position; a negative count becomes huge in the cast and fails as well.
    constexpr std::size_t kGlyphs = kLastAscii - kFirstAscii + 1 + std::size(kSymbols);
    for (std::int32_t f = 0; ok && f < count; ++f) {
        Font font;
        std::int32_t glyphs = 0;
        ok = in.Get(font.ascent) && in.Get(font.descent) && in.Get(font.lineGap) &&
             in.Get(glyphs) && static_cast<std::size_t>(glyphs) == kGlyphs;
        for (std::int32_t i = 0; ok && i < glyphs; ++i) {
            Glyph g;
            ok = in.Get(g.codepoint) && in.Get(g.advance) && in.Get(g.offsetX) &&
                 in.Get(g.offsetY) && in.Get(g.width) && in.Get(g.height) && in.Get(g.uv0.x) &&
                 in.Get(g.uv0.y) && in.Get(g.uv1.x) && in.Get(g.uv1.y);
            font.glyphs.push_back(g);
        }
        fonts.push_back(std::move(font));
    }
    // Bytes left over after the last font also mean a different layout.
    if (!ok || !in.AtEnd()) {
        error = fmt::format("{}: not a glyph atlas of this build", name);
        return false;
    }
    pixels_ = std::move(pixels);
    fonts_ = std::move(fonts);
    shelfX_ = shelfX;
    shelfY_ = shelfY;
    shelfHeight_ = shelfHeight;
    ++revision_;
    return true;
}

// Packs left to right on a shelf and opens a new one below when the width runs out. One free pixel
// is kept to the right and below: a 10 pixel wide glyph at x 0 puts the next at x 11. Space left
// on an earlier shelf is not used again.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
    if (w > kWidth)
        return false;
    if (shelfX_ + w > kWidth) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kHeight)
        return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    // The tallest glyph sets where the next shelf starts: after heights 12 and 20 it begins 21
    // rows further down.
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

// The font index must be valid here; Measure checks it before it gets this far.
const FontAtlas::Glyph& FontAtlas::GlyphFor(int font, std::uint32_t codepoint) const {
    const std::vector<Glyph>& glyphs = fonts_[static_cast<std::size_t>(font)].glyphs;
    if (codepoint >= kFirstAscii && codepoint <= kLastAscii)
        return glyphs[codepoint - kFirstAscii];
    const auto symbols = glyphs.begin() + (kLastAscii - kFirstAscii + 1);
    // The binary search needs kSymbols in ascending order. For 0x20AC it stops at 0x2190, which
    // does not match, so '?' is returned.
    const auto found =
        std::lower_bound(symbols, glyphs.end(), codepoint,
                         [](const Glyph& g, std::uint32_t c) { return g.codepoint < c; });
    if (found != glyphs.end() && found->codepoint == codepoint)
        return *found;
    return glyphs['?' - kFirstAscii];
}

float FontAtlas::LineHeight(int font, float size) const {
    if (font < 0 || font >= FontCount())
        return 0.0f;
    const Font& f = fonts_[static_cast<std::size_t>(font)];
    // Subtracting the descent adds the depth below the baseline. A font with no line gap gives
    // size itself; a gap of a tenth of kBakeSize gives 33 at size 30.
    return (f.ascent - f.descent + f.lineGap) * size / kBakeSize;
}

float FontAtlas::Ascent(int font, float size) const {
    if (font < 0 || font >= FontCount())
        return 0.0f;
    return fonts_[static_cast<std::size_t>(font)].ascent * size / kBakeSize;
}

float FontAtlas::LineWidth(int font, std::string_view line, float size) const {
    float width = 0.0f;
    std::size_t i = 0;
    // DecodeUtf8 moves i on by at least one byte even for malformed text, so the loop ends.
    while (i < line.size())
        width += GlyphFor(font, DecodeUtf8(line, i)).advance;
    return width * size / kBakeSize;
}

float FontAtlas::Measure(int font, std::string_view text, float size) const {
    if (font < 0 || font >= FontCount())
        return 0.0f;
    float widest = 0.0f;
    std::size_t start = 0;
    // With <= the empty line after a final newline is visited too, in step with LineCount; an
    // empty text is one line of width 0.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        widest = std::max(widest, LineWidth(font, text.substr(start, end - start), size));
        start = end + 1;
    }
    return widest;
}

int FontAtlas::LineCount(std::string_view text) const {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The y offset from the anchor to the top of the text block, with y pointing down.
float FontAtlas::BlockTop(int font, std::string_view text, float size, VAlign v) const {
    switch (v) {
        case VAlign::Top:
            return 0.0f;
        case VAlign::Middle: {
            // The block's ink from the first ascender to the last descender, centred.
            const Font& f = fonts_[static_cast<std::size_t>(font)];
            const float scale = size / kBakeSize;
            // At size 20 without a line gap, two lines are 20 + 20 = 40 high, so the block starts
            // at -20.
            const float height = (f.ascent - f.descent) * scale +
                                 static_cast<float>(LineCount(text) - 1) * LineHeight(font, size);
            return -0.5f * height;
        }
        case VAlign::Baseline:
            return -Ascent(font, size);
    }
    return 0.0f;
}

float FontAtlas::AlignFactor(HAlign h) {
    switch (h) {
        case HAlign::Left:
            return 0.0f;
        case HAlign::Center:
            return 0.5f;
        case HAlign::Right:
            return 1.0f;
    }
    return 0.0f;
}

// Reads one code point and leaves i on the byte after it; i must be below text.size() on entry.
// The lead byte gives the number of continuation bytes, and each of those adds six bits: E2 86 92
// goes from 0x2 to 0x86 to 0x2192.
std::uint32_t FontAtlas::DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    std::uint32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // A sequence cut off by the end of the text uses up the rest and counts as one replacement.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        i = text.size();
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Stops on the byte that broke the sequence, so it is decoded afresh: C3 41 gives a
            // replacement and then 'A'.
            i += static_cast<std::size_t>(k);
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace rr
