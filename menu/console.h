// The flow's view of screen and keyboard. Every operation but PollKey begins with CheckBreak.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "menu/runtime.h"

namespace menu {

// A character, or for an extended key 00h and its scan code.
struct Keystroke {
  char Character;
  uint8_t ScanCode;

  constexpr bool operator==(const Keystroke&) const = default;
};

enum class Checking : bool { No, Yes };

class Console {
 public:
  explicit constexpr Console(Runtime& runtime) : System(runtime) {}

  void SelectTextScreen();
  void ClearScreen();
  void SetCursor(int row, int column);
  void SetTextColour(int foreground);
  void PrintLine(std::string_view text);

  // With redirected input these take a byte of it, and end the program when it is used up.
  char ReadKey();  // waits; 00h for an extended key
  std::optional<Keystroke> PollKey();

  // Waits for a key and discards it. Without checking, a break has to wait for that key.
  void KeyWait(Checking checking);

  // Counted, not timed: a faster PC pauses for less.
  void CountedPause();

 private:
  void Write(dos::Handle handle, std::string_view bytes);
  void Echo(std::string_view text);
  char ReadRedirected();

  Runtime& System;
};

}  // namespace menu
