/*
 * Shows a document in text mode and scrolls it by key. RunTextViewer takes the name from the
 * command line and loads the file, then hands over to Browse, or to Complain if there was no name
 * or the load failed; both ways end in an exit to DOS. Browse draws a page, waits for a key and
 * starts again, until Esc or Q. What appears on the screen goes through DrawRow, a full row at a
 * time.
 */
#include "text-viewer/text_viewer.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "pc/dos.h"
#include "pc/interrupts.h"
#include "pc/keyboard.h"
#include "pc/video.h"

namespace viewer {
namespace {

constexpr int PageRows = vga::TextRows - 1;  // the last row is the status line

constexpr uint8_t StatusColour = 0x1B;   // light cyan on blue
constexpr uint8_t WarningColour = 0x4F;  // white on red

constexpr std::string_view KeyHelp =
    " Up/Down or 8/2 \xFA PgUp/PgDn \xFA Home/End \xFA Esc or Q leaves";
constexpr std::string_view CutShortNotice = "  TOO LONG: END CUT OFF";
static_assert(KeyHelp.size() + CutShortNotice.size() <= vga::TextColumns);

constexpr uint8_t Escape = 0x1B;

enum ScanCode : uint8_t {
  Home = 0x47,
  Up = 0x48,
  PageUp = 0x49,
  End = 0x4F,
  Down = 0x50,
  PageDown = 0x51,
};

// Cuts off what does not fit, and blanks what is left over.
void DrawRow(unsigned row, uint8_t attribute, std::initializer_list<std::string_view> pieces) {
  // A cell is a character byte and then its attribute, so `at` moves in twos.
  std::array<uint8_t, 2 * vga::TextColumns> cells;
  size_t at = 0;
  const auto put = [&](char character) {
    cells[at++] = character;
    cells[at++] = attribute;
  };
  for (const std::string_view piece : pieces) {
    for (size_t i = 0; i < piece.size() && at < cells.size(); ++i) put(piece[i]);
  }
  while (at < cells.size()) put(' ');
  far::Write(vga::TextCell(row, 0), cells);
}

void DrawPage(const Document& document, int top) {
  // Only the top row is looked up; the others start where LayOut stopped. Past the end of the text
  // they come out blank, which wipes what the previous page left there.
  size_t start = document.StartOfRow(top);
  for (int row = 0; row < PageRows; ++row) {
    Row text;
    start = document.LayOut(start, text);
    DrawRow(row, vga::PlainText, {{text.data(), text.size()}});
  }
}

// How far down a key moves, before the document's ends have their say.
int RowsMoved(keyboard::Key key, int all_rows) {
  if (key.Character == '8') return -1;
  if (key.Character == '2') return +1;
  // Scan codes count only for keys that come without a character.
  if (key.Character != 0) return 0;
  switch (key.ScanCode) {
    case Up: return -1;
    case Down: return +1;
    case PageUp: return -PageRows;
    case PageDown: return +PageRows;
    case Home: return -all_rows;
    case End: return +all_rows;
    default: return 0;
  }
}

void Browse(const Document& document) {
  if (document.IsCutShort()) {
    DrawRow(PageRows, WarningColour, {KeyHelp, CutShortNotice});
  } else {
    DrawRow(PageRows, StatusColour, {KeyHelp});
  }
  // Signed, because a document shorter than a page makes rows - PageRows negative.
  const int rows = static_cast<int>(document.Rows());
  for (int top = 0;;) {
    DrawPage(document, top);
    const keyboard::Key key = keyboard::TakeKey();
    if (key.Character == Escape || key.Character == 'Q' || key.Character == 'q') return;
    // With 100 rows the last top is 100 - 24 = 76, so a page down from 70 stops there. The max
    // keeps the upper limit from falling below 0, as std::clamp needs its limits in order. This
    // range also meets what StartOfRow asks of its row.
    top = std::clamp(top + RowsMoved(key, rows), 0, std::max(rows - PageRows, 0));
  }
}

void Complain(std::string_view name) {
  DrawRow(0, vga::PlainText, {name.empty() ? "No document was named." : "Cannot read ", name});
  DrawRow(PageRows, WarningColour, {" Press any key"});
  keyboard::TakeKey();
}

// The first word of the tail, which gets a zero behind it.
std::string_view TakeName(dos::CommandTail& tail) {
  const auto is_blank = [](char character) { return character == ' ' || character == '\t'; };
  char* const tail_end = &tail.Text[tail.Length];
  char* const start = std::find_if_not(tail.Text.data(), tail_end, is_blank);
  char* const end = std::find_if(start, tail_end, is_blank);
  *end = '\0';
  return {start, end};
}

}  // namespace

void RunTextViewer(Document& document) {
  interrupts::IgnoreBreaks();
  dos::CommandTail tail = dos::OwnCommandTail();
  const std::string_view name = TakeName(tail);
  // The name still lies inside tail, which therefore has to outlive it, and Load relies on the
  // zero that TakeName put behind it.
  const bool loaded = !name.empty() && document.Load(name.data());

  video::SetMode(video::Mode::ColourText80);
  video::SetCursorShape(video::InvisibleCursor);
  if (loaded) {
    Browse(document);
  } else {
    Complain(name);
  }
  video::SetMode(video::Mode::ColourText80);
  dos::Exit(loaded ? 0 : 1);
}

}  // namespace viewer
