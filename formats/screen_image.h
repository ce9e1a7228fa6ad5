// A text screen in a file: a header, then character and attribute pairs, row by row.
#pragma once

#include <cstdint>

#include "pc/vga.h"

namespace formats {

struct ScreenImage {
  static constexpr uint16_t FullSize = vga::TextColumns * vga::TextRows * 2;

  // Only Length matters to a reader; the rest tells where a saved screen came from.
  struct [[gnu::packed]] Header {
    uint8_t Identifier = 0xFD;
    uint16_t Segment = 0xB800;
    uint16_t Offset = 0;
    uint16_t Length = FullSize;
  };
};

static_assert(sizeof(ScreenImage::Header) == 7);

}  // namespace formats
