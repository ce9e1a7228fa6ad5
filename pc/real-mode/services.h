// The software interrupts of services.S. No program sees this header.
#pragma once

#include <cstdint>

namespace real_mode {

inline uint16_t NearSegment() {
  uint16_t segment = 0;
  asm("movw %%cs, %0" : "=r"(segment));
  return segment;
}

inline uint16_t NearOffset(const void* object) { return reinterpret_cast<uintptr_t>(object); }

constexpr uint16_t Pair(uint8_t high, uint8_t low) { return high << 8 | low; }
constexpr uint8_t High(uint16_t pair) { return pair >> 8; }
constexpr uint8_t Low(uint16_t pair) { return pair & 0xFF; }

// AX for a function that takes an argument in AL.
constexpr uint16_t With(uint16_t function, uint8_t argument) { return function | argument; }

template <typename Enumeration>
constexpr uint8_t Byte(Enumeration value) {
  return static_cast<uint8_t>(value);
}

struct Registers {
  uint16_t Ax = 0;
  uint16_t Bx = 0;
  uint16_t Cx = 0;
  uint16_t Dx = 0;
  uint16_t Si = 0;
  uint16_t Bp = 0;
  uint16_t Di = 0;
  uint16_t Ds = NearSegment();
  uint16_t Es = NearSegment();
  uint16_t Flags = 0;

  bool Carry() const { return (Flags & 0x01) != 0; }
  bool Zero() const { return (Flags & 0x40) != 0; }
};

extern "C" {
void CallVideo(Registers& registers);
void CallKeyboard(Registers& registers);
void CallDos(Registers& registers);
void CallNetwork(Registers& registers);
[[noreturn]] void JumpToPrefix();

extern uint16_t PrefixSegment;
}

constexpr uint16_t PrefixParagraphs = 0x10;

// Inlined, so that a critical error is traced to the call that met it.
[[gnu::always_inline]] inline Registers Call(void (&service)(Registers&), Registers registers) {
  service(registers);
  return registers;
}

}  // namespace real_mode
