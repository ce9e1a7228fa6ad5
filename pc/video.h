// The video BIOS (interrupt 10h). Rows and columns count from 0.
#pragma once

#include <cstdint>
#include <span>

#include "pc/far.h"

namespace video {

enum class Mode : uint8_t {
  ColourText40 = 0x01,
  ColourText80 = 0x03,
  MonochromeText = 0x07,
  Graphics256 = 0x13,
};

// Vga stands for the MCGA too.
enum class Adapter : uint8_t { Monochrome, Cga, MonochromeEga, ColourEga, Vga };

struct State {
  Mode CurrentMode;
  uint8_t Columns;
  uint8_t Rows;  // 25 where the BIOS is too old to tell
  uint8_t Page;
};

struct Position {
  uint8_t Row;
  uint8_t Column;

  constexpr bool operator==(const Position&) const = default;
};

// The first scan line in the high byte, the last in the low one.
using CursorShape = uint16_t;
constexpr CursorShape InvisibleCursor = 0x2707;

struct Cursor {
  Position Place;
  CursorShape Shape;
};

Adapter DetectAdapter();
State GetState();

// Clears the screen and loads the mode's own palette and font.
void SetMode(Mode mode);
void SetPage(uint8_t page);
void SetBorder(uint8_t colour);

Cursor GetCursor(uint8_t page);
void SetCursorPosition(uint8_t page, Position place);
void SetCursorShape(CursorShape shape);

// Scrolls the window from the top left corner to `corner`; 0 lines blanks it.
void ScrollUp(uint8_t lines, Position corner, uint8_t attribute);

// Writes at the cursor, which stays where it is.
void RepeatCharacter(uint8_t page, char character, uint8_t attribute, uint16_t count);

// Loads the DAC from register 0 on, three bytes a register.
void LoadPalette(std::span<const uint8_t> components);

// The glyph table of a ROM font: selector 3 is 8 x 8, 2 is 8 x 14 and 6 is 8 x 16.
far::Address RomFont(uint8_t selector);

}  // namespace video
