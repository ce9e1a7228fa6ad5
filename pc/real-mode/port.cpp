#include "pc/port.h"

namespace port {

uint8_t In(Number port) {
  uint8_t value = 0;
  asm volatile("inb %w1, %0" : "=a"(value) : "d"(port));
  return value;
}

void Out(Number port, uint8_t value) { asm volatile("outb %0, %w1" : : "a"(value), "d"(port)); }

void In(Number port, std::span<uint8_t> values) {
  uint8_t* next = values.data();
  size_t count = values.size();
  asm volatile("rep insb" : "+D"(next), "+c"(count) : "d"(port) : "memory");
}

void Out(Number port, std::span<const uint8_t> values) {
  const uint8_t* next = values.data();
  size_t count = values.size();
  asm volatile("rep outsb" : "+S"(next), "+c"(count) : "d"(port) : "memory");
}

}  // namespace port
