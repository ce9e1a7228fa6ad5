// Display and timing, as the effects need them. None of these keeps state, fails or times out.
#pragma once

#include <cstdint>
#include <span>

#include "pc/vga.h"

namespace intro {

inline void SetDacColours(uint8_t first, std::span<const uint8_t> triples) {
  vga::WriteDac(first, triples);
}

// Does not wait for a new retrace: two calls within one both return at once.
inline void WaitInRetrace() { vga::AwaitRetrace(); }

// Video memory keeps its contents and stays writable.
void ScreenOff();
void ScreenOn();

// Waits for at least one tick, with interrupts on.
void DelayHundredths(uint16_t hundredths);

}  // namespace intro
