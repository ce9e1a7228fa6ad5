// Five 8 x 16 fonts. A glyph has a byte for each row, top row first, bit 7 leftmost.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace formats {

constexpr size_t GlyphWidth = 8;
constexpr size_t GlyphRows = 16;

using Font = std::array<uint8_t, 256 * GlyphRows>;
using FontBank = std::array<Font, 5>;

// A row of a glyph with a byte for each pixel.
using GlyphRow = std::array<uint8_t, GlyphWidth>;

// For each value of a row's byte, FFh where it has a pixel and 0 elsewhere.
inline constexpr auto PixelMasks = [] {
  std::array<GlyphRow, 256> masks{};
  for (size_t bits = 0; bits < masks.size(); ++bits) {
    for (size_t x = 0; x < GlyphWidth; ++x) masks[bits][x] = (bits & 0x80 >> x) != 0 ? 0xFF : 0;
  }
  return masks;
}();

// Keeps the colours where the row has a pixel, and makes the rest 0.
inline GlyphRow Paint(uint8_t bits, const GlyphRow& colours) {
  return std::bit_cast<GlyphRow>(std::bit_cast<uint64_t>(colours) &
                                 std::bit_cast<uint64_t>(PixelMasks[bits]));
}

}  // namespace formats
