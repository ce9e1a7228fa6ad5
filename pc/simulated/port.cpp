/*
 * Turns a program's port reads and writes into reads and changes of the current sim::Machine,
 * where a test can inspect them. A port with no case for the direction used throws sim::Refused.
 * The sequencer, graphics and DAC data ports act on the index last written, so that write has to
 * come first.
 */
#include "pc/port.h"

#include "pc/simulated/machine.h"

namespace port {
namespace {

constexpr uint8_t DacComponentBits = 0x3F;
constexpr uint8_t ClearKeyboardBit = 0x80;

[[noreturn]] void Refuse(Number port) {
  throw sim::Refused("no such access to port " + std::to_string(port));
}

// Counts in bytes, not registers, and wraps at the end of the DAC.
uint8_t& NextComponent(sim::Display& screen, size_t& position) {
  return screen.Dac[position++ % screen.Dac.size()];
}

}  // namespace

uint8_t In(Number port) {
  sim::Machine& pc = sim::Machine::Current();
  switch (port) {
    case PicMask: return pc.Irq.MaskedLines;
    case KeyboardData: return pc.Keys.Controller;
    case SystemControl: return pc.Sound.SystemControl;
    case SequencerData: return pc.Screen.Sequencer.at(pc.Screen.SequencerIndex);
    case DacData: return NextComponent(pc.Screen, pc.Screen.DacReadPosition);
    case InputStatus: return pc.ReadInputStatus();
    default: Refuse(port);
  }
}

void Out(Number port, uint8_t value) {
  sim::Machine& pc = sim::Machine::Current();
  sim::Display& screen = pc.Screen;
  switch (port) {
    case PicCommand:
      // The end of interrupt is accepted only while interrupts are off, as they are inside a
      // handler.
      if (value != interrupts::EndOfInterrupt || pc.Irq.Enabled) Refuse(port);
      ++pc.Irq.EndsOfInterrupt;
      break;
    case PicMask: pc.Irq.MaskedLines = value; break;
    case TimerControl: pc.Sound.TimerControl = value; break;
    // The low byte comes first: for 0x1234, writing 0x34 and then 0x12 leaves 0x1200 | 0x34.
    case TimerCounter2: pc.Sound.Divisor = value << 8 | pc.Sound.Divisor >> 8; break;
    case SystemControl:
      // Counts only a fall of bit 7: 0x30, 0xB0, 0x30 is one acknowledgement.
      if ((pc.Sound.SystemControl & ~value & ClearKeyboardBit) != 0) ++pc.Keys.Acknowledgements;
      pc.Sound.SystemControl = value;
      break;
    case SequencerIndex: screen.SequencerIndex = value; break;
    case SequencerData: screen.Sequencer.at(screen.SequencerIndex) = value; break;
    case GraphicsIndex: screen.GraphicsIndex = value; break;
    case GraphicsData: screen.Graphics.at(screen.GraphicsIndex) = value; break;
    // Three bytes a register, so register 5 starts at byte 15.
    case DacReadIndex: screen.DacReadPosition = 3 * value; break;
    case DacWriteIndex: screen.DacWritePosition = 3 * value; break;
    case DacData: NextComponent(screen, screen.DacWritePosition) = value & DacComponentBits; break;
    default: Refuse(port);
  }
}

void In(Number port, std::span<uint8_t> values) {
  for (uint8_t& value : values) value = In(port);
}

void Out(Number port, std::span<const uint8_t> values) {
  for (const uint8_t value : values) Out(port, value);
}

}  // namespace port
