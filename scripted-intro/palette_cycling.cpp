#include "scripted-intro/palette_cycling.h"

#include "pc/interrupts.h"
#include "scripted-intro/primitives.h"

namespace intro {
namespace {

using Triple = std::array<uint8_t, 3>;

// Walks from `start` to `end`, filling each register from the one ahead of it. The colour of
// `start` comes round to `end`. A tick can get in only between two registers.
void Rotate(uint8_t start, uint8_t end, int direction) {
  Triple set_aside;
  {
    const interrupts::Lock lock;
    vga::ReadDac(start, set_aside);
  }
  for (uint8_t index = start; index != end; index += direction) {
    const interrupts::Lock lock;
    Triple colour;
    vga::ReadDac(index + direction, colour);
    vga::WriteDac(index, colour);
  }
  const interrupts::Lock lock;
  vga::WriteDac(end, set_aside);
}

void RotateRangeDown(const CycleSlot& slot) { Rotate(slot.First, slot.Last, +1); }
void RotateRangeUp(const CycleSlot& slot) { Rotate(slot.Last, slot.First, -1); }

}  // namespace

void PaletteCycleStep(CycleSlots& slots) {
  WaitInRetrace();
  for (CycleSlot& slot : slots) {
    if (slot.Type == CycleSlot::Off) continue;
    if (static_cast<int8_t>(++slot.Counter) < static_cast<int8_t>(slot.Delay)) continue;
    slot.Counter = 0;
    if (slot.Type == CycleSlot::Down) {
      RotateRangeDown(slot);
    } else {
      RotateRangeUp(slot);
    }
  }
}

}  // namespace intro
