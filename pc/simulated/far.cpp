#include "pc/far.h"

#include <algorithm>

#include "pc/simulated/machine.h"

namespace far {
namespace {

constexpr size_t BytesPerMicrosecond = 4;

std::span<uint8_t> Reach(Address start, size_t size) {
  sim::Machine& machine = sim::Machine::Current();
  machine.Spend(size / BytesPerMicrosecond);
  return machine.Memory(start, size);
}

}  // namespace

Address Locate(const void* object, size_t size) {
  return sim::Machine::Current().Map(object, size);
}

Address CallSite(const void* return_address) {
  return At(0x1000, reinterpret_cast<uintptr_t>(return_address));
}

uint8_t Peek(Address from) { return Reach(from, 1)[0]; }

uint16_t PeekWord(Address from) {
  const auto bytes = Reach(from, 2);
  return bytes[1] << 8 | bytes[0];
}

void Poke(Address to, uint8_t value) { Reach(to, 1)[0] = value; }

void PokeWord(Address to, uint16_t value) {
  const auto bytes = Reach(to, 2);
  bytes[0] = value & 0xFF;
  bytes[1] = value >> 8;
}

void Copy(Address to, Address from, size_t size) { Write(to, Reach(from, size)); }

void Read(Address from, std::span<uint8_t> to) {
  std::copy_n(Reach(from, to.size()).begin(), to.size(), to.begin());
}

void Write(Address to, std::span<const uint8_t> from) {
  std::copy(from.begin(), from.end(), Reach(to, from.size()).begin());
}

void Fill(Address to, uint8_t value, size_t size) {
  std::fill_n(Reach(to, size).begin(), size, value);
}

}  // namespace far
