/*
 * Checks the screen and document converters on small sources that each test writes just before
 * reading them. The screen tests start from BlankScreen, a valid source of 79 lines, and change
 * single lines, so the line number in a report follows from the layout. Faults must surface as a
 * SourceError that starts with file and line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/text.h"
#include "tools/convert.h"

namespace {

using testing::StartsWith;
using testing::ThrowsMessage;
using Lines = std::vector<std::string>;

std::string Write(const std::string& name, const Lines& lines) {
  std::ofstream file(name, std::ios::binary);
  for (const std::string& line : lines) file << line << '\n';
  return name;
}

// Begins with two given cells.
std::string Row(const std::string& cells) { return "|" + cells + std::string(78, ' ') + "|"; }

// The headings stand on lines 2, 28 and 54.
Lines BlankScreen() {
  Lines lines{"# A comment."};
  for (const char* heading : {"[characters]", "[foreground]", "[background]"}) {
    lines.emplace_back(heading);
    lines.insert(lines.end(), 25, Row("  "));
  }
  return lines;
}

TEST(Screens, JoinTheirThreeGridsIntoCells) {
  Lines lines = BlankScreen();
  lines[3] = Row("▓|");
  lines[29] = Row("E1");
  lines[55] = Row("7 ");
  std::string cells;
  for (int i = 0; i < 2000; ++i) cells += {' ', '\x07'};
  EXPECT_TRUE(tools::ReadScreen(Write("good.screen", lines)) ==
              support::ScreenFile(cells.replace(160, 4, "\xB2\x7E|\x01"), 4000));
}

TEST(Screens, AFaultIsReportedWithFileAndLine) {
  const struct {
    size_t Line;
    std::string Text;
    std::string Report;
  } cases[] = {
      {5, Row("abc"), "5: a row is 80"},
      {5, Row("€a"), "5: the character '€'"},
      {5,
       Row("\xE2"
           "a"),
       "5: the line is not UTF-8"},
      {5, "", "28: [characters] has 24 rows"},
      {28, Row("  "), "28: expected [foreground]"},
      {30, Row("G0"), "30: a colour here"},
      {60, Row("08"), "60: a colour here"},
      {79, Row("  ") + "\n" + Row("  "), "80: nothing may follow"},
  };
  for (const auto& test : cases) {
    Lines lines = BlankScreen();
    lines[test.Line - 1] = test.Text;
    EXPECT_THAT([&] { tools::ReadScreen(Write("bad.screen", lines)); },
                ThrowsMessage<tools::SourceError>(StartsWith("bad.screen:" + test.Report)));
  }
}

TEST(Documents, BecomeCodePage437WithDosLineEnds) {
  // The source's own CR is dropped before CR LF is added, and # starts no comment here. The ♪
  // further down is refused because its code is 0Dh, a carriage return.
  EXPECT_EQ(tools::ReadDocument(Write("good.txt", {"é\t■ #\r", "", "☺"})),
            "\x82\t\xFE #\r\n\r\n\x01\r\n");
  EXPECT_THAT(
      [] {
        tools::ReadDocument(Write("bad.txt", {"a", "♪"}));
      },
      ThrowsMessage<tools::SourceError>(StartsWith("bad.txt:2: the character '♪'")));
}

}  // namespace
