#include "pc/far.h"

#include "pc/real-mode/services.h"

// Compiled code leaves FS alone, so it is free for single accesses.
namespace far {

using namespace real_mode;

Address Locate(const void* object, size_t /*size*/) {
  const auto address = reinterpret_cast<uintptr_t>(object);
  if (address <= UINT16_MAX) return At(NearSegment(), address);
  return At(PrefixSegment + PrefixParagraphs + address / 16, address % 16);  // see program.ld
}

Address CallSite(const void* return_address) {
  constexpr uint16_t CallLength = 6;  // operand-size prefix, opcode, 32-bit displacement
  return At(NearSegment(), NearOffset(return_address) - CallLength);
}

uint8_t Peek(Address from) {
  uint8_t value = 0;
  asm volatile("movw %w1, %%fs; movb %%fs:(%2), %0"
               : "=q"(value)
               : "r"(from.Segment), "r"(uint32_t{from.Offset}));
  return value;
}

uint16_t PeekWord(Address from) {
  uint16_t value = 0;
  asm volatile("movw %w1, %%fs; movw %%fs:(%2), %0"
               : "=r"(value)
               : "r"(from.Segment), "r"(uint32_t{from.Offset}));
  return value;
}

void Poke(Address to, uint8_t value) {
  asm volatile("movw %w0, %%fs; movb %2, %%fs:(%1)"
               :
               : "r"(to.Segment), "r"(uint32_t{to.Offset}), "q"(value)
               : "memory");
}

void PokeWord(Address to, uint16_t value) {
  asm volatile("movw %w0, %%fs; movw %2, %%fs:(%1)"
               :
               : "r"(to.Segment), "r"(uint32_t{to.Offset}), "r"(value)
               : "memory");
}

void Copy(Address to, Address from, size_t size) {
  size_t quads = size / 4;
  asm volatile(
      "pushw %%ds; pushw %%es; movw %w[to], %%es; movw %w[from], %%ds;"
      "rep movsl; movl %[rest], %%ecx; rep movsb;"
      "popw %%es; popw %%ds"
      : "+D"(to.Offset), "+S"(from.Offset), "+c"(quads)
      : [to] "a"(to.Segment), [from] "d"(from.Segment), [rest] "b"(size % 4)
      : "memory");
}

void Read(Address from, std::span<uint8_t> to) {
  Copy(At(NearSegment(), NearOffset(to.data())), from, to.size());
}

void Write(Address to, std::span<const uint8_t> from) {
  Copy(to, At(NearSegment(), NearOffset(from.data())), from.size());
}

void Fill(Address to, uint8_t value, size_t size) {
  size_t quads = size / 4;
  asm volatile(
      "pushw %%es; movw %w[to], %%es;"
      "rep stosl; movl %[rest], %%ecx; rep stosb;"
      "popw %%es"
      : "+D"(to.Offset), "+c"(quads)
      : [to] "d"(to.Segment), [rest] "b"(size % 4), "a"(value * 0x01010101U)
      : "memory");
}

}  // namespace far
