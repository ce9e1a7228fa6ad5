// The display adapter's memory and registers.
#pragma once

#include <cstdint>
#include <span>

#include "pc/far.h"
#include "pc/port.h"

namespace vga {

constexpr far::Address GraphicsMemory = far::At(0xA000);
constexpr far::Address ColourTextPage = far::At(0xB800);

constexpr unsigned TextColumns = 80;
constexpr unsigned TextRows = 25;
constexpr uint8_t PlainText = 0x07;  // the attribute for light grey on black

// A cell of the text page is a word: the character, then its attribute. Both count from 0.
constexpr far::Address TextCell(unsigned row, unsigned column) {
  return ColourTextPage + (row * TextColumns + column) * 2;
}
inline void PutCell(far::Address cell, uint8_t character, uint8_t attribute) {
  far::PokeWord(cell, attribute << 8 | character);
}

enum StatusBit : uint8_t { Blanking = 0x01, VerticalRetrace = 0x08 };

inline uint8_t Status() { return port::In(port::InputStatus); }
inline bool InRetrace() { return (Status() & VerticalRetrace) != 0; }

// Returns at once if a retrace is in progress.
inline void AwaitRetrace() {
  while (!InRetrace()) {
  }
}

// Red, green and blue bytes, 0 to 63. The DAC steps to its next register after each blue.
inline void ReadDac(uint8_t first, std::span<uint8_t> components) {
  port::Out(port::DacReadIndex, first);
  port::In(port::DacData, components);
}
inline void WriteDac(uint8_t first, std::span<const uint8_t> components) {
  port::Out(port::DacWriteIndex, first);
  port::Out(port::DacData, components);
}

enum class Sequencer : uint8_t { ClockingMode = 1, MapMask = 2, MemoryMode = 4 };
enum class Graphics : uint8_t { ReadMapSelect = 4, Mode = 5, Miscellaneous = 6 };

constexpr uint8_t ScreenOffBit = 0x20;  // of the Clocking Mode register

// Selects a register and gives the port through which it is then read and written.
inline port::Number Select(Sequencer index) {
  port::Out(port::SequencerIndex, static_cast<uint8_t>(index));
  return port::SequencerData;
}
inline port::Number Select(Graphics index) {
  port::Out(port::GraphicsIndex, static_cast<uint8_t>(index));
  return port::GraphicsData;
}

}  // namespace vga
