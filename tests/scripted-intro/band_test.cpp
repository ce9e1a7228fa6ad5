// What the script's commands do to the band on the screen.
#include "tests/scripted-intro/fixture.h"

namespace {

using sim::Bytes;
using support::Box;
using support::InkBox;

// Character 255 has all eight bits set in each row of the bar code font, so this glyph fills its
// whole cell and its ink box gives the exact edges of what was drawn.
const std::string Solid = "\xFF";

// Of the glyph that has just come in at speed 8, with the band at row 80.
uint8_t GlyphPixel(const Bytes& screen, size_t text_row, size_t column) {
  // The text area starts one row below the band's top, hence 81, and 312 is where the last eight
  // columns begin.
  return screen[(81 + text_row) * 320 + 312 + column];
}

// Row 96 crosses the glyphs of all three fonts used here, doubled or not, so one row is enough to
// read them back. After c the text ends, a blank comes in, and the fifth and sixth frames show a
// and b again.
TEST(Band, ShowsItsTextOverAndOverWithABlankForTheEnd) {
  IntroOnPc intro;
  intro.Play("a[Tf:1]b[Tf:2][Td:1]c[Tf:0][Td:0]", 6);
  EXPECT_EQ(support::ReadBarCodes(intro.Frames.back(), 96, 6), "abc ab");
}

// Run is called directly, without the commands that Play puts in front. The first glyph takes two
// frames and leaves no trace. In the third frame four columns of the second have come in, from
// 316, but 319 stays picture because the stored right edge lies one column short.
TEST(Band, AsStoredItIsColourlessAndStopsShortOfTheLastColumn) {
  IntroOnPc intro;
  intro.Data.Content.Script = ScriptOf(Solid + "[Tc:1]" + Solid + "[END]");
  intro.Run(3);
  EXPECT_TRUE(intro.Frames[1] == support::TestPixels());
  EXPECT_EQ(InkBox(intro.Frames[2]), (Box{316, 93, 318, 100}));
}

TEST(Band, CommandsPlaceTheGlyphAndThoseOutOfRangeChangeNothing) {
  // An 8-row glyph is centred in the 32 text rows: 81 + (32 - 8) / 2 = 93.
  constexpr Box Plain{312, 93, 319, 100};
  // Tv counts from row 81 and must leave room for the glyph: 24 + 8 = 32 fits, 25 does not. Tl is
  // the first column shown and Tr the one after the last. A Ts in range centres the glyph again,
  // so Tv:0 with Ts:2 ends at 93, while Ts:4 is ignored and leaves it at 81. Tc differs from the
  // others: 256 wraps to 0, which draws nothing.
  const std::pair<std::string, Box> cases[] = {
      {"", Plain},
      {"[Tf:1]", {312, 90, 319, 103}},
      {"[Tf:7]", {312, 89, 319, 104}},
      {"[Tf:1][Td:7]", {312, 83, 319, 110}},
      {"[Tf:2][Td:1]", {312, 81, 319, 112}},
      {"[Td:256]", Plain},
      {"[Tv:24]", {312, 105, 319, 112}},
      {"[Tv:0][Ts:2]", Plain},
      {"[Tv:25]", Plain},
      {"[Tv:0][Tf:8][Tf:257][Ts:4]", {312, 81, 319, 88}},
      {"[Ts:0]", {318, 93, 319, 100}},
      {"[Ts:1]", {316, 93, 319, 100}},
      {"[Tr:300][Tl:313][Tr:315]", {313, 93, 314, 100}},
      {"[Tr:315][Tr:321][Tl:321]", {312, 93, 314, 100}},
      {"[Tl:316][Tr:314]", {}},
      {"[Tl:320]", {}},
      {"[Tc:256]", {}},
  };
  for (const auto& [commands, box] : cases) {
    IntroOnPc intro;
    intro.Play(commands + Solid);
    EXPECT_EQ(InkBox(intro.Frames[0]), box) << commands;
  }
}

TEST(Band, DoublesTheRowsOfABankFontFromAnOddMargin) {
  IntroOnPc intro;
  formats::FontBank bank{};
  // Bar codes are equal in all rows of a glyph and could not show which row was drawn, so both
  // fonts get an 'a' whose rows differ.
  for (size_t row = 0; row < 16; ++row) bank[1]['a' * 16 + row] = row + 1;
  intro.Fonts = far::Block(bank);
  intro.Data.Fonts[4].FontSelector = intro::FontChoice::FromBank;
  for (size_t row = 0; row < 8; ++row) intro.Pc.Screen.RomFont(3)['a' * 8 + row] = 101 + row;
  intro.Play("[Td:1][Tv:3]a[Tf:4]a", 2);
  for (size_t row = 0; row < 32; ++row) {
    const std::string codes = support::ReadBarCodes(intro.Frames[1], 81 + row, 2);
    // Pairs of rows count from the glyph's own top, not from even rows of the screen: with margin
    // 3, rows 3 and 4 show 101, and rows 5 and 6 show 102.
    EXPECT_EQ(codes[0], row >= 3 && row < 19 ? 101 + (row - 3) / 2 : 0) << row;
    EXPECT_EQ(codes[1], row / 2 + 1) << row;
  }
}

TEST(Band, PatternsLayOutARunOfColoursOrTheColoursGiven) {
  // The list entries at top left, top right, bottom left, bottom right, and row 15 of column 2.
  const struct {
    // How many colours Tg takes for the pattern. The diagonal patterns reach entry 31 + 7 = 38,
    // one past their 38 colours, and then the last colour serves again.
    int Count;
    std::array<int, 5> Cells;
  } patterns[] = {
      {32, {31, 31, 0, 0, 16}}, {32, {0, 0, 31, 31, 15}}, {8, {0, 7, 0, 7, 2}},
      {8, {7, 0, 7, 0, 5}},     {38, {0, 7, 31, 38, 17}}, {38, {7, 0, 38, 31, 20}},
      {38, {31, 38, 0, 7, 18}}, {38, {38, 31, 7, 0, 21}}, {18, {18, 18, 18, 18, 1}},
  };
  const std::pair<int, int> places[] = {{0, 0}, {0, 7}, {31, 0}, {31, 7}, {15, 2}};
  for (size_t p = 0; p < 9; ++p) {
    const int count = patterns[p].Count;
    // Ti gives a run of colours from its start, and 296 wraps to 40. Pattern 9 does not exist, so
    // the two commands for it must leave the run alone.
    std::string script = "[Tf:2][Td:1][Ti:" + std::to_string(p) + ",296][Ti:9,1][Tg:9,1]" + Solid;
    script += "[Tg:" + std::to_string(p);
    // Going down in twos keeps these colours apart from the run, which climbs by one. For 38
    // colours the last is 100 - 74 = 26.
    for (int i = 0; i < count; ++i) script += "," + std::to_string(100 - 2 * i);
    IntroOnPc intro;
    intro.Play(script + "]" + Solid, 2);
    for (size_t i = 0; i < 5; ++i) {
      const auto [row, column] = places[i];
      const int cell = patterns[p].Cells[i];
      EXPECT_EQ(GlyphPixel(intro.Frames[0], row, column), 40 + cell) << p;
      EXPECT_EQ(GlyphPixel(intro.Frames[1], row, column), 100 - 2 * std::min(cell, count - 1)) << p;
      // For columns below 8 the subtraction wraps, but adding 312 wraps it back, so this reads the
      // previous glyph, now eight columns to the left.
      EXPECT_EQ(GlyphPixel(intro.Frames[1], row, column - 8), 40 + cell) << "colours travel along";
    }
  }
}

TEST(Band, MaskColoursStayInFrontUntilTheNextMaskCommand) {
  IntroOnPc intro;
  const Bytes picture = support::TestPixels();
  const int masked = GlyphPixel(picture, 12, 1);
  // With 256 added, only the low byte matches the picture. The text covers this pixel, which shows
  // that a mask colour is compared as a whole.
  const std::string near_miss = std::to_string(GlyphPixel(picture, 12, 2) + 256);
  intro.Play("[Tm:" + near_miss + ",0,0,0,0,0,0," + std::to_string(masked) + "]" + Solid +
                 "[Tm:277,277,277,277,277,277,277,277]" + Solid,
             2);
  EXPECT_EQ(GlyphPixel(intro.Frames[0], 12, 1), masked);
  EXPECT_EQ(GlyphPixel(intro.Frames[0], 12, 2), 1);
  EXPECT_EQ(GlyphPixel(intro.Frames[1], 12, 1), 1);
}

TEST(Band, TurnsOnReachingATurningRowAndLeavesNothingBehind) {
  // Rows holds the band's top after each frame. In the first case the step from 82 would reach the
  // turning row 83, so the band waits a frame at 82 and then climbs. With both turning rows at 82
  // it is stuck at 81. Tb:167 is out of range, so the turn at 166 stays in force.
  const struct {
    uint16_t Start;
    std::string Script;  // with '.' for a solid glyph, which lasts a frame
    std::vector<int> Rows;
  } cases[] = {
      {80, "[Tt:79][Tb:83][Tw:0].......", {81, 82, 82, 81, 80, 80, 81}},
      {80, "[Tt:82][Tb:82][Tw:256]....", {81, 81, 81, 81}},
      {80, "[Tw:3].[Tw:3].[Tw:7].[Tw:259].[Tw:4].", {79, 80, 79, 80, 80}},
      {163, "[Tb:166][Tb:167][Tw:0]....", {164, 165, 165, 164}},
      {2, "[Tw:1]...", {1, 1, 2}},
  };
  for (auto test : cases) {
    IntroOnPc intro;
    intro.Data.Band.BandY = test.Start;
    std::replace(test.Script.begin(), test.Script.end(), '.', '\xFF');
    intro.Play("[Tf:2][Td:1]" + test.Script, test.Rows.size());
    for (int frame = 0; frame < static_cast<int>(test.Rows.size()); ++frame) {
      const int top = test.Rows[frame];
      // Text left behind at an earlier height would stretch the box beyond these 32 rows. Its left
      // edge moves out because each frame adds another solid glyph.
      EXPECT_EQ(InkBox(intro.Frames[frame]), (Box{312 - 8 * frame, top + 1, 319, top + 32}))
          << test.Script << ", frame " << frame;
    }
  }
}

// If the script were read on, its own Ts:3 would set the text moving and the second glyph would
// show in colour 1 well within 20 frames.
TEST(Band, AStoredSpeedOfZeroNeverMovesOrReadsOn) {
  IntroOnPc intro;
  intro.Data.Band.BandSpeed = 0;
  intro.Data.Content.Script = ScriptOf("[Tc:1]" + Solid + "[Ts:3]" + Solid + "[END]");
  intro.Run(20);
  EXPECT_TRUE(intro.Frames.back() == support::TestPixels());
}

}  // namespace
