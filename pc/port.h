// The I/O ports. Programs use them through the device headers (vga.h, speaker.h, keyboard.h).
#pragma once

#include <cstdint>
#include <span>

namespace port {

enum Number : uint16_t {
  PicCommand = 0x20,
  PicMask = 0x21,
  TimerCounter2 = 0x42,
  TimerControl = 0x43,
  KeyboardData = 0x60,
  SystemControl = 0x61,
  SequencerIndex = 0x3C4,
  SequencerData = 0x3C5,
  DacReadIndex = 0x3C7,
  DacWriteIndex = 0x3C8,
  DacData = 0x3C9,
  GraphicsIndex = 0x3CE,
  GraphicsData = 0x3CF,
  InputStatus = 0x3DA,
};

uint8_t In(Number port);
void Out(Number port, uint8_t value);

// One byte-wide access for each element.
void In(Number port, std::span<uint8_t> values);
void Out(Number port, std::span<const uint8_t> values);

inline void SetBits(Number port, uint8_t bits) { Out(port, In(port) | bits); }
inline void ClearBits(Number port, uint8_t bits) { Out(port, In(port) & ~bits); }

}  // namespace port
