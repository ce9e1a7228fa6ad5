/*
 * Writes text straight into video memory and keeps its own cursor, leaving modes, scrolling and
 * cursor moves to the BIOS. Print sends each character through Put, which acts on controls and
 * hands the rest to PutGlyph; the BIOS learns the final position when the text is done. TakeOver
 * must come first, since the other methods rely on the adapter and state that it records. HandOver
 * and TakeBack enclose a child's run.
 */
#include "menu/text_screen.h"

#include <algorithm>

#include "pc/bios_data.h"
#include "pc/dos.h"

namespace menu {
namespace {

using video::Adapter;
using video::Mode;

// The last row lies below the window and never scrolls.
constexpr int WindowRows = TextScreen::Rows - 1;
constexpr video::Position WindowCorner{WindowRows - 1, TextScreen::Columns - 1};

constexpr video::CursorShape ColourUnderline = 0x0707;
constexpr video::CursorShape MonochromeUnderline = 0x0C0C;

constexpr uint8_t Blink = 0x80;
constexpr int TabWidth = 8;

enum Control : char { Home = 0x0B, Right = 0x1C, Left = 0x1D, Up = 0x1E, Down = 0x1F };

// A CGA shows snow if its memory is written while the beam draws. A horizontal retrace is so
// short that only a fresh one leaves time for the write.
void AwaitCgaRetrace() {
  // Lets a horizontal retrace already under way run out. During a vertical retrace both loops fall
  // through at once, as that lasts long enough.
  while ((vga::Status() & (vga::Blanking | vga::VerticalRetrace)) == vga::Blanking) {
  }
  while ((vga::Status() & vga::Blanking) == 0) {
  }
}

}  // namespace

void TextScreen::TakeOver() {
  Adapter = video::DetectAdapter();
  Found = Recorded = video::GetState();
  AdoptBiosCursor();
  FoundShape = Shape;
}

// The mode goes first, because setting it resets the page and the cursor shape. It is skipped when
// unchanged, since a mode set would also clear the screen.
void TextScreen::Restore() const {
  if (Recorded.CurrentMode != Found.CurrentMode) video::SetMode(Found.CurrentMode);
  video::SetPage(Found.Page);
  video::SetCursorShape(FoundShape);
}

void TextScreen::HandOver() {
  video::SetCursorPosition(Recorded.Page, Place());
  SetCursorShape(Recorded.CurrentMode == Mode::MonochromeText ? MonochromeUnderline
                                                              : ColourUnderline);
}

void TextScreen::TakeBack() {
  AdoptBiosCursor();
  // Moves to where the child left the cursor, chiefly to hide it again. If that is the last row,
  // NewLine scrolls the window and goes to the row above.
  MoveTo(Row, Column);
  if (Row > WindowRows) NewLine();
}

void TextScreen::SelectColourText() {
  const Mode mode = Recorded.CurrentMode;
  if (mode == Mode::ColourText40 || mode == Mode::ColourText80 || mode == Mode::MonochromeText) {
    return;
  }
  if (Adapter == Adapter::Monochrome || Adapter == Adapter::MonochromeEga) {
    Recorded = {Mode::MonochromeText, Columns, Rows, 0};
  } else if (Recorded.Columns == Columns / 2) {
    Recorded = {Mode::ColourText40, Columns / 2, Rows, 0};
  } else {
    Recorded = {Mode::ColourText80, Columns, Rows, 0};
  }
  video::SetMode(Recorded.CurrentMode);
  video::SetPage(Recorded.Page);
  Attribute = vga::PlainText;
  AdoptBiosCursor();  // the mode set has made it visible
  MoveTo(1, 1);
}

void TextScreen::Clear() {
  // A count of zero makes the BIOS blank the whole window; the last row lies outside it and is
  // blanked separately below.
  video::ScrollUp(0, WindowCorner, Attribute);
  MoveTo(Rows, 1);
  video::RepeatCharacter(Recorded.Page, ' ', Attribute, Columns);
  MoveTo(1, 1);
}

void TextScreen::MoveTo(int row, int column) {
  Row = row;
  Column = column;
  video::SetCursorPosition(Recorded.Page, Place());
  // Shape mirrors what was last set, which saves a BIOS call when the cursor is already hidden.
  if (Shape != video::InvisibleCursor) SetCursorShape(video::InvisibleCursor);
}

// The background is always black, and so is the border.
void TextScreen::SetForeground(uint8_t colour) {
  // Colours from 16 up are the same sixteen, blinking: 20 becomes 4 with the blink bit, 84h.
  Attribute = colour % 16 | (colour >= 16 ? Blink : 0);
  if (Adapter != Adapter::Vga && Adapter != Adapter::ColourEga) video::SetBorder(0);
}

void TextScreen::Print(std::string_view text) {
  // Ten characters at column 71 end exactly in column 80 and stay; at column 72 they move to a new
  // line. Text too long for any line starts at column 1 and wraps in PutGlyph. Control characters
  // count towards the length.
  if (Column != 1 && Column + text.size() > Columns + 1) NewLine();
  for (const char character : text) Put(character);
  // Cheaper than a BIOS call, and enough for output through DOS to go on from here.
  far::PokeWord(bios::CursorWord(Recorded.Page), Place().Row << 8 | Place().Column);
}

void TextScreen::NewLine() {
  if (Row >= WindowRows) video::ScrollUp(1, WindowCorner, Attribute);
  MoveTo(std::min(Row + 1, WindowRows), 1);
}

void TextScreen::AdoptBiosCursor() {
  const video::Cursor cursor = video::GetCursor(Recorded.Page);
  // The BIOS counts from 0, and its cursor may lie outside the rows and columns kept here.
  Row = std::min(cursor.Place.Row + 1, Rows);
  Column = std::min(cursor.Place.Column + 1, Columns);
  Shape = cursor.Shape;
}

void TextScreen::SetCursorShape(video::CursorShape shape) {
  Shape = shape;
  video::SetCursorShape(shape);
}

video::Position TextScreen::Place() const {
  return {static_cast<uint8_t>(Row - 1), static_cast<uint8_t>(Column - 1)};
}

void TextScreen::Put(char character) {
  switch (character) {
    case '\a': return dos::PutCharacterRaw(character);
    case '\t':
      // Writes at least one blank and stops at columns 9, 17 and so on: from column 5 it writes
      // four.
      do PutGlyph(' ');
      while (Column % TabWidth != 1);
      return;
    // Either character alone is a full new line, so the pair moves down twice.
    case '\n':
    case '\r': return NewLine();
    case '\f': return Clear();
    case Home: return MoveTo(1, 1);
    case Right: return MoveTo(Row, std::min(Column + 1, Columns));
    case Left: return MoveTo(Row, std::max(Column - 1, 1));
    case Up: return MoveTo(std::max(Row - 1, 1), Column);
    case Down: return MoveTo(Row < WindowRows ? Row + 1 : Row, Column);
    default: return PutGlyph(character);
  }
}

void TextScreen::PutGlyph(char glyph) {
  // The wrap waits for the next glyph, so filling the last column does not scroll by itself.
  if (Column > Columns) NewLine();
  const far::Address cell = vga::TextCell(Row - 1, Column - 1);
  if (Adapter == Adapter::Cga) AwaitCgaRetrace();
  vga::PutCell(cell, glyph, Attribute);
  ++Column;
}

}  // namespace menu
