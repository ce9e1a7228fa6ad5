#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menu/menu_shell.h"
#include "pc/bios_data.h"
#include "pc/simulated/machine.h"
#include "tests/support/text.h"

// A fresh menu on a fresh PC that has all the screens.
struct MenuOnPc {
  using Call = sim::Dos::Call;

  static constexpr uint8_t PrintScreen = 0x37;
  static constexpr uint8_t NumLock = 0x45;
  static constexpr uint8_t ScrollLock = 0x46;

  MenuOnPc() { Pc.System.Files = support::LabelledScreens(); }

  // The whole program. The first key that it takes is the start screen's.
  int Run(std::string_view keys = "") {
    Pc.Type(keys);
    return sim::Machine::Run([this] { menu::RunMenuShell(Shell); });
  }

  // The set-up, and then a test's own steps.
  int Do(const sim::Action& steps) {
    return sim::Machine::Run([&] {
      Shell.System.SetUp();
      steps();
    });
  }

  void PressCtrl(uint8_t code) { Pc.SendScanCode(code, bios::CtrlDown); }
  void ThenPressCtrl(uint8_t code) {
    Pc.User.emplace_back([this, code] { PressCtrl(code); });
  }

  void Fail(Call call, dos::Error error) {
    Pc.System.Intercept[call] = [error] { return error; };
  }
  void Redirect(dos::Handle handle, const std::string& content = "") {
    Pc.System[handle] = {.Content = content};
  }

  std::string Row(size_t row) const { return support::TextRow(Pc.Screen.Text, row - 1); }
  std::string Output() { return Pc.System[dos::Handle::StandardOutput].Content; }

  // Counted from 1, as the menu does.
  static std::pair<int, int> Cursor() {
    const video::Position place = video::GetCursor(0).Place;
    return {place.Row + 1, place.Column + 1};
  }

  void ExpectEverythingPutBack() const {
    EXPECT_TRUE(Pc.Irq.Vectors == sim::Interrupts::AtBoot());
    EXPECT_EQ(Pc.Irq.MaskedLines, sim::Interrupts().MaskedLines);
    EXPECT_EQ(Pc.System.BreakSetting, 1);
    EXPECT_EQ(Pc.Screen.Shape, 0x0607);
  }

  sim::Machine Pc;
  menu::Shell Shell;
  menu::Console& Console = Shell.Terminal;
};
