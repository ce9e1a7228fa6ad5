// Ctrl+C or Ctrl+Break, as DOS meets it inside one of its calls.
#pragma once

#include <gtest/gtest.h>

#include "pc/simulated/machine.h"

namespace support {

// Repeats a run, each time on a fresh fixture and with the break one call later, first with the
// break setting off and then with it on. Each has to leave the machine as it was.
template <typename Fixture, typename Run>
void WithABreakAtEachCall(Run run, const auto&... fixture_arguments) {
  for (const uint8_t setting : {0, 1}) {
    for (int look = 1;; ++look) {
      SCOPED_TRACE(testing::Message() << "break setting " << +setting << ", look " << look);
      Fixture fixture(fixture_arguments...);
      sim::Machine& pc = fixture.Pc;
      pc.System.BreakSetting = setting;
      pc.System.BreakAtLook = look;
      run(fixture);

      ASSERT_TRUE(pc.Irq.Vectors == sim::Interrupts::AtBoot());
      ASSERT_EQ(pc.Irq.MaskedLines, sim::Interrupts().MaskedLines);
      ASSERT_EQ(pc.System.BreakSetting, setting);
      ASSERT_EQ(pc.Screen.State.CurrentMode, video::Mode::ColourText80);
      ASSERT_FALSE(pc.Sound.Sounding());
      if (pc.System.Looks < look) break;
    }
  }
}

}  // namespace support
