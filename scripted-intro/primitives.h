// Display and timing, as the effects need them. None of these keeps state, fails or times out.
#pragma once

#include <cstdint>
#include <span>

#include "pc/vga.h"

namespace intro {

inline void SetDacColours(uint8_t first, std::span<const uint8_t> triples) {
  vga::WriteDac(first, triples);
}

// Any retrace will do, even one that the previous call has already seen.
inline void WaitInRetrace() { vga::AwaitRetrace(); }

// Only the picture on the monitor goes; drawing can carry on behind it.
void ScreenOff();
void ScreenOn();

// Waits for at least one tick, with interrupts on.
void DelayHundredths(uint16_t hundredths);

}  // namespace intro
