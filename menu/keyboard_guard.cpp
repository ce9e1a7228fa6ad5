/*
 * Decides inside the keyboard interrupt whether a scan code is passed on or swallowed. Break,
 * pause and echo keys only set request flags here; Runtime::CheckBreak acts on them later, outside
 * the interrupt, and changes Paused, which in turn decides how much is swallowed.
 */
#include "menu/keyboard_guard.h"

#include "pc/bios_data.h"
#include "pc/dos.h"
#include "pc/keyboard.h"

namespace menu {
namespace {

enum ScanCode : uint8_t {
  Ctrl = 0x1D,
  LeftShift = 0x2A,
  RightShift = 0x36,
  PrintScreen = 0x37,
  Alt = 0x38,
  CapsLock = 0x3A,
  NumLock = 0x45,
  ScrollLock = 0x46,
  Insert = 0x52,
  Prefix0 = 0xE0,
  Prefix1 = 0xE1,
};

constexpr uint8_t ReleaseBit = 0x80;

}  // namespace

far::Address KeyboardGuard::Entry(bool may_ask_for_network) {
  MayAskForNetwork = may_ask_for_network;
  return interrupts::KeyboardEntry(
      interrupts::KeyboardHandler::Of<&KeyboardGuard::OnInterrupt>(*this));
}

interrupts::Verdict KeyboardGuard::OnInterrupt() {
  interrupts::Enable();
  const uint8_t shift_flags = far::Peek(bios::ShiftFlags);
  if (!Swallows(keyboard::ReadController(), shift_flags)) return interrupts::Verdict::PassOn;
  // A code passed on is left for the next handler to acknowledge. A swallowed one must be
  // acknowledged here, or further keyboard interrupts would be held up.
  keyboard::Acknowledge();
  interrupts::Acknowledge();
  return interrupts::Verdict::Handled;
}

bool KeyboardGuard::Swallows(uint8_t code, uint8_t shift_flags) {
  if (code == Prefix0 || code == Prefix1) return false;
  const bool ctrl = (shift_flags & bios::CtrlDown) != 0;
  const bool alt = (shift_flags & bios::AltDown) != 0;

  if (ctrl && code == PrintScreen) EchoToggleRequested = true;
  // While paused a release follows the rules for a press: 9Eh becomes 1Eh. The echo test comes
  // earlier and sees the raw code, so the release B7h does not toggle a second time.
  if (Paused) code &= ~ReleaseBit;
  if (ctrl && code == NumLock) {
    if (!alt && !Paused) PauseToggleRequested = true;
    return true;
  }
  if (ctrl && code == ScrollLock) return SwallowsBreakKey(alt);
  return Paused && SwallowsWhilePaused(code);
}

bool KeyboardGuard::SwallowsBreakKey(bool alt) {
  // With Alt it is the hot key of network software.
  if (alt) return !(MayAskForNetwork && dos::NetworkInstalled());
  (Paused ? PauseToggleRequested : BreakRequested) = true;
  return true;
}

bool KeyboardGuard::SwallowsWhilePaused(uint8_t code) {
  switch (code) {
    case Ctrl:
    case LeftShift:
    case RightShift: return false;  // the BIOS has to keep its shift flags right
    case Insert:
    case CapsLock:
    case NumLock:
    case ScrollLock:
    case Alt: return true;
    // The key only asks for the pause to end; its character is lost.
    default: PauseToggleRequested = true; return true;
  }
}

}  // namespace menu
