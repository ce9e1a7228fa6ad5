// The band of scrolling text that lies over the picture.
#pragma once

#include <array>
#include <cstdint>

#include "formats/scroll_strip.h"
#include "pc/far.h"
#include "scripted-intro/data_set.h"

namespace intro {

// As large as the strip, so it covers the band's rows and most of one more.
using ComposeBuffer = std::array<uint8_t, BandRows * formats::StripWidth>;

class TextBand {
 public:
  TextBand(const BandState& state, const FontTable& fonts, far::Address font_bank);

  // The script writes this directly. Font, height and speed take effect through SetupFont, the
  // masks through SetupMasks.
  BandState State;

  // Must have run before the first glyph. Centres the glyphs again.
  void SetupFont();
  void SetupMasks();

  // Refuses a margin that would push the glyphs out of the band.
  void SetGlyphMargin(uint16_t margin);

  bool GlyphIsDue() const { return Strip.GlyphIsDue(); }

  // The glyph is coloured now, and its colours travel with it.
  void EnterGlyph(uint8_t character);
  void Shift() { Strip.Shift(State.BandSpeed, ShiftWords); }

  void BounceStep();

  // Composes off screen, so that video memory takes a single copy, begun in a retrace.
  void ComposeBand(far::Address picture, ComposeBuffer& buffer) const;

 private:
  bool IsMaskColour(uint8_t colour) const { return Masked[colour]; }

  const FontTable& Fonts;
  far::Address FontBank;
  far::Address FontAddress{};
  uint16_t GlyphHeight = 0;  // in rows of the band
  uint16_t GlyphMargin = 0;
  uint16_t ShiftWords = 0;
  std::array<bool, 256> Masked{};
  formats::ScrollStrip<BandRows> Strip;
};

}  // namespace intro
