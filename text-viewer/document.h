// A text file, broken into the rows of the screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pc/vga.h"

namespace viewer {

using Row = std::array<char, vga::TextColumns>;

// Lines end in CR LF, LF or CR, and a long one goes on in the next row. Tabs stop at every eighth
// column. Any other byte is shown as its glyph.
class Document {
 public:
  static constexpr size_t Capacity = 48 * 1024;

  // False if the file cannot be opened or read.
  bool Load(const char* name);

  // Whether the file holds more than Capacity.
  bool IsCutShort() const { return CutShort; }

  size_t Rows() const { return RowCount; }

  // Where in the text a row begins. The row is 0 or less than Rows().
  size_t StartOfRow(size_t index) const;

  // Gives the start of the next row. At the end of the text the row comes out blank.
  size_t LayOut(size_t start, Row& row) const;

 private:
  // An index of every row could outgrow the text itself.
  static constexpr size_t RowsPerMark = 16;

  void Index();

  std::array<char, Capacity + 1> Text{};  // the byte too many tells that there is more
  size_t Size = 0;
  bool CutShort = false;
  size_t RowCount = 0;
  std::array<uint16_t, Capacity / RowsPerMark> Marks{};  // where every sixteenth row starts
};

}  // namespace viewer
