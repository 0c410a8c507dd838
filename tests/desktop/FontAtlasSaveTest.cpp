/*
 * Checks that a font atlas survives a round trip through bytes: one atlas bakes fonts with
 * AddFont, Save turns it into bytes, and Load restores them in a second atlas, which must then
 * match in pixels, layout and measured sizes. A build-dependent test compares the atlas baked by
 * the build with one baked on the spot. The last test feeds Load damaged bytes and expects a
 * refusal that changes nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/FontAtlas.h"

namespace rr {
namespace {

const char* const kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Gathers the quads in the order Layout hands them to the callback. Centred alignment brings the
// text's extent into the positions, so a wrong width shifts the quads too.
std::vector<GlyphQuad> Laid(const FontAtlas& atlas, int font, const char* text) {
    std::vector<GlyphQuad> quads;
    atlas.Layout(font, text, 31.0f, HAlign::Center, VAlign::Middle,
                 [&](const GlyphQuad& q) { quads.push_back(q); });
    return quads;
}

// Compares exactly and in order, with no tolerance for rounding. The size check comes first so
// that b[i] stays in range.
bool Same(const std::vector<GlyphQuad>& a, const std::vector<GlyphQuad>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].p0 != b[i].p0 || a[i].p1 != b[i].p1 || a[i].uv0 != b[i].uv0 ||
            a[i].uv1 != b[i].uv1)
            return false;
    }
    return true;
}

// A page loads the atlas its build baked: it must lay out and look exactly as the baked one.
TEST(FontAtlasSaveTest, ALoadedAtlasDrawsAsTheBakedOne) {
    FontAtlas baked;
    ASSERT_TRUE(baked.AddFont(kRegular).Ok());
    ASSERT_TRUE(baked.AddFont(kBold).Ok());
    std::string error;
    FontAtlas loaded;
    ASSERT_TRUE(loaded.Load(baked.Save(), "baked", error)) << error;
    EXPECT_EQ(loaded.FontCount(), 2);
    EXPECT_EQ(loaded.Pixels(), baked.Pixels());
    EXPECT_NE(loaded.Revision(), FontAtlas().Revision()) << "the renderer uploads it again";
    for (int font = 0; font < 2; ++font) {
        // Plain ASCII, a line break and multi-byte UTF-8 sequences.
        for (const char* text : {"ADD 1,234", "HOLD TO DRIVE\n0/72", "\xE2\x86\x91 \xC3\x97 ~"}) {
            EXPECT_TRUE(Same(Laid(loaded, font, text), Laid(baked, font, text))) << text;
            EXPECT_EQ(loaded.Measure(font, text, 20.0f), baked.Measure(font, text, 20.0f));
        }
    }
    // A font added after loading goes beside the loaded glyphs, not over them.
    ASSERT_TRUE(loaded.AddFont(kRegular).Ok());
    // Equal pixels after the same addition mean that Load also restored where the next glyphs go,
    // not just the image.
    ASSERT_TRUE(baked.AddFont(kRegular).Ok());
    EXPECT_EQ(loaded.Pixels(), baked.Pixels());
}

#ifdef RAILRING_GLYPH_ATLAS
// The window loads the atlas the build baked instead of baking its own, so that atlas must be
// the one the fonts and this code give now.
TEST(FontAtlasSaveTest, TheAtlasTheBuildBakedIsTheOneTheFontsGive) {
    std::ifstream in(RAILRING_GLYPH_ATLAS, std::ios::binary);
    ASSERT_TRUE(in.is_open()) << RAILRING_GLYPH_ATLAS;
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    FontAtlas loaded;
    std::string error;
    ASSERT_TRUE(loaded.Load(bytes, RAILRING_GLYPH_ATLAS, error)) << error;
    FontAtlas baked;
    ASSERT_TRUE(baked.AddFont(kRegular).Ok());
    ASSERT_TRUE(baked.AddFont(kBold).Ok());
    // Both sides go through Save, so this compares the content as loaded, not the raw file.
    EXPECT_EQ(loaded.Save(), baked.Save());
}
#endif

TEST(FontAtlasSaveTest, BytesThatAreNoAtlasLeaveItAsItWas) {
    FontAtlas baked;
    ASSERT_TRUE(baked.AddFont(kRegular).Ok());
    const std::vector<std::uint8_t> good = baked.Save();
    std::vector<std::uint8_t> wrongMagic = good;
    wrongMagic[0] = 'X';
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    // Empty, a changed first byte, cut to 100 bytes, one byte short and one too long: a good start
    // is not enough, the length must fit exactly.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        wrongMagic,
        std::vector<std::uint8_t>(good.begin(), good.begin() + 100),
        std::vector<std::uint8_t>(good.begin(), good.end() - 1),
        longer,
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        FontAtlas atlas;
        // The bytes hold the regular font and this atlas the bold one. Both count one font, so
        // only the pixels would reveal a half-done load.
        ASSERT_TRUE(atlas.AddFont(kBold).Ok());
        const std::vector<std::uint8_t> before = atlas.Pixels();
        std::string error;
        EXPECT_FALSE(atlas.Load(cases[i], "glyphs.atlas", error));
        EXPECT_NE(error.find("glyphs.atlas"), std::string::npos) << error;
        EXPECT_EQ(atlas.FontCount(), 1);
        EXPECT_EQ(atlas.Pixels(), before);
    }
}

}  // namespace
}  // namespace rr
