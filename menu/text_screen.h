// The text screen with its cursor and colour. Rows and columns count from 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/vga.h"
#include "pc/video.h"

namespace menu {

class TextScreen {
 public:
  static constexpr int Rows = vga::TextRows;
  static constexpr int Columns = vga::TextColumns;

  // Records the screen as it is, and puts that back.
  void TakeOver();
  void Restore() const;

  // Around a command run: a child gets a visible cursor, and may leave it anywhere.
  void HandOver();
  void TakeBack();

  void SelectColourText();
  void Clear();
  void MoveTo(int row, int column);
  void SetForeground(uint8_t colour);

  // Begins on a new line if the text does not fit the rest of this one.
  void Print(std::string_view text);
  void NewLine();

 private:
  void AdoptBiosCursor();
  void SetCursorShape(video::CursorShape shape);
  video::Position Place() const;
  void Put(char character);
  void PutGlyph(char glyph);

  video::Adapter Adapter{};
  video::State Found{};
  video::State Recorded{};
  video::CursorShape FoundShape = 0;
  video::CursorShape Shape = 0;
  uint8_t Row = 1;
  uint8_t Column = 1;  // Columns + 1 after a character in the last column
  uint8_t Attribute = vga::PlainText;
};

}  // namespace menu
