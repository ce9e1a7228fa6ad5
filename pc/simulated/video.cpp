/*
 * Stands in for the video BIOS by working on the current machine's Display. Mode, page, border and
 * cursor shape are plain fields there, while cursor positions and text cells go through far
 * memory, as a program's own accesses would. Hooks let a test act before a mode change and after a
 * palette load.
 */
#include "pc/video.h"

#include "pc/bios_data.h"
#include "pc/simulated/machine.h"
#include "pc/vga.h"

namespace video {
namespace {

sim::Display& Screen() { return sim::Machine::Current().Screen; }

}  // namespace

Adapter DetectAdapter() { return Screen().Adapter; }

State GetState() { return Screen().State; }

void SetMode(Mode mode) {
  // Runs first, so that the hook still finds the old mode's screen.
  if (Screen().BeforeModeSet) Screen().BeforeModeSet();
  Screen().SetMode(mode);
  SetCursorPosition(0, {0, 0});
}

void SetPage(uint8_t page) { Screen().State.Page = page; }

void SetBorder(uint8_t colour) { Screen().Border = colour; }

Cursor GetCursor(uint8_t page) {
  const far::Address word = bios::CursorWord(page);
  return {.Place = {far::Peek(word + 1), far::Peek(word)}, .Shape = Screen().Shape};
}

void SetCursorPosition(uint8_t page, Position place) {
  // Row 2, column 5 is stored as 0x0205; GetCursor takes the row from the high byte.
  far::PokeWord(bios::CursorWord(page), place.Row << 8 | place.Column);
}

void SetCursorShape(CursorShape shape) { Screen().Shape = shape; }

void ScrollUp(uint8_t lines, Position corner, uint8_t attribute) {
  for (unsigned row = 0; row <= corner.Row; ++row) {
    // With corner.Row 24 and one line, row 23 takes row 24, and row 24 is blanked because 25 > 24.
    // Going from the top down reads each source row before it is overwritten.
    const bool vacated = lines == 0 || row + lines > corner.Row;
    for (unsigned column = 0; column <= corner.Column; ++column) {
      const far::Address cell = vga::TextCell(row, column);
      if (vacated) {
        vga::PutCell(cell, ' ', attribute);
      } else {
        far::Copy(cell, vga::TextCell(row + lines, column), 2);
      }
    }
  }
}

void RepeatCharacter(uint8_t page, char character, uint8_t attribute, uint16_t count) {
  const Position place = GetCursor(page).Place;
  for (unsigned i = 0; i < count; ++i) {
    vga::PutCell(vga::TextCell(place.Row, place.Column + i), character, attribute);
  }
}

void LoadPalette(std::span<const uint8_t> components) {
  vga::WriteDac(0, components);
  if (Screen().OnPaletteLoad) Screen().OnPaletteLoad();
}

far::Address RomFont(uint8_t selector) {
  // The font is a part of Rom, so the difference of the pointers is its offset in the segment.
  return far::At(sim::Display::RomSegment, Screen().RomFont(selector).data() - Screen().Rom.data());
}

}  // namespace video
