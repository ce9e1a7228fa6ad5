#include "pc/keyboard.h"

#include "pc/real-mode/services.h"

namespace keyboard {

using namespace real_mode;

namespace {

enum Function : uint8_t { ReadKey = 0x00, TestKey = 0x01 };

Registers Ask(Function function, Calls calls) {
  return Call(CallKeyboard, {.Ax = Pair(Byte(calls) + function, 0)});
}

}  // namespace

bool KeyWaits(Calls calls) { return !Ask(TestKey, calls).Zero(); }

Key TakeKey(Calls calls) {
  const uint16_t code = Ask(ReadKey, calls).Ax;
  return {.Character = Low(code), .ScanCode = High(code)};
}

}  // namespace keyboard
