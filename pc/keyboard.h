// The keyboard: the BIOS's buffer (interrupt 16h) and, for an interrupt handler, the controller.
#pragma once

#include <cstdint>

#include "pc/port.h"

namespace keyboard {

// The values are the base of the BIOS function numbers. Older BIOSes know only the standard calls.
enum class Calls : uint8_t { Standard = 0x00, Enhanced = 0x10 };

struct Key {
  uint8_t Character;
  uint8_t ScanCode;
};

// Leaves the key in the buffer.
bool KeyWaits(Calls calls = Calls::Standard);

// Waits if the buffer is empty.
Key TakeKey(Calls calls = Calls::Standard);

inline uint8_t ReadController() { return port::In(port::KeyboardData); }

// The oldest machines send no further byte until this bit has been pulsed.
inline void Acknowledge() {
  constexpr uint8_t ClearKeyboard = 0x80;
  port::SetBits(port::SystemControl, ClearKeyboard);
  port::ClearBits(port::SystemControl, ClearKeyboard);
}

}  // namespace keyboard
