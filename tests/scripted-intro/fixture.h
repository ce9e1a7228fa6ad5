#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/simulated/machine.h"
#include "scripted-intro/data/shipped.h"
#include "scripted-intro/scripted_intro.h"
#include "tests/support/picture.h"

inline intro::ScrollScript ScriptOf(std::string_view text) {
  intro::ScrollScript script{};
  std::copy(text.begin(), text.end(), script.begin());
  return script;
}

// The shipped data with no effects, and bar codes for the ROM fonts.
struct IntroOnPc {
  IntroOnPc() {
    Settings = {0, 0, 0};
    support::MakeBarCodeFont(Pc.Screen.RomFont(3), 8);
    support::MakeBarCodeFont(Pc.Screen.RomFont(2), 14);
    support::MakeBarCodeFont(Pc.Screen.RomFont(6), 16);
  }

  // Keeps the screen of each frame, and presses a key at the end of the last.
  int Run(size_t frames) {
    for (size_t frame = 1; frame <= frames; ++frame) {
      Pc.User.emplace_back([this, last = frame == frames] {
        Frames.push_back(Pc.Screen.Pixels);
        Palettes.push_back(Pc.Screen.Dac);
        if (AfterFrame) AfterFrame();
        if (last) Pc.Keys.Buffer = {{'a', 0}, {'b', 0}};
      });
    }
    intro::Stage stage(Data, Picture, Fonts);
    return sim::Machine::Run([&] { intro::RunScriptedIntro(stage); });
  }

  // In colour 1, a glyph a frame and up to the last column, unless the script says otherwise.
  int Play(const std::string& script, size_t frames = 1) {
    Data.Content.Script = ScriptOf("[Tc:1][Ts:3][Tr:320]" + script + "[END]");
    return Run(frames);
  }

  sim::Machine Pc;
  intro::IntroDataSet Data = intro::Shipped;
  intro::IntroSettings& Settings = Data.Content.Settings;
  far::Block<formats::PictureData> Picture{support::TestPicture()};
  far::Block<formats::FontBank> Fonts;
  sim::Action AfterFrame;
  std::vector<sim::Bytes> Frames, Palettes;
};
