#include "pc/keyboard.h"

#include "pc/simulated/machine.h"

namespace keyboard {

bool KeyWaits(Calls calls) {
  sim::Machine& pc = sim::Machine::Current();
  pc.Keys.LastCalls = calls;
  if (pc.Keys.Buffer.empty()) pc.AwaitUser();
  return !pc.Keys.Buffer.empty();
}

Key TakeKey(Calls calls) {
  while (!KeyWaits(calls)) {
  }
  auto& buffer = sim::Machine::Current().Keys.Buffer;
  const Key key = buffer.front();
  buffer.pop_front();
  return key;
}

}  // namespace keyboard
