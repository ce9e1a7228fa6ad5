// The interrupt vectors that the menu holds, in the two groups in which it gives them back.
#pragma once

#include "pc/far.h"

namespace menu {

// Divide error, overflow and critical error.
class ErrorVectors {
 public:
  // Whatever the vectors hold at this moment is what PutBack will restore.
  void Take(far::Address fault_entry, far::Address critical_error_entry);
  void PutBack() const;

 private:
  far::Address DivideError{}, Overflow{}, CriticalError{};
};

// Timer and keyboard. Their previous handlers are parked in two spare vectors meanwhile.
class DeviceVectors {
 public:
  void Take();
  void PutBack() const;

  // Around a command run. A handler that the child leaves behind becomes the previous one.
  void HandOver();
  void TakeBack() const;

 private:
  void Unpark() const;

  struct {
    far::Address TimerTick, PreviousKeyboard, PreviousTimer;
  } Found{};
  struct {
    far::Address Timer, TimerTick, Keyboard;
  } Kept{};
};

}  // namespace menu
