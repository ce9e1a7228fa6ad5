/*
 * Runs the menu's command shell on a simulated PC and checks what a child program is given and
 * what the menu takes back afterwards. Do runs an action inside a started menu, while Run plays
 * keys through the whole program. The simulated DOS records the children, so most checks are made
 * after the menu has returned. State that exists only while a child runs is checked from an action
 * put in the place of the Execute call.
 */
#include "tests/menu/fixture.h"

namespace {

using namespace std::string_literals;
using interrupts::Vector;

// The action runs at the moment when the child would own the machine. It can inspect the state or
// change it as a child might, and the menu then sees a successful start.
void InChild(MenuOnPc& menu, const sim::Action& action) {
  menu.Pc.System.Intercept[MenuOnPc::Call::Execute] = [action] {
    action();
    return dos::Error::None;
  };
}

TEST(RunCommandLine, BuildsTheTailAndParsesTheSecondAndThirdItem) {
  MenuOnPc menu;
  // With "/C " in front, the tail is 3 + 124 = 127 characters long.
  const std::string longest(124, 'x');
  menu.Do([&] {
    for (const std::string& line : {"REN A.* B.EXE"s, ""s, longest})
      menu.Shell.RunCommandLine(line);
  });
  const auto& children = menu.Pc.System.Children;
  ASSERT_EQ(children.size(), 3);
  EXPECT_EQ(children[0].Tail, "/C REN A.* B.EXE");
  EXPECT_EQ(children[0].FirstItem, "A.*");
  EXPECT_EQ(children[0].SecondItem, "B.EXE");
  EXPECT_THAT(menu.Pc.System.ParseControls, testing::ElementsAre(1, 0, 1, 1, 0, 0, 1, 0, 0));
  // An empty line starts the interpreter without "/C", that is, with no command to carry out.
  EXPECT_EQ(children[1].Tail, "");
  EXPECT_EQ(children[2].Tail, "/C " + longest);
}

TEST(RunCommandLine, FindsTheInterpreterInTheFirstExactComspec) {
  // The name must match from the start of an entry and in capitals, so XCOMSPEC and comspec do not
  // count. The first of two wins, and without a match the path is \COMMAND.COM. The s suffix keeps
  // the zeros between the entries.
  const std::pair<std::string, const char*> cases[] = {
      {"XCOMSPEC=A\0COMSPEC=B:\\SH.COM\0COMSPEC=C\0"s, "B:\\SH.COM"},
      {"comspec=A\0COM\0"s, "\\COMMAND.COM"},
      {"", "\\COMMAND.COM"},
  };
  for (const auto& [environment, path] : cases) {
    MenuOnPc menu;
    menu.Pc.System.Environment = environment;
    menu.Run();
    EXPECT_EQ(menu.Pc.System.Children.at(0).Path, path);
  }
}

TEST(RunCommandLine, AChildGetsThePcAsItWasAndTheMenuTakesItBack) {
  for (const bool monochrome : {false, true}) {
    MenuOnPc menu;
    sim::Machine& pc = menu.Pc;
    if (monochrome) pc.Screen.SetMode(video::Mode::MonochromeText);
    InChild(menu, [&] {
      EXPECT_TRUE(pc.Irq.Vectors == sim::Interrupts::AtBoot());
      EXPECT_EQ(pc.System.BreakSetting, 1);
      EXPECT_EQ(pc.System.HeldParagraphs, sim::Dos::ProgramParagraphs);
      // The child gets a visible cursor, whose line depends on the display. The menu's own shape,
      // 0x2707, has the bit set that hides it.
      EXPECT_EQ(pc.Screen.Shape, monochrome ? 0x0C0C : 0x0707);
      EXPECT_EQ(MenuOnPc::Cursor(), std::pair(5, 9));
    });
    menu.Do([&] {
      const auto vectors = pc.Irq.Vectors;
      menu.Console.SetCursor(5, 9);
      menu.Shell.RunCommandLine("A");
      EXPECT_TRUE(pc.Irq.Vectors == vectors);
    });
    // Proves that a child was started; without one the expectations in the action would never have
    // been tested.
    EXPECT_EQ(pc.System.Children.size(), 1);
    EXPECT_EQ(pc.Irq[Vector::Keyboard], sim::Interrupts::KeyboardEntry);
    EXPECT_EQ(pc.System.BreakSetting, 0);
    EXPECT_EQ(pc.System.HeldParagraphs, pc.System.LargestBlock);
    EXPECT_EQ(pc.Screen.Shape, 0x2707);
  }
}

TEST(RunCommandLine, WhatAResidentChildChangesOutlastsTheMenu) {
  constexpr far::Address Resident = far::At(0x7000);
  MenuOnPc menu;
  sim::Machine& pc = menu.Pc;
  InChild(menu, [&] {
    // Acts like a program that stays resident: it takes over vectors, changes the break setting
    // and leaves less memory. The menu must adopt this as the new state, since putting back what
    // it saved before the child would cut the resident program off.
    pc.Irq[Vector::Keyboard] = pc.Irq[Vector::CriticalError] = Resident;
    pc.System.BreakSetting = 0;
    pc.System.LargestBlock = 0x5000;
  });
  EXPECT_EQ(menu.Run("xQx"), 0);
  EXPECT_EQ(pc.Irq[Vector::Keyboard], Resident);
  EXPECT_EQ(pc.Irq[Vector::CriticalError], Resident);
  EXPECT_EQ(pc.System.BreakSetting, 0);
  EXPECT_EQ(pc.System.HeldParagraphs, 0x5000);
}

TEST(RunCommandLine, ACursorLeftOnTheLastRowScrollsTheWindow) {
  MenuOnPc menu;
  // Counts from 0, so this is the 25th row, while Cursor() below counts from 1. The menu scrolls
  // rows 1 to 24 and leaves row 25 as it was.
  InChild(menu, [] { video::SetCursorPosition(0, {24, 30}); });
  menu.Do([&] {
    menu.Shell.ShowScreenImage("MAIN.VUD");
    menu.Shell.RunCommandLine("A");
  });
  EXPECT_EQ(MenuOnPc::Cursor(), std::pair(24, 1));
  EXPECT_EQ(menu.Row(24), "");
  EXPECT_EQ(menu.Row(25), std::string(80, '.'));
}

}  // namespace
