// Interrupt vectors, and the way from a vector into C++.
#pragma once

#include <cstdint>

#include "pc/far.h"
#include "pc/port.h"

namespace interrupts {

enum class Vector : uint8_t {
  DivideError = 0x00,
  Overflow = 0x04,
  Timer = 0x08,
  Keyboard = 0x09,
  TimerTick = 0x1C,
  Break = 0x23,
  CriticalError = 0x24,
  PreviousKeyboard = 0xEF,  // two spare vectors, for parking the handlers found at 09h and 08h
  PreviousTimer = 0xF0,
};

// Through DOS.
far::Address Get(Vector vector);
void Set(Vector vector, far::Address handler);

void Disable();
void Enable();

// Holds interrupts off for a scope and leaves them on, however it found them.
class Lock {
 public:
  Lock() { Disable(); }
  ~Lock() { Enable(); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
};

// Ctrl+C and Ctrl+Break

// DOS looks for these keys inside its calls, and the handler that a program finds ends it on the
// spot. After IgnoreBreaks, which gives that handler, DOS starts the call over instead. At the
// program's end DOS puts the handler back itself, so the last call is covered too.
// Neither goes through DOS, which might look in that very call.
far::Address IgnoreBreaks();
void HeedBreaks(far::Address handler);

// The interrupt controller

constexpr uint8_t TimerLine = 0x01;
constexpr uint8_t EndOfInterrupt = 0x20;

inline uint8_t MaskedLines() { return port::In(port::PicMask); }
inline void SetMaskedLines(uint8_t lines) { port::Out(port::PicMask, lines); }

// Interrupts go off first: the same line could otherwise enter its handler's stack a second time.
inline void Acknowledge() {
  Disable();
  port::Out(port::PicCommand, EndOfInterrupt);
}

// Handlers

// A member function and the object to call it on, which must outlive the handler's vector.
template <typename Result, typename... Arguments>
struct Handler {
  Result (*Function)(void*, Arguments...);
  void* Object;

  template <auto Method, typename Owner>
  static Handler Of(Owner& owner) {
    return {[](void* object, Arguments... arguments) -> Result {
              return (static_cast<Owner*>(object)->*Method)(arguments...);
            },
            &owner};
  }

  Result operator()(Arguments... arguments) const { return Function(Object, arguments...); }
};

enum class Verdict : uint8_t { Handled, PassOn };

struct CriticalError {
  uint8_t Code;
  bool OnDisk;         // as against a character device
  far::Address Place;  // the program's call into DOS
};

using TickHandler = Handler<void>;
using KeyboardHandler = Handler<Verdict>;
using CriticalErrorHandler = Handler<void, CriticalError>;
using FaultHandler = Handler<void, far::Address>;

// Each of these binds the program's one handler of its kind and gives the address for the vector.

// These two begin with interrupts off, on a private stack. PassOn raises PreviousKeyboard.
far::Address TickEntry(TickHandler handler);
far::Address KeyboardEntry(KeyboardHandler handler);

// These two abandon whatever was under way: they run on the emptied main stack and must end the
// program. A fault is a divide error or an overflow.
far::Address CriticalErrorEntry(CriticalErrorHandler handler);
far::Address FaultEntry(FaultHandler handler);

}  // namespace interrupts
