/*
 * Checks the menu's text output, keyboard input and screen images against a simulated PC. The
 * tests set up an adapter, a BIOS or redirected files, drive the console inside a started menu,
 * and then read the text page, the cursor and the DOS streams. Settings that the menu finds at its
 * start must be made before Do or Run. Rows and columns count from 1, and the output scrolls in
 * rows 1 to 24.
 */
#include "tests/menu/fixture.h"

namespace {

using menu::Keystroke;
using video::Adapter;
using video::Mode;

TEST(Console, PrintsWrapsAndObeysControlCharacters) {
  const std::string full(80, 'a');
  // A text that does not fit into the rest of a row moves to the next one as a whole, as "abc"
  // does from column 79. Text that starts in column 1 is split at column 80. "ab" just fits and
  // brings no extra empty row. Tabs stop every eight columns, so the second letter lands in column
  // 9 and the third in column 25.
  const struct {
    int Row, Column;
    std::string Text;
    std::map<size_t, std::string> Rows;
    // The row after the line end that PrintLine adds. From row 24 the window scrolls and the
    // cursor stays; from row 25 it returns to 24 without scrolling.
    int CursorRow;
  } cases[] = {
      {3, 79, "ab", {{3, std::string(78, ' ') + "ab"}}, 4},
      {3, 79, "abc", {{4, "abc"}}, 5},
      {3, 1, full + "bc", {{3, full}, {4, "bc"}}, 5},
      {24, 1, "ab", {{23, "ab"}}, 24},
      {25, 1, "ab", {{25, "ab"}}, 24},
      {3, 1, "a\tb\t\tc", {{3, "a       b               c"}}, 4},
      {3, 1, "a\rb\nc\vd", {{1, "d"}, {3, "a"}, {4, "b"}, {5, "c"}}, 2},
      {3, 1, "gone\fx\b\x1B", {{1, "x\b\x1B"}}, 2},
      {3, 2, "\x1Cr\x1D\x1D\x1Eu\x1F\x1Fv", {{2, " u"}, {3, "  r"}, {4, "  v"}}, 5},
  };
  // A copy, because looking up a row that the map lacks inserts an empty string. Rows not named in
  // a case must therefore be blank.
  for (auto test : cases) {
    SCOPED_TRACE(test.Text);
    MenuOnPc menu;
    menu.Do([&] {
      menu.Console.SetCursor(test.Row, test.Column);
      menu.Console.PrintLine(test.Text);
    });
    for (size_t row = 1; row <= 25; ++row) EXPECT_EQ(menu.Row(row), test.Rows[row]) << row;
    EXPECT_EQ(MenuOnPc::Cursor(), std::pair(test.CursorRow, 1));
    EXPECT_EQ(menu.Pc.Screen.Shape, 0x2707);
  }
}

TEST(Console, ClearsAllRowsInTheColourOfTheMoment) {
  MenuOnPc menu;
  menu.Do([&] {
    menu.Shell.ShowScreenImage("MAIN.VUD");
    menu.Console.SetTextColour(19);
    menu.Console.ClearScreen();
  });
  // Colours from 16 on blink: 19 is 16 + 3, which gives attribute 0x83. The 2000 cells include row
  // 25.
  EXPECT_EQ(support::TextInColour(menu.Pc.Screen.Text, 0x83), std::string(2000, ' '));
  EXPECT_EQ(MenuOnPc::Cursor(), std::pair(1, 1));
}

TEST(Console, OlderAdaptersGetTheirBorderSetAndACgaItsRetraceWait) {
  for (const Adapter adapter : {Adapter::Monochrome, Adapter::Cga, Adapter::MonochromeEga,
                                Adapter::ColourEga, Adapter::Vga}) {
    MenuOnPc menu;
    menu.Pc.Screen.Adapter = adapter;
    menu.Run("x2");
    // Relies on the order of the enumeration, so the place of a new adapter in it decides what is
    // expected here.
    EXPECT_EQ(menu.Pc.Screen.Border.has_value(), adapter < Adapter::ColourEga);
    EXPECT_EQ(menu.Pc.Screen.StatusReads > 0, adapter == Adapter::Cga);
  }
}

TEST(Console, SelectsAColourTextModeOnlyIfNeededAndPutsTheOldOneBack) {
  const struct {
    Adapter Card;
    uint8_t Found, Selected;
  } cases[] = {{Adapter::Vga, 3, 3}, {Adapter::Vga, 1, 1}, {Adapter::Monochrome, 7, 7},
               {Adapter::Cga, 2, 3}, {Adapter::Cga, 0, 1}, {Adapter::MonochromeEga, 15, 7}};
  for (const auto& test : cases) {
    MenuOnPc menu;
    int mode_sets = 0;
    menu.Pc.Screen.Adapter = test.Card;
    menu.Pc.Screen.SetMode(Mode{test.Found});
    // Set after the mode has been prepared, so that this first change is not counted.
    menu.Pc.Screen.BeforeModeSet = [&] { ++mode_sets; };
    menu.Do([&] {
      menu.Console.ClearScreen();
      menu.Console.SelectTextScreen();
      EXPECT_EQ(menu.Pc.Screen.State.CurrentMode, Mode{test.Selected});
      EXPECT_EQ(menu.Pc.Screen.Shape, 0x2707);
      menu.Shell.System.EndProgram();
    });
    EXPECT_EQ(menu.Pc.Screen.State.CurrentMode, Mode{test.Found});
    // One change to the colour mode and one back at the end, or none if the mode found will do.
    // The width is kept: mode 2 becomes 3, and mode 0 becomes 1.
    EXPECT_EQ(mode_sets, test.Found == test.Selected ? 0 : 2);
  }
}

TEST(Console, TellsCharactersFromExtendedAndDroppedKeys) {
  // ReadKey waits, so a dropped key makes it go on to this one. PollKey does not wait and gives
  // nothing.
  constexpr char Next = 'n';  // what ReadKey gives if it drops the key
  const struct {
    keyboard::Key Key;
    char Read;
    // An extended key has character 0 and its scan code. The byte 0xE0 marks one only together
    // with a scan code; alone it is a character. Scan code 0x8C is still accepted, while 0x8D is
    // dropped.
    std::optional<Keystroke> Polled;
  } cases[] = {
      {{'8', 0x48}, '8', Keystroke{'8', 0}},     {{0xFE, 0}, '\xFE', Keystroke{'\xFE', 0}},
      {{0xE0, 0}, '\xE0', Keystroke{'\xE0', 0}}, {{0, 0x3B}, 0, Keystroke{0, 0x3B}},
      {{0xE0, 0x48}, 0, Keystroke{0, 0x48}},     {{0, 0x8C}, 0, Keystroke{0, 0x8C}},
      {{0, 0x8D}, Next, std::nullopt},           {{0, 0x01}, Next, std::nullopt},
      {{0xF0, 0x4C}, Next, std::nullopt},        {{0, 0}, 0, std::nullopt},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Key.ScanCode << 8 | test.Key.Character);
    MenuOnPc menu;
    menu.Pc.User.emplace_back([] {});
    const int outcome = menu.Do([&] {
      menu.Pc.Keys.Buffer = {test.Key, {Next, 0}};
      EXPECT_EQ(menu.Console.ReadKey(), test.Read);
      menu.Pc.Keys.Buffer = {test.Key};
      EXPECT_EQ(menu.Console.PollKey(), test.Polled);
    });
    EXPECT_EQ(outcome, sim::Machine::Returned);
  }
}

TEST(Console, UsesTheEnhancedKeyboardCallsOnlyWhereTheBiosHasThem) {
  // Both the model and bit 0x10 of the flags have to agree. The last case sets every bit except
  // that one, 0xEF, and must fall back to the old calls.
  const std::tuple<uint8_t, uint8_t, bool> cases[] = {{0xFC, 0x10, true},  {0xF8, 0x10, true},
                                                      {0xFE, 0x10, true},  {0xFF, 0x10, false},
                                                      {0xFD, 0x10, false}, {0xFC, 0xEF, false}};
  for (const auto& [model, flags, enhanced] : cases) {
    MenuOnPc menu;
    far::Poke(bios::ModelByte, model);
    far::Poke(bios::KeyboardFlags, flags);
    menu.Run("x");
    EXPECT_EQ(menu.Pc.Keys.LastCalls == keyboard::Calls::Enhanced, enhanced) << int{model};
  }
}

TEST(Console, RedirectedItLeavesTheScreenAloneAndEndsWithItsInput) {
  MenuOnPc menu;
  // The "x" passes the start screen and the "8" moves up to the last entry, whose caption ends the
  // output. After that the input is over, and the menu ends with 0.
  menu.Redirect(dos::Handle::StandardInput, "x8");
  // Being a device is not enough to count as the screen; the output must still go to the stream.
  menu.Pc.System[dos::Handle::StandardOutput].DeviceInformation = dos::IsDevice;  // a printer, say
  EXPECT_EQ(menu.Run(), 0);
  EXPECT_EQ(menu.Row(15), std::string(80, '.'));
  EXPECT_THAT(menu.Output(), testing::EndsWith("\r\n\xFE\r\nFu\r\nll\r\nTorve Credits\r\n"));
  menu.ExpectEverythingPutBack();
}

TEST(Console, EchoesToThePrinterBetweenTwoToggles) {
  MenuOnPc menu;
  menu.Do([&] {
    menu.Console.PrintLine("before");
    menu.PressCtrl(MenuOnPc::PrintScreen);
    menu.Console.PrintLine("one\rtwo\a");
    menu.PressCtrl(MenuOnPc::PrintScreen);
    menu.Console.PrintLine("after");
  });
  // The lone carriage return becomes a full line end on paper. The lines before the first toggle
  // and after the second are missing.
  EXPECT_EQ(menu.Pc.System[dos::Handle::StandardPrinter].Content, "one\r\ntwo\a\r\n");
  EXPECT_EQ(menu.Row(3), "two");
  // The text goes straight to the screen, and the bell is all that passes through DOS.
  EXPECT_EQ(menu.Output(), "\a");
}

TEST(ScreenImages, OnlyTheLengthInTheHeaderCounts) {
  const std::string cells(5000, 'x');
  for (const uint16_t length : {0, 162, 4000, 4800}) {
    MenuOnPc menu;
    // Overwrites the first five bytes of the header, which must make no difference, and leaves the
    // length behind them.
    menu.Pc.System.Files["A.VUD"] = support::ScreenFile(cells, length).replace(0, 5, "other");
    EXPECT_EQ(menu.Do([&] { menu.Shell.ShowScreenImage("A.VUD"); }), sim::Machine::Returned);
    // The letter serves as character and as attribute, so its colour marks the cells that were
    // loaded. A length of 162 gives 81 cells, and 4800 stops at the 2000 of the screen.
    EXPECT_EQ(support::TextInColour(menu.Pc.Screen.Text, 'x').size(), std::min(length / 2, 2000));
    EXPECT_EQ(menu.Pc.System.LastAccess, dos::Access::ReadDenyingWriters);
    EXPECT_EQ(menu.Pc.System.Streams.size(), 3) << "the file is still open";
  }
}

}  // namespace
