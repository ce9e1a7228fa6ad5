// Memory outside the program's one near segment. No access may run past offset FFFFh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Where a far::Block goes: stored in the executable, or added behind it and left uninitialised.
#define FAR_STORED [[gnu::section(".far.stored")]]
#define FAR_UNINITIALISED [[gnu::section(".far.uninitialised")]]

namespace far {

struct Address {
  uint16_t Offset;
  uint16_t Segment;

  // Wraps within the segment, as the processor does.
  constexpr Address operator+(size_t bytes) const {
    return {static_cast<uint16_t>(Offset + bytes), Segment};
  }
  constexpr bool operator==(const Address&) const = default;
};

constexpr Address At(uint16_t segment, uint16_t offset = 0) { return {offset, segment}; }

// The address of `size` bytes of the program's own, near or in a Block.
Address Locate(const void* object, size_t size);

template <typename T>
Address Of(const T& object) {
  return Locate(&object, sizeof object);
}

// The address of the call instruction that comes back to `return_address`.
Address CallSite(const void* return_address);

// An object with a segment of its own. An ordinary pointer cannot reach it, so it offers none.
template <typename T>
class alignas(16) Block {
 public:
  constexpr Block() = default;
  constexpr explicit Block(const T& content) : Content(content) {}

  Address Start() const { return Of(Content); }

 private:
  static_assert(sizeof(T) <= 0x10000, "a far block fits one segment");
  T Content{};
};

uint8_t Peek(Address from);
uint16_t PeekWord(Address from);
void Poke(Address to, uint8_t value);
void PokeWord(Address to, uint16_t value);

// Source and destination do not overlap.
void Copy(Address to, Address from, size_t size);
void Read(Address from, std::span<uint8_t> to);
void Write(Address to, std::span<const uint8_t> from);
void Fill(Address to, uint8_t value, size_t size);

}  // namespace far
