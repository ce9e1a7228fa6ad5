#include "menu/console.h"

#include <algorithm>
#include <array>

namespace menu {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr int HighestColour = 31;
constexpr int PausePasses = 1500;

struct ScanCodeRange {
  uint8_t First, Last;
};

constexpr auto ExtendedKeys = std::to_array<ScanCodeRange>({
    {0x03, 0x03},  // Ctrl+2
    {0x0F, 0x19},  // Shift+Tab, Alt with the top row of letters
    {0x1E, 0x26},  // Alt with the middle row
    {0x2C, 0x32},  // Alt with the bottom row
    {0x3B, 0x44},  // F1 to F10
    {0x47, 0x49},  // Home, Up, PgUp
    {0x4B, 0x4B},  // Left
    {0x4D, 0x4D},  // Right
    {0x4F, 0x8C},  // End to Del, and the remaining combinations up to Alt+F12
});

// Nothing for a key that is dropped.
std::optional<Keystroke> Translate(keyboard::Key key, keyboard::Calls calls) {
  // The enhanced calls mark the newer keys with E0h or F0h. Typed as a number with Alt, those two
  // come without a scan code and are characters like any other.
  const bool marked = calls == keyboard::Calls::Enhanced && key.ScanCode != 0 &&
                      (key.Character == 0xE0 || key.Character == 0xF0);
  if (key.Character != 0 && !marked) return Keystroke{static_cast<char>(key.Character), 0};

  const auto holds_key = [key](ScanCodeRange range) {
    return range.First <= key.ScanCode && key.ScanCode <= range.Last;
  };
  if (std::none_of(ExtendedKeys.begin(), ExtendedKeys.end(), holds_key)) return std::nullopt;
  return Keystroke{'\0', key.ScanCode};
}

// What the BIOS stores when it has handled a Ctrl+Break itself, as it does while a child runs.
bool IsBiosBreak(keyboard::Key key) { return key.Character == 0 && key.ScanCode == 0; }

}  // namespace

void Console::SelectTextScreen() {
  System.CheckBreak();
  System.Screen.SelectColourText();
}

void Console::ClearScreen() {
  System.CheckBreak();
  System.Screen.Clear();
}

void Console::SetCursor(int row, int column) {
  System.CheckBreak();
  if (row < 1 || row > TextScreen::Rows || column < 1 || column > TextScreen::Columns) {
    System.ReportFatal(failure::IllegalFunctionCall);
  }
  System.Screen.MoveTo(row, column);
}

void Console::SetTextColour(int foreground) {
  System.CheckBreak();
  if (foreground < 0 || foreground > HighestColour) {
    System.ReportFatal(failure::IllegalFunctionCall);
  }
  System.Screen.SetForeground(foreground);
}

void Console::PrintLine(std::string_view text) {
  System.CheckBreak();
  if (System.Host().OutputRedirected) {
    Write(dos::Handle::StandardOutput, text);
    Write(dos::Handle::StandardOutput, LineEnd);
  } else {
    System.Screen.Print(text);
    System.Screen.NewLine();
  }
  if (System.PrinterEcho()) {
    Echo(text);
    Echo("\r");
  }
}

char Console::ReadKey() {
  System.CheckBreak();
  if (System.Host().InputRedirected) return ReadRedirected();
  const keyboard::Calls calls = System.Host().KeyboardCalls;
  for (;;) {
    if (!keyboard::KeyWaits(calls)) continue;
    const keyboard::Key key = keyboard::TakeKey(calls);
    if (IsBiosBreak(key)) return '\0';
    if (const auto keystroke = Translate(key, calls)) return keystroke->Character;
  }
}

std::optional<Keystroke> Console::PollKey() {
  if (System.Host().InputRedirected) return Keystroke{ReadRedirected(), 0};
  const keyboard::Calls calls = System.Host().KeyboardCalls;
  while (keyboard::KeyWaits(calls)) {
    if (const auto keystroke = Translate(keyboard::TakeKey(calls), calls)) return keystroke;
  }
  return std::nullopt;
}

void Console::KeyWait(Checking checking) {
  System.CheckBreak();
  while (!PollKey()) {
    if (checking == Checking::Yes) System.CheckBreak();
  }
}

void Console::CountedPause() {
  for (int pass = 0; pass < PausePasses; ++pass) System.CheckBreak();
}

void Console::Write(dos::Handle handle, std::string_view bytes) {
  if (!dos::Write(handle, bytes).Is(bytes.size())) System.ReportFatal(failure::DeviceIoError);
}

void Console::Echo(std::string_view text) {
  for (const char& character : text) {
    Write(dos::Handle::StandardPrinter,
          character == '\r' ? LineEnd : std::string_view(&character, 1));
  }
}

char Console::ReadRedirected() {
  char byte = 0;
  const auto read = dos::Read(dos::Handle::StandardInput, far::Of(byte), 1);
  if (!read.Ok()) System.ReportFatal(failure::DeviceIoError);
  if (read.Value == 0) System.EndProgram();
  return byte;
}

}  // namespace menu
