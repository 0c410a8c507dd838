#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/QuadBatcher.h"

namespace rr {
namespace {

// Quads of whole pixels, each naming itself in its red so that a drawn pixel can tell which
// quads it was painted with.
void AddBox(QuadList& quads, int x0, int y0, int x1, int y1, QuadFill fill) {
    const Vec3 a(static_cast<float>(x0), static_cast<float>(y0), 0.0f);
    const Vec3 b(static_cast<float>(x1), static_cast<float>(y1), 0.0f);
    const Color id(static_cast<float>(quads.QuadCount()), 0.0f, 0.0f, 1.0f);
    quads.Add(a, {b.x, a.y, 0.0f}, b, {a.x, b.y, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, id,
              {0.0f, 0.0f, 0.0f, static_cast<float>(fill)});
}

bool Covers(const QuadVertex* v, float x, float y) {
    return x > v[0].position.x && x < v[2].position.x && y > v[0].position.y && y < v[2].position.y;
}

// What each pixel of a w x h grid was painted with, in order: an opaque quad paints over all
// before it, a blended one adds itself.
using Painted = std::vector<std::vector<int>>;

Painted InOrder(const QuadList& quads, int w, int h) {
    Painted out(static_cast<std::size_t>(w * h));
    for (std::uint32_t q = 0; q < quads.QuadCount(); ++q) {
        const QuadVertex* v = &quads.vertices[q * 4];
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!Covers(v, x + 0.5f, y + 0.5f))
                    continue;
                std::vector<int>& px = out[static_cast<std::size_t>(y * w + x)];
                if (static_cast<QuadFill>(static_cast<int>(v[0].params.w)) == QuadFill::Opaque)
                    px.clear();
                px.push_back(static_cast<int>(v[0].color.r));
            }
        }
    }
    return out;
}

// The same, drawn run by run as the renderer draws the batched list: depth test less from a
// cleared depth, the opaque quads writing theirs.
Painted AsBatched(const QuadList& quads, int w, int h) {
    Painted out(static_cast<std::size_t>(w * h));
    std::vector<float> depth(static_cast<std::size_t>(w * h), 1.0f);
    for (const QuadRun& run : quads.runs) {
        for (std::uint32_t q = run.firstQuad; q < run.firstQuad + run.quadCount; ++q) {
            const QuadVertex* v = &quads.vertices[q * 4];
            const float z = (1.0f - v[0].position.z) * 0.5f;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * w + x);
                    if (!Covers(v, x + 0.5f, y + 0.5f) || !(z < depth[i]))
                        continue;
                    if (run.fill == QuadFill::Opaque) {
                        depth[i] = z;
                        out[i].clear();
                    }
                    out[i].push_back(static_cast<int>(v[0].color.r));
                }
            }
        }
    }
    return out;
}

TEST(QuadBatcherTest, PanelsOfShapesAndTextsBecomeARunOfEachAndPaintTheSame) {
    // Three panels side by side, each a shape under two glyphs; the middle one opaque with a
    // blended ring, as Overlay2D makes an opaque rounded rectangle.
    QuadList panels;
    for (int p = 0; p < 3; ++p) {
        const int x = p * 20;
        if (p == 1) {
            AddBox(panels, x + 2, 2, x + 16, 8, QuadFill::Opaque);
            AddBox(panels, x, 0, x + 18, 2, QuadFill::RoundedRect);
            AddBox(panels, x, 8, x + 18, 10, QuadFill::RoundedRect);
        } else {
            AddBox(panels, x, 0, x + 18, 10, QuadFill::RoundedRect);
        }
        AddBox(panels, x + 3, 3, x + 9, 7, QuadFill::Text);
        AddBox(panels, x + 8, 3, x + 14, 7, QuadFill::Text);
    }
    QuadBatcher batcher;
    QuadList batched;
    batcher.Batch(panels, batched);
    ASSERT_EQ(batched.runs.size(), 3u);
    EXPECT_EQ(batched.runs[0].fill, QuadFill::Opaque);
    EXPECT_EQ(batched.runs[1].fill, QuadFill::RoundedRect);
    EXPECT_EQ(batched.runs[2].fill, QuadFill::Text);
    EXPECT_EQ(batched.QuadCount(), panels.QuadCount());
    EXPECT_EQ(AsBatched(batched, 60, 10), InOrder(panels, 60, 10));

    // A shape laid over an earlier text must stay after it, and its own text after it.
    AddBox(panels, 10, 4, 30, 6, QuadFill::RoundedRect);
    AddBox(panels, 12, 4, 16, 6, QuadFill::Text);
    batcher.Batch(panels, batched);
    EXPECT_EQ(batched.runs.size(), 5u);
    EXPECT_EQ(AsBatched(batched, 60, 10), InOrder(panels, 60, 10));
}

TEST(QuadBatcherTest, AnyOverlapsPaintEveryPixelWithTheSameQuadsInTheSameOrder) {
    std::mt19937 random(11);
    const QuadFill fills[] = {QuadFill::RoundedRect, QuadFill::Text, QuadFill::Opaque,
                              QuadFill::Flat};
    QuadBatcher batcher;
    QuadList quads, batched;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        quads.Clear();
        const int count = 1 + static_cast<int>(random() % 40);
        for (int q = 0; q < count; ++q) {
            const int x = static_cast<int>(random() % 30), y = static_cast<int>(random() % 20);
            AddBox(quads, x, y, x + 1 + static_cast<int>(random() % 12),
                   y + 1 + static_cast<int>(random() % 8), fills[random() % 4]);
        }
        batcher.Batch(quads, batched);
        ASSERT_EQ(batched.QuadCount(), quads.QuadCount());
        std::uint32_t inRuns = 0;
        for (const QuadRun& run : batched.runs)
            inRuns += run.quadCount;
        ASSERT_EQ(inRuns, quads.QuadCount());
        ASSERT_EQ(AsBatched(batched, 44, 30), InOrder(quads, 44, 30));
    }
}

}  // namespace
}  // namespace rr
