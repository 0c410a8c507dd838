#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/QuadVertex.h"

namespace rr {

// Puts the quads of a flat list (the head-up display's, in screen pixels) into as few runs of
// one fill and texture as their overlaps allow, so that a panel's shapes and texts, which
// alternate, become a run of shapes and a run of texts:
// - Every quad is given a depth by its place in the list, later ones nearer, and the opaque
//   quads (QuadFill::Opaque) come first, in one run that writes that depth. A quad given
//   before an opaque one then fails the depth test where they overlap, as it would have been
//   painted over, and one given after it passes, so opaque quads need no place in the order.
// - A blended quad may be drawn before blended quads given before it only where it overlaps
//   none of them, so every pixel blends the same quads in the same order.
// The picture is the same as the list drawn in order with the depth test on (less) from a
// cleared depth. The boxes compared are the quads' own, so it is meant for quads in one plane
// facing the view. Its buffers keep their capacity, so a list like the last one allocates
// nothing.
class QuadBatcher {
  public:
    // Fills out with the quads of in, reordered and given their depths (their z, between -1
    // and 1 for a view of that depth range); out's runs are its draw calls.
    void Batch(const QuadList& in, QuadList& out);

  private:
    struct Box {
        float x0, y0, x1, y1;
    };
    struct Key {
        std::uint32_t texture;
        QuadFill fill;
    };

    std::vector<Box> boxes_;
    std::vector<std::uint32_t> batchOf_;
    std::vector<Key> batches_;
    std::vector<std::uint32_t> starts_;
};

}  // namespace rr
