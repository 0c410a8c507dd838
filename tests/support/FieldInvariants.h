#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Int2.h"

namespace rr::test {

class FieldFixture;

// Checks the loop, the rail registry and the stored field of a fixture against each
// other: the loop is closed and doubly linked, no cell is on it twice, every loop rail
// lies on a Rail cell, the rails with a piece are exactly the loop, and the stored rail,
// border and fake lists are exactly the loop, the border storage and the pending cells
// plus planned rails. It keeps one mark per cell and set, so that a check after every
// step of a long random run costs no allocation.
class FieldInvariants {
  public:
    // The fixture's field must be loaded; a new grid needs a new checker.
    explicit FieldInvariants(const FieldFixture& f);

    // An empty text when everything holds, otherwise what is wrong and where.
    std::string Check();

  private:
    std::size_t Flat(Int2 i) const {
        return static_cast<std::size_t>(i.x) * static_cast<std::size_t>(sizeY_) +
               static_cast<std::size_t>(i.y);
    }
    bool Inside(Int2 i) const { return i.x >= 0 && i.y >= 0 && i.x < sizeX_ && i.y < sizeY_; }

    const FieldFixture& f_;
    std::int32_t sizeX_;
    std::int32_t sizeY_;
    std::uint32_t epoch_ = 0;
    std::vector<std::uint32_t> onLoop_, saved_, border_, waiting_, fake_;
};

}  // namespace rr::test
