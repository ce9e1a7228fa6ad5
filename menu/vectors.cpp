/*
 * Swaps interrupt vectors for the menu's own and puts the found ones back, in two groups. The
 * device group also copies the live keyboard and timer handlers into two spare vectors, whose
 * former contents it saves first. Take must precede the other methods, and each HandOver needs a
 * TakeBack after it.
 */
#include "menu/vectors.h"

#include "pc/interrupts.h"

namespace menu {
namespace {

using interrupts::Get;
using interrupts::Set;
using interrupts::Vector;

far::Address Exchange(Vector vector, far::Address handler) {
  const far::Address previous = Get(vector);
  Set(vector, handler);
  return previous;
}

void Park() {
  Set(Vector::PreviousKeyboard, Get(Vector::Keyboard));
  Set(Vector::PreviousTimer, Get(Vector::Timer));
}

}  // namespace

void ErrorVectors::Take(far::Address fault_entry, far::Address critical_error_entry) {
  DivideError = Exchange(Vector::DivideError, fault_entry);
  Overflow = Exchange(Vector::Overflow, fault_entry);
  CriticalError = Exchange(Vector::CriticalError, critical_error_entry);
}

void ErrorVectors::PutBack() const {
  Set(Vector::DivideError, DivideError);
  Set(Vector::Overflow, Overflow);
  Set(Vector::CriticalError, CriticalError);
}

void DeviceVectors::Take() {
  // The spare vectors must be read before Park overwrites them.
  Found = {Get(Vector::TimerTick), Get(Vector::PreviousKeyboard), Get(Vector::PreviousTimer)};
  Park();
}

void DeviceVectors::PutBack() const {
  const uint8_t masked = interrupts::MaskedLines();
  // No timer interrupt can arrive while the vectors change; the mask as found returns at the end.
  interrupts::SetMaskedLines(masked | interrupts::TimerLine);
  Set(Vector::TimerTick, Found.TimerTick);
  // Reads the parked address, so it must come before Unpark replaces it.
  Set(Vector::Keyboard, Get(Vector::PreviousKeyboard));
  Unpark();
  interrupts::SetMaskedLines(masked);
}

void DeviceVectors::HandOver() {
  Kept.TimerTick = Exchange(Vector::TimerTick, Found.TimerTick);
  Kept.Keyboard = Exchange(Vector::Keyboard, Get(Vector::PreviousKeyboard));
  Kept.Timer = Exchange(Vector::Timer, Get(Vector::PreviousTimer));
  Unpark();
}

void DeviceVectors::TakeBack() const {
  // Parks what the child left in the live vectors, so it must run before the Kept handlers
  // overwrite them. The keyboard comes last, when the handler it passes on to is already parked.
  Park();
  Set(Vector::Timer, Kept.Timer);
  Set(Vector::TimerTick, Kept.TimerTick);
  Set(Vector::Keyboard, Kept.Keyboard);
}

// Only once the guard is out: it reaches the previous handler through a spare vector.
void DeviceVectors::Unpark() const {
  Set(Vector::PreviousKeyboard, Found.PreviousKeyboard);
  Set(Vector::PreviousTimer, Found.PreviousTimer);
}

}  // namespace menu
