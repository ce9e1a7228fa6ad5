#include "scripted-intro/primitives.h"

#include <algorithm>

#include "pc/bios_data.h"
#include "pc/interrupts.h"

namespace intro {
namespace {

constexpr uint32_t TicksInTenSeconds = 182;
constexpr uint32_t HundredthsPerTick = 6;  // rounded up

uint32_t ReadTickCount() {
  const interrupts::Lock no_tick_between_the_words;
  const uint32_t low = far::PeekWord(bios::TickCount);
  return uint32_t{far::PeekWord(bios::TickCount + 2)} << 16 | low;
}

}  // namespace

void ScreenOff() { port::SetBits(vga::Select(vga::Sequencer::ClockingMode), vga::ScreenOffBit); }

void ScreenOn() { port::ClearBits(vga::Select(vga::Sequencer::ClockingMode), vga::ScreenOffBit); }

// Counts changes, not differences, so the count's return to zero at midnight does no harm.
void DelayHundredths(uint16_t hundredths) {
  const uint32_t padded = std::min<uint32_t>(hundredths + HundredthsPerTick, UINT16_MAX);
  uint32_t reference = ReadTickCount();
  for (uint32_t ticks = padded * TicksInTenSeconds / 1000; ticks != 0;) {
    const uint32_t now = ReadTickCount();
    if (now != reference) --ticks;
    reference = now;
  }
}

}  // namespace intro
