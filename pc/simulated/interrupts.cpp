#include "pc/interrupts.h"

#include <utility>

#include "pc/simulated/machine.h"

sim::Interrupts::Table sim::Interrupts::AtBoot() {
  Table vectors{};
  for (size_t number = 0; number < vectors.size(); ++number) {
    vectors[number] = far::At(0xF000, number);
  }
  return vectors;
}

namespace interrupts {
namespace {

sim::Interrupts& Irq() { return sim::Machine::Current().Irq; }

}  // namespace

far::Address Get(Vector vector) {
  sim::Machine::Current().EnterDos();
  return Irq()[vector];
}

void Set(Vector vector, far::Address handler) {
  sim::Machine::Current().EnterDos();
  Irq()[vector] = handler;
  // A key may be pressed between any two changes.
  if (Irq()[Vector::Keyboard] == sim::Interrupts::KeyboardEntry &&
      Irq()[Vector::PreviousKeyboard] == sim::Interrupts::AtBoot()[0xEF]) {
    throw sim::Refused("the keyboard handler has nothing to pass keys on to");
  }
}

void Disable() { Irq().Enabled = false; }

void Enable() {
  Irq().Enabled = true;
  sim::Machine::Current().Spend(0);
}

far::Address IgnoreBreaks() {
  return std::exchange(Irq()[Vector::Break], sim::Interrupts::BreakEntry);
}

void HeedBreaks(far::Address handler) { Irq()[Vector::Break] = handler; }

far::Address TickEntry(TickHandler handler) {
  Irq().OnTick = handler;
  return sim::Interrupts::TickEntry;
}

far::Address KeyboardEntry(KeyboardHandler handler) {
  Irq().OnKeyboard = handler;
  return sim::Interrupts::KeyboardEntry;
}

far::Address CriticalErrorEntry(CriticalErrorHandler handler) {
  Irq().OnCriticalError = handler;
  return sim::Interrupts::CriticalErrorEntry;
}

far::Address FaultEntry(FaultHandler handler) {
  Irq().OnFault = handler;
  return sim::Interrupts::FaultEntry;
}

}  // namespace interrupts
