// The off-screen strip in which scrolling text lives: a palette index a pixel, 0 transparent.
// Glyphs enter in eight hidden columns at its right end and move left from there.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "formats/font_bank.h"
#include "formats/picture_data.h"

namespace formats {

constexpr size_t StripWidth = PictureWidth + GlyphWidth;

// The 16-bit words of a row that a shift by `speed` pixels keeps.
constexpr size_t ShiftWordsFor(size_t speed) { return (StripWidth - speed) / 2; }

// Lays `count` pixels of a strip over those of a picture, wherever `may_cover` accepts the
// picture's colour. Most of a frame's time goes here: hence the unrolled runs, and out of line the
// loop has all the registers to itself.
template <typename Predicate>
[[gnu::noinline]] void Overlay(const uint8_t* ink, uint8_t* picture, size_t count,
                               Predicate may_cover) {
  constexpr size_t Run = 16;
  const auto draw = [&](size_t x) {
    if (ink[x] != 0 && may_cover(picture[x])) picture[x] = ink[x];
  };
  for (; count >= Run; count -= Run, ink += Run, picture += Run) {
#pragma GCC unroll 16
    for (size_t x = 0; x < Run; ++x) draw(x);
  }
  for (size_t x = 0; x < count; ++x) draw(x);
}

template <size_t Rows>
class ScrollStrip {
 public:
  using GlyphColumn = std::array<GlyphRow, Rows>;

  bool GlyphIsDue() const { return Moved >= GlyphWidth - 1; }

  void Enter(const GlyphColumn& glyph) {
    for (size_t row = 0; row < Rows; ++row) {
      std::memcpy(&Lines[row].Pixels[PictureWidth], glyph[row].data(), GlyphWidth);
      if (std::bit_cast<uint64_t>(glyph[row]) != 0) Lines[row].InkEnd = StripWidth;
    }
    Moved = 0;
  }

  // What the last columns keep is overwritten by the next glyph before it can come into view.
  void Shift(size_t speed, size_t shift_words) {
    for (Line& line : Lines) {
      if (line.InkEnd == 0) continue;
      std::memmove(line.Pixels.data(), &line.Pixels[speed], 2 * shift_words);
      line.InkEnd -= std::min(line.InkEnd, speed);
    }
    Moved += speed;
  }

  // Most text leaves several rows empty, and those need neither shifting nor drawing.
  bool IsBlank(size_t row) const { return Lines[row].InkEnd == 0; }

  const uint8_t* Row(size_t row) const { return Lines[row].Pixels.data(); }

 private:
  struct Line {
    std::array<uint8_t, StripWidth> Pixels{};
    size_t InkEnd = 0;  // from this column on, the row is known to be transparent
  };

  std::array<Line, Rows> Lines{};
  size_t Moved = GlyphWidth;  // pixels since the last glyph entered, so the first is due at once
};

}  // namespace formats
