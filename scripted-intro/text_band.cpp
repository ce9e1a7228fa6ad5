#include "scripted-intro/text_band.h"

#include "pc/video.h"
#include "scripted-intro/primitives.h"

namespace intro {
namespace {

using formats::PictureWidth;
using formats::ShiftWordsFor;

// By half the speed. No script can set 0 or 6, and at those the strip does not move.
constexpr std::array<uint16_t, 5> ShiftWordsBySpeed{0, ShiftWordsFor(2), ShiftWordsFor(4), 0,
                                                    ShiftWordsFor(8)};

}  // namespace

TextBand::TextBand(const BandState& state, const FontTable& fonts, far::Address font_bank)
    : State(state), Fonts(fonts), FontBank(font_bank) {
  SetupMasks();
}

void TextBand::SetupFont() {
  const FontChoice font = Fonts[State.FontNumber];
  FontAddress =
      font.FontSelector == FontChoice::FromBank
          ? FontBank + (State.FontNumber - FontChoice::FirstFromBank) * sizeof(formats::Font)
          : video::RomFont(font.FontSelector);
  GlyphHeight = font.FontHeight * (State.DoubleHeight != 0 ? 2 : 1);
  GlyphMargin = (TextRows - GlyphHeight) / 2;
  ShiftWords = ShiftWordsBySpeed[State.BandSpeed / 2];
}

// A table, because searching the list for every pixel would take longer than all the rest.
void TextBand::SetupMasks() {
  Masked.fill(false);
  for (const uint16_t colour : State.Masks) {
    if (colour < Masked.size()) Masked[colour] = true;
  }
}

void TextBand::SetGlyphMargin(uint16_t margin) {
  if (margin <= TextRows - GlyphHeight) GlyphMargin = margin;
}

void TextBand::EnterGlyph(uint8_t character) {
  const size_t scale = State.DoubleHeight != 0 ? 2 : 1;
  const far::Address font_rows = FontAddress + GlyphHeight / scale * character;
  decltype(Strip)::GlyphColumn glyph{};
  for (size_t y = 0; y < GlyphHeight; ++y) {
    const size_t text_row = GlyphMargin + y;
    glyph[text_row + 1] = formats::Paint(far::Peek(font_rows + y / scale), State.Colours[text_row]);
  }
  Strip.Enter(glyph);
}

// Turning round takes a frame, and happens one row short of the turning row.
void TextBand::BounceStep() {
  if (State.BounceMode == BandState::Stand) return;
  const bool down = State.BounceMode == BandState::Down;
  const uint16_t next = down ? State.BandY + 1 : State.BandY - 1;
  if (down ? next >= State.BandBottom : next <= State.BandTop) {
    State.BounceMode = down ? BandState::Up : BandState::Down;
  } else {
    State.BandY = next;
  }
}

// The row that a moving band leaves was one of its blank ones, so nothing needs to be erased.
void TextBand::ComposeBand(far::Address picture, ComposeBuffer& buffer) const {
  const size_t top = State.BandY * PictureWidth;
  far::Read(picture + top, buffer);
  const size_t left = State.BandLeft;
  for (size_t row = 0; row < BandRows && left < State.BandRight; ++row) {
    if (Strip.IsBlank(row)) continue;
    formats::Overlay(Strip.Row(row) + left, &buffer[row * PictureWidth + left],
                     State.BandRight - left,
                     [this](uint8_t colour) { return !IsMaskColour(colour); });
  }
  WaitInRetrace();
  far::Write(vga::GraphicsMemory + top, buffer);
}

}  // namespace intro
