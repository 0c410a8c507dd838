/*
 * Checks the path from text bytes to drawable quads: UTF-8 decoding, font loading, measuring and
 * layout, and the overlay that collects the quads. The decoding and broken font tests need no
 * installed font. The others share a fixture that loads one font into a fresh atlas for each test
 * and skips them where that font is absent. Expected positions are mostly bounds with some slack,
 * so they do not depend on exact glyph shapes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/FontAtlas.h"
#include "engine/render/Overlay2D.h"
#include "support/TestFont.h"

namespace rr {
namespace {

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<std::uint32_t> codepoints;
    };
    const Case cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xC3\x97", {0xD7}},
        {"\xE2\x80\xA6!", {0x2026, '!'}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        // A lead byte cut off at the end, a stray continuation byte, a bad continuation.
        {"a\xE2\x80", {'a', 0xFFFD}},
        {"\x80z", {0xFFFD, 'z'}},
        {"\xC3z", {0xFFFD, 'z'}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> decoded;
        // DecodeUtf8 takes the index by reference and moves it on, so the loop ends only if
        // malformed input advances it too. The cases also fix how far: the two bytes of a cut-off
        // sequence give one replacement, while a bad continuation such as the z after C3 is kept
        // and decoded by itself.
        std::size_t i = 0;
        while (i < c.text.size())
            decoded.push_back(FontAtlas::DecodeUtf8(c.text, i));
        EXPECT_EQ(decoded, c.codepoints) << c.text;
    }
}

TEST(FontAtlasTest, AMissingOrBrokenFontNamesTheFile) {
    FontAtlas atlas;
    const FontAtlas::LoadResult missing = atlas.AddFont("/nonexistent/font.ttf");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("/nonexistent/font.ttf"), std::string::npos);
    const FontAtlas::LoadResult broken = atlas.AddFontFromMemory({1, 2, 3, 4}, "junk.ttf");
    EXPECT_FALSE(broken.Ok());
    EXPECT_NE(broken.error.find("junk.ttf"), std::string::npos);
    // Neither failed load may leave an entry behind in the atlas.
    EXPECT_EQ(atlas.FontCount(), 0);
}

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies can
        // rely on font_ being valid.
        if (!std::filesystem::exists(kTestFont))
            GTEST_SKIP() << kTestFont << " is not installed";
        const FontAtlas::LoadResult loaded = atlas_.AddFont(kTestFont);
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        font_ = loaded.font;
    }

    // The ink box of a laid out text: min x, min y, max x, max y.
    glm::vec4 Bounds(std::string_view text, float size, HAlign h, VAlign v) const {
        // The box starts inside out, so the first glyph replaces all four sides. Text that yields
        // no quads leaves it that way.
        glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
        atlas_.Layout(font_, text, size, h, v, [&](const GlyphQuad& g) {
            box = {std::min(box.x, g.p0.x), std::min(box.y, g.p0.y), std::max(box.z, g.p1.x),
                   std::max(box.w, g.p1.y)};
        });
        return box;
    }

    FontAtlas atlas_;
    int font_ = -1;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheTextAroundTheAnchor) {
    const float width = atlas_.Measure(font_, "15/40", 30.0f);
    ASSERT_GT(width, 30.0f);
    const glm::vec4 left = Bounds("15/40", 30.0f, HAlign::Left, VAlign::Top);
    const glm::vec4 centre = Bounds("15/40", 30.0f, HAlign::Center, VAlign::Middle);
    // Digits have no descenders, so on the baseline they end at the anchor.
    const glm::vec4 right = Bounds("1540", 30.0f, HAlign::Right, VAlign::Baseline);
    // Quads reach past the ink by the baked padding, which is scaled here from kBakeSize to size
    // 30; one more unit is slack.
    const float pad = FontAtlas::kPadding * 30.0f / FontAtlas::kBakeSize + 1.0f;
    EXPECT_NEAR(left.x, 0.0f, pad);
    EXPECT_GT(left.y, -pad);
    // A box centred on the anchor has opposite edges that cancel out. Each edge may be off by pad,
    // hence twice the tolerance.
    EXPECT_NEAR(centre.x + centre.z, 0.0f, 2.0f * pad);
    EXPECT_NEAR(centre.y + centre.w, 0.0f, 2.0f * pad);
    EXPECT_NEAR(right.z, 0.0f, pad);
    EXPECT_NEAR(right.w, 0.0f, pad);
    // Y grows downwards, so text standing on the baseline has a negative top.
    EXPECT_LT(right.y, -15.0f);
    // Twice the size is twice as wide.
    EXPECT_NEAR(atlas_.Measure(font_, "15/40", 60.0f), 2.0f * width, 1e-3f);
}

TEST_F(TextLayoutTest, LinesStackAndUnknownCharactersShowAsQuestionMarks) {
    const float line = atlas_.LineHeight(font_, 20.0f);
    EXPECT_EQ(atlas_.LineCount("a\nb\nc"), 3);
    const glm::vec4 one = Bounds("a", 20.0f, HAlign::Left, VAlign::Top);
    const glm::vec4 three = Bounds("a\nb\na", 20.0f, HAlign::Left, VAlign::Top);
    // The first and third lines hold the same glyph, so their bottoms differ by two line heights
    // exactly, whatever its shape.
    EXPECT_NEAR(three.w - one.w, 2.0f * line, 1.0f);
    // These bytes are valid UTF-8 for U+4E2D, so the question mark comes from the font's missing
    // glyph and not from decoding.
    EXPECT_FLOAT_EQ(atlas_.Measure(font_, "\xE4\xB8\xAD", 20.0f),
                    atlas_.Measure(font_, "?", 20.0f));
    // The width of several lines is that of the widest, not their sum.
    EXPECT_FLOAT_EQ(atlas_.Measure(font_, "ab\nabcd", 20.0f), atlas_.Measure(font_, "abcd", 20.0f));
    int quads = 0;
    // An index beyond the one loaded font must produce no quads.
    atlas_.Layout(font_ + 5, "x", 20.0f, HAlign::Left, VAlign::Top,
                  [&](const GlyphQuad&) { ++quads; });
    EXPECT_EQ(quads, 0);
}

TEST_F(TextLayoutTest, OverlayKeepsOrderAppliesOpacityAndClears) {
    Overlay2D overlay(atlas_);
    overlay.FillRect({10, 20}, {100, 40}, Color(1, 0, 0, 0.8f), 8.0f);
    overlay.FillRect({0, 0}, {0, 10}, Color(1, 1, 1));
    overlay.SetOpacity(0.5f);
    overlay.Text({60, 40}, "Go", {font_, 24.0f, Color(0, 0, 1), HAlign::Center, VAlign::Middle});
    const QuadList& quads = overlay.Quads();
    // The empty rectangle draws nothing; the text adds one quad per glyph after the panel.
    ASSERT_EQ(quads.QuadCount(), 3u);
    EXPECT_EQ(quads.vertices[0].params.w, static_cast<float>(QuadFill::RoundedRect));
    EXPECT_FLOAT_EQ(quads.vertices[0].params.z, 8.0f);
    EXPECT_FLOAT_EQ(quads.vertices[0].color.a, 0.8f);
    // Each quad has four vertices, so index 4 starts the first glyph. Its alpha is 1 times the
    // opacity 0.5, while the panel added before SetOpacity keeps 0.8.
    EXPECT_EQ(quads.vertices[4].params.w, static_cast<float>(QuadFill::Text));
    EXPECT_FLOAT_EQ(quads.vertices[4].color.a, 0.5f);
    // A radius larger than the shorter half side is capped.
    overlay.FillRect({0, 0}, {30, 10}, Color(), 50.0f);
    // Half the shorter side is 10 / 2 = 5, which replaces the 50 asked for.
    EXPECT_FLOAT_EQ(quads.vertices.back().params.z, 5.0f);
    // Clearing also puts the opacity back to 1, so it does not carry over to what is drawn next.
    overlay.Clear();
    EXPECT_EQ(overlay.Quads().QuadCount(), 0u);
    EXPECT_FLOAT_EQ(overlay.Opacity(), 1.0f);
}

}  // namespace
}  // namespace rr
