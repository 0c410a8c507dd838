#include "engine/render/QuadBatcher.h"

#include <algorithm>
#include <cstddef>

namespace rr {

void QuadBatcher::Batch(const QuadList& in, QuadList& out) {
    out.Clear();
    const std::uint32_t quads = in.QuadCount();
    boxes_.resize(quads);
    batchOf_.resize(quads);
    // Batch 0 holds the opaque quads, drawn first.
    batches_.assign(1, Key{0, QuadFill::Opaque});
    bool anyOpaque = false;
    for (const QuadRun& run : in.runs) {
        for (std::uint32_t q = run.firstQuad; q < run.firstQuad + run.quadCount; ++q) {
            const QuadVertex* v = &in.vertices[static_cast<std::size_t>(q) * 4];
            Box box{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
            for (int c = 1; c < 4; ++c) {
                box.x0 = std::min(box.x0, v[c].position.x);
                box.y0 = std::min(box.y0, v[c].position.y);
                box.x1 = std::max(box.x1, v[c].position.x);
                box.y1 = std::max(box.y1, v[c].position.y);
            }
            boxes_[q] = box;
            if (run.fill == QuadFill::Opaque && run.texture == 0) {
                batchOf_[q] = 0;
                anyOpaque = true;
                continue;
            }
            // The latest batch holding a blended quad this one overlaps: it must be drawn
            // after that one. Boxes that only touch share no pixel.
            const std::uint32_t last = static_cast<std::uint32_t>(batches_.size());
            std::uint32_t after = 1;
            for (std::uint32_t p = q; p-- > 0 && after + 1 < last;) {
                const Box& o = boxes_[p];
                if (batchOf_[p] != 0 && o.x0 < box.x1 && box.x0 < o.x1 && o.y0 < box.y1 &&
                    box.y0 < o.y1)
                    after = std::max(after, batchOf_[p]);
            }
            // Into the first batch of its kind from there on (the overlapped one included),
            // else a new one at the end; between the overlapped batch and the one it joins lie
            // only batches it does not overlap.
            std::uint32_t batch = after;
            while (batch < last &&
                   (batches_[batch].texture != run.texture || batches_[batch].fill != run.fill))
                ++batch;
            if (batch == last)
                batches_.push_back({run.texture, run.fill});
            batchOf_[q] = batch;
        }
    }
    // The quads batch by batch, each batch's in the order they were given.
    starts_.assign(batches_.size() + 1, 0);
    for (std::uint32_t q = 0; q < quads; ++q)
        ++starts_[batchOf_[q] + 1];
    for (std::size_t b = 1; b < starts_.size(); ++b)
        starts_[b] += starts_[b - 1];
    out.vertices.resize(in.vertices.size());
    for (std::size_t b = anyOpaque ? 0 : 1; b < batches_.size(); ++b)
        out.runs.push_back(
            {starts_[b], starts_[b + 1] - starts_[b], batches_[b].texture, batches_[b].fill});
    // Later quads nearer: the view maps z from 1 (near) to -1 (far).
    const float step = 2.0f / static_cast<float>(quads + 1);
    for (std::uint32_t q = 0; q < quads; ++q) {
        const std::uint32_t at = starts_[batchOf_[q]]++;
        QuadVertex* v = &out.vertices[static_cast<std::size_t>(at) * 4];
        std::copy_n(&in.vertices[static_cast<std::size_t>(q) * 4], 4, v);
        const float z = -1.0f + step * static_cast<float>(q + 1);
        for (int c = 0; c < 4; ++c)
            v[c].position.z = z;
    }
}

}  // namespace rr
