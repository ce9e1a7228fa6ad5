// The PC speaker: counter 2 of the interval timer, behind a gate.
#pragma once

#include <cstdint>

#include "pc/port.h"

namespace speaker {

constexpr uint32_t TimerHertz = 1'193'180;
constexpr uint8_t SquareWaveOnCounter2 = 0xB6;  // and the divisor follows as two bytes
constexpr uint8_t GateBits = 0x03;              // the counter's gate and the speaker's enable

inline void SetDivisor(uint16_t divisor) {
  port::Out(port::TimerControl, SquareWaveOnCounter2);
  port::Out(port::TimerCounter2, divisor & 0xFF);
  port::Out(port::TimerCounter2, divisor >> 8);
}

inline void OpenGate() { port::SetBits(port::SystemControl, GateBits); }
inline void CloseGate() { port::ClearBits(port::SystemControl, GateBits); }

}  // namespace speaker
