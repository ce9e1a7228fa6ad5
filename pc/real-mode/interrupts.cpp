#include "pc/interrupts.h"

#include "pc/real-mode/services.h"

// entry.S
extern "C" const char TickStub[], KeyboardStub[], BreakStub[], CriticalErrorStub[], FaultStub[];

namespace interrupts {
namespace {

// Only DOS raises this one, so it needs no lock.
constexpr far::Address BreakVector =
    far::At(0, real_mode::Byte(Vector::Break) * sizeof(far::Address));

TickHandler OnTick;
KeyboardHandler OnKeyboard;
CriticalErrorHandler OnCriticalError;
FaultHandler OnFault;

far::Address Entry(const char* stub) {
  return far::At(real_mode::NearSegment(), real_mode::NearOffset(stub));
}

}  // namespace

// Called by the stubs.
extern "C" {

void DispatchTick() { OnTick(); }

bool DispatchKeyboard() { return OnKeyboard() == Verdict::PassOn; }

void DispatchCriticalError(uint8_t code, bool on_device, const void* dos_return_address) {
  OnCriticalError({.Code = code, .OnDisk = !on_device, .Place = far::CallSite(dos_return_address)});
}

void DispatchFault(far::Address place) { OnFault(place); }
}

void Disable() { asm volatile("cli" ::: "memory"); }

void Enable() { asm volatile("sti" ::: "memory"); }

far::Address IgnoreBreaks() {
  const far::Address found = far::At(far::PeekWord(BreakVector + 2), far::PeekWord(BreakVector));
  HeedBreaks(Entry(BreakStub));
  return found;
}

void HeedBreaks(far::Address handler) { far::Copy(BreakVector, far::Of(handler), sizeof handler); }

far::Address TickEntry(TickHandler handler) {
  OnTick = handler;
  return Entry(TickStub);
}

far::Address KeyboardEntry(KeyboardHandler handler) {
  OnKeyboard = handler;
  return Entry(KeyboardStub);
}

far::Address CriticalErrorEntry(CriticalErrorHandler handler) {
  OnCriticalError = handler;
  return Entry(CriticalErrorStub);
}

far::Address FaultEntry(FaultHandler handler) {
  OnFault = handler;
  return Entry(FaultStub);
}

}  // namespace interrupts
