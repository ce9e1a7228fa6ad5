// One line of text that slides to the left and bounces up and down.
#pragma once

#include <cstdint>

#include "formats/scroll_strip.h"
#include "pc/far.h"
#include "picture-loader/data_set.h"

namespace loader {

class Scroller {
 public:
  static constexpr size_t Height = formats::GlyphRows;

  Scroller(const ScrollerSettings& settings, const ScrollText& text, const RowColours& colours,
           const formats::FontBank& fonts);

  bool IsOn() const { return Settings.ScrollerOn == On; }
  uint16_t Position() const { return Place; }
  uint16_t PreviousPosition() const { return PreviousPlace; }

  // Brings in the next glyph if one is due, obeying the control codes before it, and shifts.
  void StepScroller();
  void Move();
  void Draw(far::Address frame) const;

 private:
  using Strip = formats::ScrollStrip<Height>;

  uint8_t NextByte() { return Source[++ReadIndex]; }
  uint8_t NextCharacter();
  void ChangeSpeed(int levels);
  void ChangeMotionStep(int rows);
  void Render(uint8_t character);

  // The control codes change these for the rest of the run.
  ScrollerSettings Settings;
  RowColours Colours;

  const ScrollText& Source;
  const formats::FontBank& Fonts;
  uint16_t ReadIndex;
  uint16_t Place;
  uint16_t PreviousPlace = 0;
  Strip Pixels;
};

}  // namespace loader
