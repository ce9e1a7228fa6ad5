// How a program begins, and the two ways in which it may mark time.
#pragma once

#include <cstdint>

// Defined by each program. Static storage is zeroed before it runs; there are no global
// constructors.
[[noreturn]] void Main();

namespace program {

// An empty loop that the compiler leaves in.
void Spin(uint32_t passes);

// One turn of a wait that only an interrupt handler can end.
void Idle();

}  // namespace program
