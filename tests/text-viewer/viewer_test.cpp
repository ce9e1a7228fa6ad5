/*
 * Runs the text viewer on a simulated PC with one document on its disk and checks the rows it
 * shows, its status line and its exit code. ViewerOnPc holds the machine and the document; its Run
 * queues the keys, copies the screen once they have been used, and then presses a key to leave.
 * Page and Status therefore show what the user saw last, not what is left after the viewer has
 * closed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/simulated/machine.h"
#include "tests/support/breaks.h"
#include "tests/support/text.h"
#include "text-viewer/text_viewer.h"

namespace {

using keyboard::Key;
using Rows = std::vector<std::string>;

// A key is its character and then its scan code. These keys have no character, so the scan code
// tells them apart.
constexpr Key Up{0, 0x48}, Down{0, 0x50}, PageUp{0, 0x49}, PageDown{0, 0x51};
constexpr Key Home{0, 0x47}, End{0, 0x4F};

struct ViewerOnPc {
  explicit ViewerOnPc(const std::string& text) {
    Pc.System.Files["A.VUD"] = text;
    Pc.System.OwnTail = "  A.VUD ";
  }

  // Presses the keys, reads the screen, and leaves.
  int Run(const std::deque<Key>& keys = {}, uint8_t leave = 0x1B) {
    Pc.Keys.Buffer = keys;
    Pc.User.emplace_back([this, leave] {
      for (size_t row = 0; row < 24; ++row) Page.push_back(support::TextRow(Pc.Screen.Text, row));
      while (!Page.empty() && Page.back().empty()) Page.pop_back();
      Status = support::TextRow(Pc.Screen.Text, 24);
      Pc.Keys.Buffer.push_back({leave, 0});
    });
    return sim::Machine::Run([this] { viewer::RunTextViewer(Document); });
  }

  sim::Machine Pc;
  viewer::Document Document;
  Rows Page;
  std::string Status;
};

TEST(Viewer, KeysMoveWithinTheDocument) {
  std::string text;
  for (int line = 0; line < 100; ++line) text += std::to_string(line) + "\r\n";
  // The digits 2 and 8 work like Down and Up, but a scan code counts only when the character is 0,
  // so '3' with the code of PageDown does nothing. A page is 24 rows: End stops at 100 - 24 = 76,
  // and PageUp from there gives 52.
  const std::pair<std::deque<Key>, int> cases[] = {
      {{}, 0},
      {{Up, PageUp, Down, {'2', 0x03}}, 2},
      {{PageDown, PageDown, {'8', 0x09}, Up}, 46},
      {{End, Down, PageDown}, 76},
      {{End, PageUp}, 52},
      {{End, Home, {'3', 0x51}, {' ', 0x39}}, 0},
  };
  for (const auto& [keys, top] : cases) {
    ViewerOnPc viewer(text);
    // The remainders of these rows cover 0, 1 and 2, so each of the three leaving keys gets its
    // turn.
    EXPECT_EQ(viewer.Run(keys, "Qq\x1B"[top % 3]), 0);
    EXPECT_EQ(viewer.Page.at(0), std::to_string(top));
    EXPECT_EQ(viewer.Page.at(23), std::to_string(top + 23));
    EXPECT_THAT(viewer.Status, testing::EndsWith("Esc or Q leaves"));
    EXPECT_EQ(viewer.Pc.Screen.Shape, 0x0607);
  }
}

TEST(Viewer, LaysOutWhateverTheFileHolds) {
  using namespace std::string_literals;
  const std::string full(80, 'x');
  // A tab goes to the next multiple of eight, so b stands in column 8 and c in 24. From column 75
  // it reaches 80, which puts y on a new row. A line of exactly 80 characters adds no empty row,
  // and 0x1A is dropped only at the end of the file.
  const std::pair<std::string, Rows> cases[] = {
      {"", {}},
      {"a\r\n\r\nb\nc\rd\x1A", {"a", "", "b", "c", "d"}},
      {"a\tb\t\tc", {"a       b               c"}},
      {full + "\r\n" + full + "yz", {full, full, "yz"}},
      {std::string(75, 'x') + "\ty", {std::string(75, 'x'), "y"}},
      {"\0\x07\x1A\xFF!"s, {"\0\x07\x1A\xFF!"s}},
  };
  for (const auto& [text, rows] : cases) {
    ViewerOnPc viewer(text);
    // A document shorter than the page must not move, whatever keys are pressed.
    EXPECT_EQ(viewer.Run({End, Down}), 0);
    EXPECT_EQ(viewer.Page, rows);
  }
}

TEST(Viewer, SaysSoWhenItCutsADocumentShort) {
  for (const std::string ending : {"a", "ab"}) {
    // With "a" the text fills the capacity exactly. With "ab" it is one byte too long: b is lost,
    // and the status line has to say so.
    ViewerOnPc viewer(std::string(viewer::Document::Capacity - 1, '\n') + ending);
    viewer.Run({End});
    EXPECT_EQ(viewer.Page.at(23), "a");
    EXPECT_EQ(viewer.Status.ends_with("END CUT OFF"), ending == "ab");
  }
}

TEST(Viewer, GoesOnToItsEndWhereverDosMeetsABreak) {
  support::WithABreakAtEachCall<ViewerOnPc>([](ViewerOnPc& viewer) { EXPECT_EQ(viewer.Run(), 0); },
                                            "text");
}

TEST(Viewer, SaysWhatItCannotReadWaitsAndReturns1) {
  // B.VUD does not exist, while A.VUD does and fails when it is read. A long name is cut to 68
  // characters, since "Cannot read " takes 12 of the row's 80.
  const std::pair<std::string, std::string> cases[] = {
      {" B.VUD", "Cannot read B.VUD"},
      {" A.VUD", "Cannot read A.VUD"},
      {std::string(127, 'x'), "Cannot read " + std::string(68, 'x')},
      {" ", "No document was named."},
  };
  for (const auto& [tail, message] : cases) {
    ViewerOnPc viewer("text");
    viewer.Pc.System.OwnTail = tail;
    viewer.Pc.System.Intercept[sim::Dos::Call::Read] = [] { return dos::Error::AccessDenied; };
    // 'x' would not close a document, but after an error message it has to.
    EXPECT_EQ(viewer.Run({}, 'x'), 1);
    EXPECT_EQ(viewer.Page, Rows{message});
  }
}

}  // namespace
