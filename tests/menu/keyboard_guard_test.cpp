/*
 * Checks what the keyboard guard does with scan codes and what the menu makes of its requests. On
 * an interrupt the guard passes a byte on or swallows it, and raises flags for echo, pause and
 * break, which the program acts on later, as in CheckBreak. The first test puts a guard straight
 * into the vectors of a bare machine; the others go through MenuOnPc.
 */
#include "tests/menu/fixture.h"

namespace {

using bios::AltDown;
using bios::CtrlDown;
using interrupts::Vector;

// Bit 7 of a code marks a release, so 0x9E releases what 0x1E pressed. While paused, shift keys
// and the prefix bytes are passed on without ending the pause, whereas an ordinary key such as
// 0x1E ends it and is swallowed.
TEST(KeyboardGuard, SwallowsAndRecordsByteByByte) {
  constexpr uint8_t Both = CtrlDown | AltDown;
  enum State { Running, Paused, Networked };
  const struct {
    State Before;
    uint8_t Shift, Code;
    std::string Outcome;
  } cases[] = {
      {Running, 0, 0x1E, "passed"},
      {Running, 0, 0x46, "passed"},
      {Running, CtrlDown, 0xC6, "passed"},
      {Running, CtrlDown, 0x37, "passed echo"},
      {Running, CtrlDown, 0x45, "swallowed pause"},
      {Running, Both, 0x45, "swallowed"},
      {Running, CtrlDown, 0x46, "swallowed break"},
      {Running, Both, 0x46, "swallowed"},
      {Networked, Both, 0x46, "passed"},
      {Paused, 0, 0xE0, "passed"},
      {Paused, 0, 0xE1, "passed"},
      {Paused, CtrlDown, 0x9D, "passed"},
      {Paused, 0, 0x2A, "passed"},
      {Paused, 0, 0xB6, "passed"},
      {Paused, CtrlDown, 0xC5, "swallowed"},
      {Paused, 0, 0x45, "swallowed"},
      {Paused, 0, 0x46, "swallowed"},
      {Paused, 0, 0x52, "swallowed"},
      {Paused, 0, 0x3A, "swallowed"},
      {Paused, 0, 0xB8, "swallowed"},
      {Paused, 0, 0x1E, "swallowed pause"},
      {Paused, 0, 0x9E, "swallowed pause"},
      {Paused, CtrlDown, 0x46, "swallowed pause"},
      {Paused, CtrlDown, 0x37, "swallowed echo pause"},
      {Paused, CtrlDown, 0xB7, "swallowed pause"},
  };
  for (const auto& test : cases) {
    sim::Machine pc;
    menu::KeyboardGuard guard;
    guard.Paused = test.Before == Paused;
    pc.System.Network = test.Before == Networked;
    // The old handler has to be saved before its vector is replaced, or the guard would pass bytes
    // on to itself.
    pc.Irq[Vector::PreviousKeyboard] = pc.Irq[Vector::Keyboard];
    pc.Irq[Vector::Keyboard] = guard.Entry(true);

    pc.SendScanCode(test.Code, test.Shift);

    std::string outcome;
    if (pc.Keys.PassedOn == sim::Bytes{test.Code}) outcome += "passed";
    if (pc.Keys.Acknowledgements == 1 && pc.Irq.EndsOfInterrupt == 1) outcome += "swallowed";
    if (guard.EchoToggleRequested) outcome += " echo";
    if (guard.PauseToggleRequested) outcome += " pause";
    if (guard.BreakRequested) outcome += " break";
    EXPECT_EQ(outcome, test.Outcome) << "case " << &test - cases;
  }
}

TEST(KeyboardGuard, AsksDos2ForNothingThatItLacks) {
  MenuOnPc menu;
  menu.Pc.System.Version = 210;
  menu.Pc.User.emplace_back([&] { menu.Pc.SendScanCode(0x46, CtrlDown | AltDown); });
  EXPECT_EQ(menu.Run("xQx"), 0);
  EXPECT_THAT(menu.Pc.Keys.PassedOn, testing::IsEmpty());
}

TEST(CheckBreak, APauseLastsUntilAKeyOrABreakAndBreaksNothing) {
  for (const uint8_t ending : {uint8_t{0x1E}, MenuOnPc::ScrollLock}) {
    MenuOnPc menu;
    // Neither the Shift nor the NumLock byte may end the pause. The empty User queue afterwards
    // shows that it lasted until the third.
    menu.ThenPressCtrl(0x2A);
    menu.ThenPressCtrl(MenuOnPc::NumLock);
    menu.ThenPressCtrl(ending);
    const int outcome = menu.Do([&] {
      menu.PressCtrl(MenuOnPc::NumLock);
      menu.Shell.System.CheckBreak();
    });
    EXPECT_EQ(outcome, sim::Machine::Returned);
    EXPECT_TRUE(menu.Pc.User.empty());
  }
}

// The break arrives while the pause is still just a request. RunCommandLine then ends the program
// before starting a child; x answers the closing prompt, as the buffered a and b are thrown away.
TEST(CheckBreak, ABreakEndsARequestedPauseAndIgnoresKeysTypedAhead) {
  MenuOnPc menu;
  menu.Pc.Keys.Buffer = {{'a', 0}, {'b', 0}};
  menu.Pc.Type("x");
  const int outcome = menu.Do([&] {
    menu.PressCtrl(MenuOnPc::NumLock);
    menu.PressCtrl(MenuOnPc::ScrollLock);
    menu.Shell.RunCommandLine("NEVER");
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_TRUE(menu.Pc.User.empty() && menu.Pc.Keys.Buffer.empty());
  EXPECT_TRUE(menu.Pc.System.Children.empty());
}

}  // namespace
