// Watches the keyboard interrupt for the break, pause and printer-echo keys.
#pragma once

#include <cstdint>

#include "pc/interrupts.h"

namespace menu {

// The handler only sets the requests and reads Paused; CheckBreak only clears the requests and
// writes Paused. Each is a single byte, so neither needs a lock.
class KeyboardGuard {
 public:
  volatile bool BreakRequested = false;
  volatile bool PauseToggleRequested = false;
  volatile bool EchoToggleRequested = false;
  volatile bool Paused = false;

  // Gives the address for the keyboard vector. Only from DOS 3 on is it safe to ask for a network.
  far::Address Entry(bool may_ask_for_network);

 private:
  interrupts::Verdict OnInterrupt();
  bool Swallows(uint8_t code, uint8_t shift_flags);
  bool SwallowsBreakKey(bool alt);
  bool SwallowsWhilePaused(uint8_t code);

  bool MayAskForNetwork = false;
};

}  // namespace menu
