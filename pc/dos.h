// DOS (interrupt 21h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "pc/far.h"

namespace dos {

enum class Error : uint16_t {
  None = 0x00,
  FileNotFound = 0x02,
  PathNotFound = 0x03,
  AccessDenied = 0x05,
  InvalidHandle = 0x06,
  ArenaDestroyed = 0x07,
  OutOfMemory = 0x08,
  SharingViolation = 0x20,  // these two come from ExtendedError only
  LockViolation = 0x21,
};

template <typename T>
struct [[nodiscard]] Result {
  T Value;
  Error Failure;

  constexpr bool Ok() const { return Failure == Error::None; }
  constexpr bool Is(T wanted) const { return Ok() && Value == wanted; }
};

// The system

// In hundredths: 2.10 is 210. DOS 1 gives less than 100.
unsigned Version();

// More about the last failure. Needs DOS 3.
Error ExtendedError();

// Interrupt 2Ah, so it may be asked from an interrupt handler. Needs DOS 3.
bool NetworkInstalled();

uint8_t BreakSetting();
void SetBreakSetting(uint8_t setting);
void ResetDisks();

// Files

enum class Handle : uint16_t { StandardInput = 0, StandardOutput = 1, StandardPrinter = 4 };

// The sharing modes need DOS 3.
enum class Access : uint8_t { Read = 0x00, ReadDenyingWriters = 0x20 };

enum DeviceBit : uint16_t { ConsoleInput = 0x01, ConsoleOutput = 0x02, IsDevice = 0x80 };

Result<Handle> Open(const char* name, Access access);
void Close(Handle file);
Result<uint16_t> DeviceInformation(Handle file);

// Both give the number of bytes moved, which may fall short without being a failure.
Result<uint16_t> Read(Handle file, far::Address to, uint16_t size);
Result<uint16_t> Write(Handle file, std::string_view bytes);

// The console, or whatever it has been redirected to

void PutCharacter(char character);
void PutCharacterRaw(char character);  // only some DOSes look for Ctrl+C; cannot write FFh
void PutString(const char* ended_by_dollar);
void FlushKeyboard();
void FlushKeyboardAndAwaitKey();

// Memory and processes

// The program's block as loaded: its prefix, its image and its stack.
uint16_t ProgramParagraphs();

// With Error::OutOfMemory, the value is the largest size to be had.
Result<uint16_t> ResizeProgram(uint16_t paragraphs);

// Zero-terminated "NAME=value" strings; an empty one ends the list.
far::Address Environment();

// The name part, which is all that a child is handed.
using FileControlBlock = std::array<uint8_t, 16>;
constexpr uint8_t SkipLeadingSeparators = 0x01;

// Parses one item, moves `text` past it and gives DOS's result code.
uint8_t ParseFileName(const char*& text, uint8_t control, FileControlBlock& block);

struct CommandTail {
  uint8_t Length;
  std::array<char, 128> Text;  // ended by a carriage return, which Length does not count
};

// The tail that this program was started with.
CommandTail OwnCommandTail();

// Runs a child with a copy of the environment, and waits for its end.
Error Execute(far::Address path, const CommandTail& tail, const FileControlBlock& first,
              const FileControlBlock& second);

[[noreturn]] void Exit(uint8_t return_code);

// Interrupt 20h: the only end that DOS 1 knows.
[[noreturn]] void Terminate();

}  // namespace dos
