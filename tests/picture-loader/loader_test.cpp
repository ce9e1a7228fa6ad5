/*
 * Runs the picture loader on a simulated PC and checks what reaches the screen: fades, wipes,
 * palette rotation and the two scrollers. A test changes Settings or Data in a LoaderOnPc, then
 * calls Run or Scroll, which copy the pixels and palette of each frame for examination afterwards.
 * What happens between frames is caught by hooks on the screen, which have to be set before the
 * run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/simulated/machine.h"
#include "picture-loader/data/shipped.h"
#include "picture-loader/picture_loader.h"
#include "tests/support/breaks.h"
#include "tests/support/picture.h"

namespace {

using namespace loader;
using sim::Bytes;
using support::Box;
using support::InkBox;
using support::TestPalette;
using support::TestPixels;
using testing::ElementsAre;

// The shipped data, with bar codes for fonts 1 and 5, and scroller 2 standing at speed 8.
struct LoaderOnPc {
  LoaderOnPc() {
    support::MakeBarCodeFont(Data.Fonts[0], 16);
    support::MakeBarCodeFont(Data.Fonts[4], 16, 1);
    Settings.MotionState2 = Stand;
    Settings.SpeedLevel2 = 3;
    Settings.ScrollSpeed2 = 8;
    Settings.ShiftWords2 = 160;
  }

  // Keeps the screen of each frame, and presses a key at the end of the last.
  int Run(size_t frames) {
    for (size_t frame = 1; frame <= frames; ++frame) {
      Pc.User.emplace_back([this, last = frame == frames] {
        Frames.push_back(Pc.Screen.Pixels);
        Palettes.push_back(Pc.Screen.Dac);
        // Two keys arrive at once so that a test can see the loader take just one. With frames = 0
        // no key would come at all.
        if (last) Pc.Keys.Buffer = {{'a', 0}, {'b', 0}};
      });
    }
    PictureLoader program(Data, Picture, BackBuffer);
    return sim::Machine::Run([&] { program.RunPictureLoader(); });
  }

  void Scroll(const ScrollText& text, size_t frames) {
    Settings.ScrollerOn2 = On;
    Data.Text2 = text;
    Run(frames);
  }

  // For each frame, one edge of the text on the screen.
  std::vector<int> Edges(int Box::*edge) const {
    std::vector<int> edges;
    for (const Bytes& frame : Frames) edges.push_back(InkBox(frame).*edge);
    return edges;
  }

  sim::Machine Pc;
  LoaderDataSet Data = Shipped;
  LoaderSettings& Settings = Data.Settings;
  far::Block<formats::PictureData> Picture{support::TestPicture()};
  far::Block<formats::Pixels> BackBuffer;
  std::vector<Bytes> Frames, Palettes;
};

// Inked in all 8 columns and 16 rows of the bar-code font, so its ink box is the whole character
// cell.
constexpr uint8_t Solid = 0xFF;

Bytes Mapped(Bytes bytes, const std::function<int(int)>& function) {
  for (uint8_t& byte : bytes) byte = function(byte);
  return bytes;
}

// 'y' does not switch these on, so the frames must show the bare picture. Load 0 is the full
// palette over a black screen, loads 1 to 65 are steps 0 to 64 of the fade-in, and 65 to 129 those
// of the fade-out, which share load 65. The picture arrives between loads 1 and 2, while all
// colours are black.
TEST(Loader, FadesInShowsThePictureTakesOneKeyAndFadesOut) {
  LoaderOnPc loader;
  loader.Settings.ScrollerOn1 = loader.Settings.ScrollerOn2 = loader.Settings.RotationOn = 'y';
  std::vector<Bytes> loads;
  loader.Pc.Screen.OnPaletteLoad = [&] {
    if (loads.size() <= 2) {
      EXPECT_TRUE(loader.Pc.Screen.Pixels == (loads.size() < 2 ? Bytes(64'000) : TestPixels()));
    }
    if (loads.size() == 65) {
      EXPECT_EQ(loader.Pc.Screen.StatusReads, 0);
    }
    loads.push_back(loader.Pc.Screen.Dac);
  };
  EXPECT_EQ(loader.Run(60), 0);

  ASSERT_EQ(loads.size(), 2 + 64 + 64);
  EXPECT_EQ(loads[0], TestPalette());
  for (int step = 0; step <= 64; ++step) {
    EXPECT_EQ(loads[1 + step], Mapped(TestPalette(), [=](int c) { return std::min(c, step); }));
    EXPECT_EQ(loads[65 + step],
              Mapped(TestPalette(), [=](int c) { return std::max(c - step, 0); }));
  }
  for (const Bytes& frame : loader.Frames) EXPECT_TRUE(frame == TestPixels());
  EXPECT_EQ(loader.Pc.Keys.Buffer.size(), 1);
  EXPECT_EQ(loader.Pc.Screen.State.CurrentMode, video::Mode::ColourText80);
  EXPECT_EQ(loader.Pc.System[dos::Handle::StandardOutput].Content,
            "Made by VUD, who leave the lamp on...");
}

TEST(Loader, GoesOnToItsEndWhereverDosMeetsABreak) {
  support::WithABreakAtEachCall<LoaderOnPc>(
      [](LoaderOnPc& loader) { EXPECT_EQ(loader.Run(1), 0); });
}

// A wipe goes over 25 bands of 8 rows three times, so the band at y = 8 changes in rows 8 to 11,
// then 12 to 14, then 15. Two wipes give 150 changes.
TEST(Loader, WipesCoverEveryBandInThreePassesARetraceApart) {
  LoaderOnPc loader;
  loader.Settings.EntryEffect = 2;
  loader.Settings.ExitEffect = '1';
  std::vector<std::vector<int>> changes;  // the rows that changed between two retraces
  Bytes last(64'000);
  const auto compare = [&] {
    if (loader.Pc.Screen.State.CurrentMode != video::Mode::Graphics256) return;
    const Bytes& now = loader.Pc.Screen.Pixels;
    std::vector<int> rows;
    for (int row = 0; row < 200; ++row) {
      if (!std::equal(&now[row * 320], &now[row * 320] + 320, &last[row * 320]))
        rows.push_back(row);
    }
    if (!rows.empty()) changes.push_back(rows);
    last = now;
  };
  // Comparing before a mode change as well catches a last step of the exit wipe that no retrace
  // follows.
  loader.Pc.Screen.OnRetraceSeen = loader.Pc.Screen.BeforeModeSet = compare;
  loader.Run(1);

  std::vector<std::vector<int>> expected;
  for (int wipe = 0; wipe < 2; ++wipe) {
    for (int y = 0; y < 200; y += 8) expected.push_back({y, y + 1, y + 2, y + 3});
    for (int y = 0; y < 200; y += 8) expected.push_back({y + 4, y + 5, y + 6});
    for (int y = 0; y < 200; y += 8) expected.push_back({y + 7});
  }
  EXPECT_EQ(changes, expected);
  EXPECT_TRUE(loader.Frames[0] == TestPixels());
  EXPECT_TRUE(last == Bytes(64'000));
}

// Registers 10 to 12 are copied to 253 to 255, moved on by one colour a frame: in frame 1 register
// 253 shows colour 11, and frame 4 equals frame 1. The fade-out must start from the stored
// palette, not the rotated one.
TEST(Loader, RotatesARangeIntoOtherRegistersAndFadesFromTheStoredPalette) {
  LoaderOnPc loader;
  loader.Settings.RotationOn = On;
  loader.Settings.RotationPaletteOffset = 3 * 10;
  loader.Settings.RotationBytes = 3 * 3;
  loader.Settings.RotationFirstIndex = 253;
  loader.Data.FadeOutSteps = 1;
  Bytes at_end;
  loader.Pc.Screen.BeforeModeSet = [&] { at_end = loader.Pc.Screen.Dac; };
  loader.Run(4);

  for (size_t frame = 1; frame <= 4; ++frame) {
    Bytes expected = TestPalette();
    for (size_t i = 0; i < 9; ++i) expected[3 * 253 + i] = expected[30 + (i + 3 * frame) % 9];
    EXPECT_EQ(loader.Palettes[frame - 1], expected) << frame;
  }
  EXPECT_EQ(at_end, Mapped(TestPalette(), [](int c) { return std::max(c - 1, 0); }));
}

// At speed 8 a frame brings in one character, so there are as many frames as characters. Font 5
// draws a as b, which makes a font change readable. A SelectFont operand that names no font is
// shown as a character, and row colours may equal control codes without acting as them.
TEST(Scroller, ShowsTheCharactersBetweenTheControlCodes) {
  RowColours awkward = ColoursFrom(0xE7);  // TextEnd and every other code among them
  awkward[0] = 1;
  awkward[1] = TextEnd;
  const std::pair<ScrollText, std::string> cases[] = {
      {Text("ab"), "ab ab "},
      {Text("\xF0\xF8\xE8"), "\xF0\xF8\xE8 "},
      {Text("é░"), "\x82\xB0 \x82"},
      {Text("a", SelectFont, '5', "a", SelectFont, '1', "a"), "aba a"},
      {Text("a", SelectFont, '2', "a"), std::string("a\0\0\0", 4)},
      {Text(SelectFont, '6', SelectFont, '0', SelectFont, TextEnd, "a"),
       "60\xE7"
       "a 6"},
      {Text(SetRowColours, awkward, "a", SetMotion, Stand, "b"), "ab a"},
      {Text(MotionSlower, SetMotion, TextEnd, "ab"), "ab a"},
  };
  for (const auto& [text, shown] : cases) {
    LoaderOnPc loader;
    loader.Scroll(text, shown.size());
    EXPECT_EQ(support::ReadBarCodes(loader.Frames.back(), 50, shown.size()), shown);
  }
}

// The speeds are 8, 4, 2 and 0. SpeedUp changes nothing at 8; Solid then takes 1 frame, a takes 2
// and b 4. At 0, x and y use up a frame each undrawn, so the edge stays at 296. The extra
// SpeedDown is lost, and one SpeedUp brings c in at 2.
TEST(Scroller, SpeedCodesActAtOnceAndStopAtTheirLimits) {
  LoaderOnPc loader;
  loader.Scroll(Text(SpeedUp, Solid, SpeedDown, "a", SpeedDown, "b", SpeedDown, SpeedDown, "xy",
                     SpeedUp, "c"),
                13);
  EXPECT_THAT(loader.Edges(&Box::Left),
              ElementsAre(312, 308, 304, 302, 300, 298, 296, 296, 296, 294, 292, 290, 288));
  EXPECT_EQ(support::ReadBarCodes(loader.Frames.back(), 50, 4),
            "\xFF"
            "abc");
}

// The first case goes from row 50 to 54; 2 more would pass 55, so it stands for a frame and turns.
// Codes act again when the text wraps: in the third case the step drops from 2 to 1 and then 0,
// and in the last it stops growing at 5.
TEST(Scroller, BouncesAndStandsForAFrameAtEachTurn) {
  const struct {
    ScrollText Text;
    int MinRow, MaxRow, Step;
    std::vector<int> Tops;
  } cases[] = {
      {Text(Solid), 50, 55, 2, {52, 54, 54, 52, 50, 50, 52}},
      {Text(Solid, SetMotion, MoveUp, "a", SetMotion, Stand, "bc"), 50, 99, 1, {51, 50, 50, 50}},
      {Text(MotionSlower, Solid), 50, 99, 2, {51, 52, 52, 52, 52, 52}},
      {Text(MotionFaster, Solid), 5, 179, 4, {10, 15, 20, 25, 30}},
  };
  for (const auto& test : cases) {
    LoaderOnPc loader;
    loader.Settings.MotionState2 = '?';
    loader.Settings.MinPosition2 = Rows(test.MinRow);
    loader.Settings.MaxPosition2 = Rows(test.MaxRow);
    loader.Settings.MotionStep2 = Rows(test.Step);
    loader.Scroll(test.Text, test.Tops.size());
    EXPECT_EQ(loader.Edges(&Box::Top), test.Tops);
  }
}

// The step must stay at 25 rows: with 26, an offset of 179 + 26 rows of 320 pixels would be
// 65,600, more than sixteen bits hold. Row 154 is the trail of frame 1, and row 194 the foot of
// the text now at 179.
TEST(Scroller, AFastStepLeavesATrailAndNeverOutgrowsSixteenBits) {
  LoaderOnPc loader;
  loader.Settings.MotionState2 = MoveDown;
  loader.Settings.MinPosition2 = Rows(129);
  loader.Settings.MaxPosition2 = Rows(179);
  loader.Settings.MotionStep2 = Rows(25);
  loader.Scroll(Text(MotionFaster, Solid), 2);
  EXPECT_EQ(InkBox(loader.Frames[1]), (Box{304, 154, 319, 194}));
}

TEST(Scroller, TheSecondLiesOverTheFirstWhichKeepsToItsColumns) {
  LoaderOnPc loader;
  loader.Settings.ScrollerOn1 = On;
  loader.Settings.MotionState1 = Stand;
  loader.Data.Text1.fill(Solid);
  // Colour 0 is transparent, so in row 3 the first scroller shows through the second.
  loader.Data.RowColours2[3] = 0;
  ScrollText halves{};
  halves.fill(0xF0);
  loader.Scroll(halves, 170);

  Bytes expected = TestPixels();
  for (size_t row = 0; row < 16; ++row) {
    for (size_t x = 0; x < 320; ++x) {
      uint8_t& pixel = expected[(50 + row) * 320 + x];
      if (x >= 5 && x < 315) pixel = 10 + row;
      if (x % 8 < 4 && row != 3) pixel = 30 + row;
    }
  }
  EXPECT_TRUE(loader.Frames.back() == expected);
}

TEST(Scroller, AGlyphCrossesTheWholeScreenAndIsGone) {
  LoaderOnPc loader;
  // The zeros after Solid draw nothing. In frame 40 the left edge is at 320 - 8 * 40 = 0, and one
  // frame later the glyph has left the screen.
  ScrollText lone{Solid};
  lone.back() = TextEnd;
  loader.Scroll(lone, 41);
  EXPECT_EQ(InkBox(loader.Frames[39]), (Box{0, 50, 7, 65}));
  EXPECT_TRUE(loader.Frames[40] == TestPixels());
}

}  // namespace
