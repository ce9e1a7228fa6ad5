#include "pc/program.h"

extern "C" [[noreturn]] void RunProgram() { Main(); }

namespace program {

void Spin(uint32_t passes) {
  for (uint32_t pass = 0; pass < passes; ++pass) asm volatile("");
}

void Idle() { asm volatile("" ::: "memory"); }

}  // namespace program
