/*
 * Runs one line of scrolling text whose strip also moves up and down the screen. StepScroller
 * shifts the strip and, when a glyph is due, reads the text up to the next character, obeying the
 * control codes on the way. Those codes change this scroller's own settings and colours, which
 * Move, Draw and Render then use. Move must run once a frame, since it also records the place to
 * be erased.
 */
#include "picture-loader/scroller.h"

namespace loader {
namespace {

using formats::Font;

// Adding one wraps to 0, the index of the first byte.
constexpr uint16_t BeforeFirstByte = UINT16_MAX;

}  // namespace

Scroller::Scroller(const ScrollerSettings& settings, const ScrollText& text,
                   const RowColours& colours, const formats::FontBank& fonts)
    : Settings(settings),
      Colours(colours),
      Source(text),
      Fonts(fonts),
      ReadIndex(BeforeFirstByte),
      Place(settings.MinPosition) {}

// At speed 0 a character is read in every frame and never shown: that is how a text times a halt.
void Scroller::StepScroller() {
  if (Settings.ScrollSpeed == 0 || Pixels.GlyphIsDue()) Render(NextCharacter());
  // A speed code read just above already counts for this shift.
  Pixels.Shift(Settings.ScrollSpeed, Settings.ShiftWords);
}

// Turning round takes a frame of its own.
void Scroller::Move() {
  PreviousPlace = Place;
  if (Settings.MotionState == Stand) return;
  const bool up = Settings.MotionState == MoveUp;
  const uint16_t next = up ? Place - Settings.MotionStep : Place + Settings.MotionStep;
  // Between rows 50 and 100 with a step of 3, row 98 would give 101, so the strip stays at 98,
  // turns and goes to 95 in the next frame.
  if (up ? next < Settings.MinPosition : next > Settings.MaxPosition) {
    Settings.MotionState = up ? MoveDown : MoveUp;
  } else {
    Place = next;
  }
}

void Scroller::Draw(far::Address frame) const {
  std::array<uint8_t, formats::PictureWidth> pixels;
  for (size_t row = 0; row < Height; ++row) {
    if (Pixels.IsBlank(row)) continue;
    const far::Address line = frame + Place + Rows(row);
    // The whole row is read and written back, so the pixels in the skipped margins stay as they
    // were.
    far::Read(line, pixels);
    formats::Overlay(Pixels.Row(row) + Settings.LeftSkip, &pixels[Settings.LeftSkip],
                     Settings.DrawWidth, [](uint8_t /*colour*/) { return true; });
    far::Write(line, pixels);
  }
}

uint8_t Scroller::NextCharacter() {
  for (;;) {
    switch (const uint8_t code = NextByte()) {
      // Returning a space here ends the call even for a text made only of control codes.
      case TextEnd: ReadIndex = BeforeFirstByte; return ' ';
      case SetRowColours:
        // These bytes are taken as colours, even one equal to TextEnd.
        for (uint8_t& colour : Colours) colour = NextByte();
        break;
      case SpeedUp: ChangeSpeed(+1); break;
      case SpeedDown: ChangeSpeed(-1); break;
      case MotionFaster: ChangeMotionStep(+1); break;
      case MotionSlower: ChangeMotionStep(-1); break;
      case SetMotion: Settings.MotionState = NextByte(); break;
      case SelectFont: {
        const uint8_t digit = NextByte();
        // A digit below '1' wraps to a huge number, so one test catches both ends; a bad digit is
        // shown as a character.
        const size_t font = digit - '1';
        if (font >= Fonts.size()) return digit;
        Settings.FontOffset = font * sizeof(Font);
        break;
      }
      default: return code;
    }
  }
}

// A text's changes add up from pass to pass, so both of these have to stop at their limits.

void Scroller::ChangeSpeed(int levels) {
  // Below level 0 this wraps to a huge number and fails the same test as a level above 3.
  const size_t level = Settings.SpeedLevel + levels;
  if (level >= SpeedLevels.size()) return;
  Settings.SpeedLevel = level;
  Settings.ScrollSpeed = SpeedLevels[level];
  Settings.ShiftWords = formats::ShiftWordsFor(Settings.ScrollSpeed);
}

void Scroller::ChangeMotionStep(int rows) {
  // Kept as an int, so that a step below 0 reaches AllowsStep as negative and is refused.
  const int step = Settings.MotionStep + rows * Rows(1);
  if (Settings.AllowsStep(step)) Settings.MotionStep = step;
}

void Scroller::Render(uint8_t character) {
  // One byte of bits a row, so a glyph starts at its character code times Height.
  const uint8_t* const bits = &Fonts[Settings.FontOffset / sizeof(Font)][character * Height];
  Strip::GlyphColumn glyph;
  for (size_t row = 0; row < Height; ++row) {
    // Colours are fixed as the glyph enters; a later SetRowColours affects only the glyphs after
    // it.
    glyph[row].fill(Colours[row]);
    glyph[row] = formats::Paint(bits[row], glyph[row]);
  }
  Pixels.Enter(glyph);
}

}  // namespace loader
