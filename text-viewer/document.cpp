/*
 * Reads a text file into memory and cuts it into screen rows on demand. Load fills Text and has
 * Index walk it once; after that StartOfRow and LayOut find and render rows without changing the
 * document. LayOut alone decides where a row ends, so the index and the display agree.
 */
#include "text-viewer/document.h"

#include "pc/dos.h"

namespace viewer {
namespace {

constexpr char EndOfFileMark = 0x1A;
constexpr size_t TabWidth = 8;

bool EndsLine(char character) { return character == '\r' || character == '\n'; }

}  // namespace

bool Document::Load(const char* name) {
  const auto file = dos::Open(name, dos::Access::Read);
  if (!file.Ok()) return false;
  const auto read = dos::Read(file.Value, far::Of(Text), Text.size());
  dos::Close(file.Value);
  if (!read.Ok()) return false;

  CutShort = read.Value > Capacity;
  Size = CutShort ? Capacity : read.Value;
  if (Size != 0 && Text[Size - 1] == EndOfFileMark) --Size;  // as old editors leave it
  Index();
  return true;
}

size_t Document::StartOfRow(size_t index) const {
  Row skipped;
  // Row 35 is reached from Marks[2], the start of row 32, by laying out three rows.
  size_t start = Marks[index / RowsPerMark];
  for (size_t i = 0; i < index % RowsPerMark; ++i) start = LayOut(start, skipped);
  return start;
}

// Each LayOut here takes at least one byte, so the walk ends, and there are at most Capacity rows,
// for which Marks has room.
void Document::Index() {
  Row row;
  for (size_t start = 0; start < Size; start = LayOut(start, row)) {
    if (RowCount % RowsPerMark == 0) Marks[RowCount / RowsPerMark] = start;
    ++RowCount;
  }
}

size_t Document::LayOut(size_t start, Row& row) const {
  row.fill(' ');
  size_t at = start;
  for (size_t column = 0; column < row.size() && at < Size && !EndsLine(Text[at]); ++at) {
    if (Text[at] == '\t') {
      column += TabWidth - column % TabWidth;
    } else {
      row[column++] = Text[at];
    }
  }
  // A full row takes the line end behind it too, so a line of exactly 80 characters leaves no
  // blank row.
  if (at < Size && Text[at] == '\r') ++at;
  if (at < Size && Text[at] == '\n') ++at;
  return at;
}

}  // namespace viewer
