// The real TORVE.EXE, with labelled screens and with KEY.EXE in the place of every stored program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "tests/dosbox/dosbox.h"
#include "tests/support/text.h"

namespace {

using support::Script;
using support::TextInColour;
using support::TextRow;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The failure test puts this text into a regular expression as it stands, so it must contain no
// character with a special meaning there.
constexpr const char* Prompt = "Hit any key to return to system";

// Each call builds a new map, so a test can cut or erase a file in its own copy and still compare
// the disk afterwards with an unchanged one. The four programs share the bytes of KEY.EXE, so one
// key ends whichever of them runs, and the scripts need an "x" for each start.
dosbox::Files Disk() {
  dosbox::Files disk = support::LabelledScreens();
  disk["TORVE.EXE"] = dosbox::Built("pack/TORVE.EXE");
  for (const char* name : {"TITLE.VUD", "END.VUD", "VUD#1.VUD", "TEXT.VUD"}) {
    disk[name] = dosbox::Built("dos/KEY.EXE");
  }
  return disk;
}

// Rows end in a line feed, which lets a pattern enclosed in "\n" claim a whole row. The first row
// has none before it.
std::string AllText(const dosbox::Snapshot& look) {
  std::string text;
  for (size_t row = 0; row < 25; ++row) text += TextRow(look.Screen, row) + '\n';
  return text;
}

// DOS itself changes vectors 22h and 23h for every program that it starts.
void ExpectSameVectorsAndBreakSetting(const dosbox::Snapshot& now, const dosbox::Snapshot& before) {
  for (size_t vector = 0; vector < 256; ++vector) {
    if (vector == 0x22 || vector == 0x23) continue;
    EXPECT_EQ(now.Status.Vectors[vector], before.Status.Vectors[vector]) << "vector " << vector;
  }
  EXPECT_EQ(now.Status.BreakSetting, before.Status.BreakSetting);
}

// The function of the link map that holds the address in a failure report.
std::string FunctionReported(const std::string& report) {
  std::smatch match;
  // The segment is matched but not kept, as the map counts from the start of the code. From
  // "address 0123:0A10" just 0A10 goes on.
  if (!std::regex_search(report, match, std::regex("address [0-9A-F]{4}:([0-9A-F]{4})"))) return "";
  const unsigned long address = std::stoul(match[1], nullptr, 16);
  const std::string map = dosbox::Built("dos/TORVE.MAP");
  // The \s+ also matches a line break, so a section whose long name stands alone on its line still
  // finds its address and size on the next one.
  const std::regex section(R"(\.text\.(\S+)\s+0x(\w+)\s+0x(\w+))");
  // The linker lists discarded sections before this heading, with address 0. Searching from the
  // top could match a small offset to a function that is not in the program.
  const auto placed = map.begin() + static_cast<long>(map.find("Memory Configuration"));
  for (std::sregex_iterator it(placed, map.end(), section), end; it != end; ++it) {
    // One unsigned comparison tests both ends. For address 0x120, a section at 0x100 of size 0x30
    // gives 0x20 < 0x30 and matches; one at 0x140 wraps round to a huge number and does not.
    if (address - std::stoul((*it)[2], nullptr, 16) < std::stoul((*it)[3], nullptr, 16)) {
      return (*it)[1];
    }
  }
  return "";
}

// KEY runs before and after TORVE, so looks 0 and 14 show the machine outside it. Look 1 falls
// inside the title program, and looks 2 to 13 are the labelled screens. A look has to stand before
// the key that leaves its screen. Another look in the script shifts the indices used below.
TEST(MenuInDosBox, GoesThroughEveryMenuAndLeavesThePcAsItFoundIt) {
  Script user;
  user.Look().Type("x");                       // KEY, before
  user.Look().Type("x").Look().Type("x");      // the title program, the start screen
  // A "2" moves down, a space opens, "Q" leaves a menu and "x" ends a program or a screen. The
  // menus differ in where they start: here "2 " opens the second entry, while in the lyrics a
  // space alone opens the last.
  user.Look().Type("2 ").Look().Type("2 xQ");  // articles: the second
  user.Type("2 ").Look().Type(" xq");          // lyrics: the last
  user.Type("2 x2 ").Look().Type("22 xq");     // greets; loaders: the second
  user.Type("2 ").Look().Type("8 ").Look();    // gallery: the last
  user.Type("xQ2 x2 x2 ").Look().Type("x2 ");  // dictionary, ode, members
  user.Look().Type("x2 ").Look().Type("x");    // information, credits
  user.Look().Type("Q").Look().Type("xx");     // the ending screen, the end program
  user.Look().Type("x");                       // KEY, after
  const auto run = dosbox::Run({Disk(), {"KEY", "TORVE", "KEY"}, user});

  // Stops the test on a mismatch, because the indices up to 14 would otherwise run past the end.
  ASSERT_EQ(run.Looks.size(), 15);
  std::vector<std::string> screens;
  for (size_t i = 2; i < 14; ++i) screens.push_back(TextRow(run.Looks[i].Screen, 0));
  EXPECT_THAT(screens, ElementsAre("START", "MAIN", "ARTICLES", "LYRICS", "VGAMEN", "ANSIMEN",
                                   "VUD6", "MEMBERS", "INFORM", "CREDITS", "MAIN", "ENDING"));
  // The credits were opened last, so their entry is the highlighted one. The dots are the
  // background of the labelled screen, which shows that the gaps between the words are not drawn
  // over.
  EXPECT_EQ(TextRow(run.Looks[12].Screen, 18).substr(16, 41),
            "\xFE..ANSi.Gallery....\xFE..Full.Torve Credits.");
  // One digit per cell, in line with the text above. The square at offset 19 has colour 3 because
  // its entry is highlighted; the one at offset 0 has 9.
  EXPECT_EQ(support::ColourRow(run.Looks[12].Screen, 18).substr(16, 41),
            "911FF7718888888111131188771FFFFFFFFFFFFF1");
  EXPECT_EQ(run.Looks[12].Status.CursorShape, 0x2707);

  std::vector<std::string> lines;
  for (const auto& command : run.Commands) {
    // Drops the "/C " in front of the command.
    lines.push_back(command.Tail.substr(3));
    // A paragraph is 16 bytes. The bound fails if the menu keeps much more than its own size while
    // a child runs.
    EXPECT_LT(command.ParentParagraphs * 16, Disk()["TORVE.EXE"].size() + 4096);
  }
  const char* const to_com = "REN TEXT.VUD TEXT.COM";
  // The commands come in threes, a rename, the program and the rename back, for eight programs in
  // the order of the script. Case counts in the comparison, so the lyrics have to send theirs in
  // small letters.
  const char* const to_vud = "REN TEXT.COM TEXT.VUD";
  // clang-format off
  EXPECT_THAT(lines, ElementsAreArray({
      "REN TITLE.VUD TITLE.EXE", "TITLE",            "REN TITLE.EXE TITLE.VUD",
      to_com,                    "TEXT KIVBUST.VUD", to_vud,
      "ren text.vud text.com",   "text lastout.vud", to_vud,
      to_com,                    "TEXT GREETS.VUD",  to_vud,
      "REN TITLE.VUD VUD#2.EXE", "VUD#2",            "REN VUD#2.EXE TITLE.VUD",
      to_com,                    "TEXT DICTION.VUD", to_vud,
      to_com,                    "TEXT ODE.VUD",     to_vud,
      "REN END.VUD END.EXE",     "END",              "REN END.EXE END.VUD"}));
  // clang-format on

  ExpectSameVectorsAndBreakSetting(run.Looks[1], run.Looks[0]);
  // Look 1 compares what a child is given, this one what is left once the menu has ended.
  ExpectSameVectorsAndBreakSetting(run.Looks[14], run.Looks[0]);
  EXPECT_EQ(run.Looks[14].Status.CursorShape, run.Looks[0].Status.CursorShape);
  EXPECT_THAT(run.ReturnCodes, testing::Each(0));
  // Holds only if the renames have been undone and no file was added or changed.
  EXPECT_TRUE(run.FilesAfter == Disk());
}

TEST(MenuInDosBox, ReportsFailuresAtTheirRealAddress) {
  dosbox::Files missing = Disk();
  missing.erase("START.VUD");
  dosbox::Files cut = Disk();
  cut["START.VUD"].resize(100);
  // The first two and the last case need an "x" for the title program, as they fail at the start
  // screen behind it. Without an interpreter even the title program cannot start, so that case has
  // no key. The map has mangled names, in which dos::Open reads dos4Open.
  const struct {
    dosbox::Files Disk;
    const char* Preparation;
    Script User;
    std::string Message;
    const char* Function;
  } cases[] = {
      {missing, "", Script().Type("x"), "File not found", "ShowScreenImage"},
      {cut, "", Script().Type("x"), "Bad file mode", "ShowScreenImage"},
      {Disk(), "set COMSPEC=C:\\NONE.COM", {}, "Illegal function call", "RunCommandLine"},
      {Disk(), "", Script().Add(probe::Step::FailOpen, 2).Type("x"), "Disk not ready", "dos4Open"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Message);
    Script user = Script().Look().Type("x");
    // The keys of the case belong between those for the first KEY and the look at the message. The
    // "x" after that look answers the prompt, and the last look is taken in the second KEY.
    user.Steps.insert(user.Steps.end(), test.User.Steps.begin(), test.User.Steps.end());
    user.Look().Type("x").Look().Type("x");
    const auto run = dosbox::Run({test.Disk, {test.Preparation, "KEY", "TORVE", "KEY"}, user});

    ASSERT_EQ(run.Looks.size(), 3);
    const std::string text = AllText(run.Looks[1]);
    EXPECT_THAT(text, ContainsRegex("\n" + test.Message +
                                    " in line 10 of module TORVE    at address ....:....\n\n" +
                                    Prompt + "\n"));
    EXPECT_THAT(FunctionReported(text), HasSubstr(test.Function));
    // The last code is that of the second KEY. Counting from the end works whether or not a title
    // program has added its own.
    EXPECT_EQ(run.ReturnCodes.end()[-2], 1);
    ExpectSameVectorsAndBreakSetting(run.Looks[2], run.Looks[0]);
  }
}

TEST(MenuInDosBox, RefusesDos20AndLeavesDos1Silently) {
  const auto run = dosbox::Run(
      {Disk(), {"ver set 2 0", "TORVE > TWO.TXT", "ver set 1 25", "TORVE > ONE.TXT"}, {}});
  EXPECT_EQ(run.FilesAfter.at("TWO.TXT"), "\r\nRequires DOS 2.10 or later\r\n");
  EXPECT_EQ(run.FilesAfter.at("ONE.TXT"), "");
  // One code for two runs: DOS 1 has no exit function with a return code, so that run must leave
  // another way, and the probe logs nothing for it.
  EXPECT_THAT(run.ReturnCodes, ElementsAre(1));
}

TEST(MenuInDosBox, TakesKeysFromAFileAndPrintsIntoOne) {
  dosbox::Files disk = Disk();
  // The "x" passes the start screen and the "2" highlights the articles; then the input is over
  // and the menu has to end with code 0. The title program still takes its key from the keyboard,
  // hence the "x" in the script.
  disk["KEYS.TXT"] = "x2";
  const auto run = dosbox::Run({disk, {"TORVE < KEYS.TXT > OUT.TXT"}, Script().Type("x")});
  const std::string& output = run.FilesAfter.at("OUT.TXT");
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 44);
  // A caption is printed in pieces, one for each colour, and in a file each piece gets a line of
  // its own.
  EXPECT_THAT(output, testing::EndsWith("Torve Credits\r\n\xFE\r\nAr\r\ntic\r\nles\r\n"));
  EXPECT_EQ(run.ReturnCodes.back(), 0);
}

TEST(MenuInDosBox, RunsOnOlderAdaptersAndOnDos210) {
  for (const char* machine : {"cga", "ega"}) {
    const Script user = Script().Type("xx2").Look().Type("Qxx");
    const auto run = dosbox::Run({Disk(), {"ver set 2 10", "TORVE"}, user, machine});
    EXPECT_EQ(TextRow(run.Looks.at(0).Screen, 14).substr(16, 11), "\xFE..Articles") << machine;
    // Colour 3 belongs to the highlighted square, so finding one proves that a single entry is
    // highlighted.
    EXPECT_EQ(TextInColour(run.Looks.at(0).Screen, 3), "\xFE") << machine;
    EXPECT_EQ(run.ReturnCodes.back(), 0) << machine;
  }
}

TEST(MenuInDosBox, ARealCtrlScrollLockBreaks) {
  // The hold lasts while the start screen polls. It ends when the prompt after the break asks for
  // a key outright, so the second look cannot come too early.
  const Script user = Script().Type("x").Look().Add(probe::Step::Hold).Look().Type("x");
  const auto run = dosbox::Run(
      {.Disk = Disk(), .Lines = {"TORVE"}, .User = user, .RealKeystroke = "ctrl+Scroll_Lock"});
  EXPECT_EQ(TextRow(run.Looks.at(1).Screen, 0), "*Break*");
  EXPECT_THAT(TextRow(run.Looks.at(1).Screen, 1), testing::StartsWith(Prompt));
  // A break ends with 0, unlike the failures above, which end with 1.
  EXPECT_EQ(run.ReturnCodes.back(), 0);
}

// The limit is 32,000 bytes, not 32 × 1024 = 32,768.
TEST(MenuInDosBox, IsUnder32Kilobytes) { EXPECT_LT(Disk()["TORVE.EXE"].size(), 32'000); }

}  // namespace
