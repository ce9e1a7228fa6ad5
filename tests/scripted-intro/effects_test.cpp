// The flow, the effects, and what the script does to palette and display.
#include <numeric>

#include "scripted-intro/primitives.h"
#include "tests/scripted-intro/fixture.h"
#include "tests/support/breaks.h"
#include "tests/support/text.h"

namespace {

using sim::Bytes;
using support::TestPalette;
using support::TestPixels;
using testing::ElementsAre;

// The test palette after each register of the list has taken the old colour of another.
Bytes PaletteWith(const std::map<int, int>& moves) {
  // Colours are read from an untouched copy, so a move cannot pick up what an earlier one wrote,
  // and swaps and rings come out right.
  const Bytes old = TestPalette();
  Bytes palette = old;
  for (const auto& [to, from] : moves) std::copy_n(&old[3 * from], 3, &palette[3 * to]);
  return palette;
}

// Colourless text keeps the first frame equal to the picture. The fixture leaves two keys in the
// buffer, so one remaining means that exactly one was taken. The note lasts 200 ticks and is still
// sounding when the key comes, so the speaker check at the end covers a tone that had to be cut
// off.
TEST(Intro, TakesOneKeyAndPutsEverythingBackWhateverItStartsWith) {
  for (int8_t start = 0; start < 4; ++start) {
    IntroOnPc intro;
    intro.Settings.StartIndex = start;
    intro.Data.Content.Song = intro::Song({intro::Note(intro::A, 4, 200 * intro::Tick)});
    intro.AfterFrame = [&] { EXPECT_TRUE(intro.Pc.Sound.Sounding()); };
    EXPECT_EQ(intro.Play("[Tc:0][M:1][Sw:10]"), 0);

    EXPECT_TRUE(intro.Frames[0] == TestPixels());
    EXPECT_EQ(intro.Palettes[0], TestPalette());
    EXPECT_EQ(intro.Pc.Keys.Buffer.size(), 1);
    EXPECT_TRUE(intro.Pc.Irq.Vectors == sim::Interrupts::AtBoot());
    EXPECT_EQ(intro.Pc.Sound.SystemControl, sim::Speaker().SystemControl);
    EXPECT_EQ(support::TextInColour(intro.Pc.Screen.Text, 7).substr(0, 65),
              "The boat is out and the sun is up. Thank you for calling. -- VUD ");
    EXPECT_EQ(intro.Pc.System[dos::Handle::StandardOutput].Content, "\r");
  }
}

// The helper moves the break one look later on each round, until a run makes fewer looks than
// that. A long note keeps sounding to the end, which gives the helper's check for silence
// something to find.
TEST(Intro, GoesOnToItsEndWhereverDosMeetsABreak) {
  support::WithABreakAtEachCall<IntroOnPc>([](IntroOnPc& intro) {
    intro.Data.Content.Song = intro::Song({intro::Note(intro::A, 4, 200 * intro::Tick)});
    EXPECT_EQ(intro.Play("[M:1][Sw:10]"), 0);
  });
}

TEST(StartEffects, TheTextFadesToBlackAStepARetrace) {
  IntroOnPc intro;
  intro.Settings.StartIndex = 1;
  sim::Display& screen = intro.Pc.Screen;
  Bytes brightest;
  screen.OnRetraceSeen = [&] {
    // This is the last component of register 255. The condition leaves out the retraces seen after
    // the switch to the picture's mode.
    if (screen.State.CurrentMode == video::Mode::ColourText80) brightest.push_back(screen.Dac[767]);
  };
  intro.Run(1);
  ASSERT_EQ(brightest.size(), 64);
  for (int step = 0; step < 64; ++step) EXPECT_EQ(brightest[step], 63 - step);
}

TEST(StartEffects, TheGlyphsSlideOutAPixelEverySecondTick) {
  for (const int8_t effect : {2, 3}) {
    IntroOnPc intro;
    intro.Settings.StartIndex = effect;
    sim::Display& screen = intro.Pc.Screen;
    // The font takes 8192 bytes, 256 glyphs of 32. The extra byte behind them must keep its 0xFF,
    // which is why exactly 8192 zeros are expected before the mode changes.
    screen.FontPlane.assign(8193, 0xFF);
    Bytes seen;
    intro.Pc.Irq[interrupts::Vector::TimerTick] = sim::Interrupts::TickEntry;
    sim::Action watch = [&] {
      // A tick can interrupt the effect, so the font plane has to be mapped out again whenever one
      // arrives.
      EXPECT_FALSE(screen.FontPlaneIsMapped());
      if (screen.State.CurrentMode == video::Mode::ColourText80)
        seen.push_back(screen.FontPlane[8191]);
    };
    intro.Pc.Irq.OnTick = interrupts::TickHandler::Of<&sim::Action::operator()>(watch);
    screen.BeforeModeSet = [&] {
      if (screen.State.CurrentMode != video::Mode::ColourText80) return;
      EXPECT_EQ(std::count(screen.FontPlane.begin(), screen.FontPlane.end(), 0), 8192);
      // The effect has to put back the registers it used to reach the font, before the mode set
      // could hide that it did not.
      EXPECT_EQ(screen.Graphics, sim::Display().Graphics);
      EXPECT_EQ(screen.Sequencer, sim::Display().Sequencer);
    };
    intro.Run(1);
    ASSERT_EQ(seen.size(), 16);
    for (int tick = 0; tick < 16; ++tick) {
      // Effect 2 shifts right and effect 3 left, a pixel every two ticks: ticks 0 and 1 see 0xFF,
      // ticks 2 and 3 see 0x7F or 0xFE, and the last two 0x01 or 0x80.
      EXPECT_EQ(seen[tick], (effect == 2 ? 0xFF >> tick / 2 : 0xFF << tick / 2) & 0xFF);
    }
  }
}

TEST(PictureEffects, EachWipeCoversEveryPixelAtItsOwnStepInAndOut) {
  // StepOf tells at which step a pixel changes, both when the picture comes in and when it goes.
  // Effect 1, for example, starts with row 199 and reaches row 0 at step 199.
  const struct {
    int Steps;
    int (*StepOf)(int x, int y);
  } wipes[] = {
      {200, [](int, int y) { return 199 - y; }},
      {200, [](int, int y) { return y; }},
      {320, [](int x, int) { return 319 - x; }},
      {320, [](int x, int) { return x; }},
      {100, [](int, int y) { return std::min(y, 199 - y); }},
      {100, [](int, int y) { return std::max(99 - y, y - 100); }},
      {160, [](int x, int) { return std::min(x, 319 - x); }},
      {160, [](int x, int) { return std::max(159 - x, x - 160); }},
  };
  for (int8_t effect = 1; effect <= 8; ++effect) {
    const auto& wipe = wipes[effect - 1];
    IntroOnPc intro;
    intro.Settings = {0, effect, effect};
    intro.Data.Slots[0] = {.First = 0, .Last = 6, .Delay = 1, .Type = 1};
    // There are two waits to a step and two to the frame between the wipes. With 200 steps that
    // makes 401 screens: 0 to 199 going in, 200 for the frame, and 201 to 400 going out.
    std::vector<Bytes> screens;  // at the second of each pair of waits
    intro.Pc.Screen.OnRetraceSeen = [&, waits = 0]() mutable {
      if (++waits % 2 == 0) screens.push_back(intro.Pc.Screen.Pixels);
    };
    intro.Run(1);

    ASSERT_EQ(screens.size(), 2 * wipe.Steps + 1) << int{effect};
    for (const int step : {0, 1, wipe.Steps / 2, wipe.Steps - 1}) {
      Bytes going_in = TestPixels();
      Bytes going_out = TestPixels();
      for (int i = 0; i < 64'000; ++i) {
        (wipe.StepOf(i % 320, i / 320) <= step ? going_out : going_in)[i] = 0;
      }
      EXPECT_TRUE(screens[step] == going_in) << int{effect} << ", step " << step;
      EXPECT_TRUE(screens[wipe.Steps + 1 + step] == going_out) << int{effect} << ", step " << step;
    }
    // Slot 0 turns seven colours by one place at each step and once in the frame. After 200 steps
    // that is 201 turns, and 201 % 7 = 5, so register 0 holds the old colour of register 5.
    EXPECT_EQ(intro.Palettes[0][0], TestPalette()[3 * ((wipe.Steps + 1) % 7)]) << "cycling goes on";
  }
}

TEST(PictureEffects, TheFadeInClimbsFromBlackEvenAtExit) {
  IntroOnPc intro;
  intro.Settings = {0, 9, 9};
  sim::Display& screen = intro.Pc.Screen;
  int waits = 0;
  screen.OnRetraceSeen = [&] {
    const int wait = waits++ % 130;
    if (wait >= 128) return;  // the frame between the two fades
    Bytes expected = TestPalette();
    // Each level lasts two retraces, and a component stops climbing at its own value: one of 40
    // gets there at wait 80 and stays.
    for (uint8_t& component : expected) component = std::min<int>(component, wait / 2);
    EXPECT_EQ(screen.Dac, expected) << waits;
    // At exit the palette climbs a second time, but over a screen that has already been cleared.
    EXPECT_TRUE(screen.Pixels == (waits < 130 ? TestPixels() : Bytes(64'000))) << waits;
  };
  intro.Run(1);
  EXPECT_EQ(waits, 128 + 2 + 128);
}

TEST(PictureEffects, TheRunningFadeOutGoesOnWithTheScriptFor63Frames) {
  IntroOnPc intro;
  intro.Settings.ExitIndex = 10;
  Bytes dac, pixels;
  // The hook runs before each mode set and overwrites what it kept, so the state from just before
  // the return to text mode is what remains.
  intro.Pc.Screen.BeforeModeSet = [&] {
    dac = intro.Pc.Screen.Dac;
    pixels = intro.Pc.Screen.Pixels;
  };
  // One frame before the key and 63 after it bring in 64 characters: 61 times a, then b, c and d.
  // Register 0 is set as b comes in, so it fades for three frames only: 10 becomes 7, 2 stops at
  // 0, and 63 becomes 60.
  intro.Play(std::string(61, 'a') + "[Pc:0,10,2,63]bcde", 1);
  Bytes expected(768);
  expected[0] = 7;
  expected[2] = 60;
  EXPECT_EQ(dac, expected);
  EXPECT_EQ(support::ReadBarCodes(pixels, 96, 4), "abcd");
  EXPECT_EQ(pixels[0], TestPixels()[0]);
}

TEST(Cycling, SlotsRotateTheirRanges) {
  // Each pair is a register and the one whose colour it takes. Ranges may run past 255 to 0, and a
  // register of 266 counts as 10, but slot numbers 16 and 256 are ignored. Slots turn in the order
  // of their numbers, not of the commands: slot 0 swaps 1 and 2 first, then slot 1 swaps 2 and 3,
  // so register 3 ends with the colour of 1.
  const std::pair<std::string, std::map<int, int>> cases[] = {
      {"[Cc:0,10,12,1,1]", {{10, 11}, {11, 12}, {12, 10}}},
      {"[Cc:15,10,12,0,0]", {{10, 12}, {11, 10}, {12, 11}}},
      {"[Cc:0,266,12,3,200]", {{10, 12}, {11, 10}, {12, 11}}},
      {"[Cc:0,255,1,1,1]", {{255, 0}, {0, 1}, {1, 255}}},
      {"[Cf:3,254][Cl:3,0][Cs:3,1][Cd:3,0]", {{254, 0}, {255, 254}, {0, 255}}},
      {"[Cc:1,2,3,0,1][Cc:0,1,2,0,1]", {{1, 2}, {2, 3}, {3, 1}}},
      {"[Cs:0,1][Cd:0,0][Cs:1,1][Cd:1,1]", {}},
      {"[Cc:0,10,12,2,1][Cc:16,10,12,0,1][Cc:256,10,12,0,1]", {}},
  };
  for (const auto& [commands, moves] : cases) {
    IntroOnPc intro;
    intro.Play(commands + "ab", 2);
    EXPECT_EQ(intro.Palettes[1], PaletteWith(moves)) << commands;
  }
}

// The slot turns in frame 3 and has counted one frame more when Cd:0,2 stops it. Cd:0,0 starts it
// again with that count, so two more frames, 7 and 8, complete the three. By frame 10 it has
// counted two, and the shorter delay set there makes it turn in frame 11.
TEST(Cycling, ASlotKeepsItsCountWhileItIsOffOrChanged) {
  IntroOnPc intro;
  intro.Play("[Cc:0,0,1,0,3]abcd[Cd:0,2]ef[Cd:0,0]ghij[Cs:0,1]kl", 12);
  std::vector<size_t> rotations;
  for (size_t frame = 1; frame < 12; ++frame) {
    if (intro.Palettes[frame] != intro.Palettes[frame - 1]) rotations.push_back(frame);
  }
  EXPECT_THAT(rotations, ElementsAre(3, 8, 11));
}

TEST(Commands, SetAndRestoreColours) {
  IntroOnPc intro;
  // Pc wraps both register and components: 256 means register 0, and 258 means 2. Pr does not
  // wrap, and ignores a range that passes register 255, an empty one, or one that starts at 256.
  // The palettes are checked from the last frame back, adding one change each time.
  intro.Play("[Pc:256,1,258,3][Pc:255,4,5,6][Pr:255,2][Pr:0,0][Pr:256,1]a[Pr:255,1]b[Pr:0,256]", 3);
  Bytes expected = TestPalette();
  EXPECT_EQ(intro.Palettes[2], expected);
  std::iota(&expected[0], &expected[3], 1);
  EXPECT_EQ(intro.Palettes[1], expected);
  std::iota(expected.end() - 3, expected.end(), 4);
  EXPECT_EQ(intro.Palettes[0], expected);
}

TEST(Commands, BlankTheDisplayAndNoOtherBit) {
  IntroOnPc intro;
  Bytes clocking;
  intro.AfterFrame = [&] { clocking.push_back(intro.Pc.Screen.Sequencer[1]); };
  intro.Play("a[Sb:0]b[Sb:256]c[Sb:9]d", 4);
  // Bit 5 of the clocking mode register turns the display off, and bit 0 has to survive. Sb looks
  // at the low byte, so 256 blanks like 0, while 9 shows the picture again.
  EXPECT_THAT(clocking, ElementsAre(0x01, 0x21, 0x21, 0x01));
}

TEST(Delay, CountsChangesOfTheTickCount) {
  const std::pair<uint16_t, uint32_t> cases[] = {{0, 1},    {4, 1},      {5, 2},        {11, 3},
                                                 {100, 19}, {1004, 183}, {65535, 11927}};
  for (const auto& [hundredths, ticks] : cases) {
    sim::Machine pc;
    pc.Ticks = UINT32_MAX - 1;  // the count wraps on the way, as it does at midnight
    intro::DelayHundredths(hundredths);
    // Adding 2 undoes the starting value, since the count wraps: for 100 hundredths it stops at
    // 17, after 19 ticks. Even a delay of 0 waits for one change.
    EXPECT_EQ(pc.Ticks + 2, ticks) << hundredths;
  }
}

}  // namespace
