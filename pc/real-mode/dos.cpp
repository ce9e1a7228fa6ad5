/*
 * Turns each DOS service into one software interrupt: the arguments go into a register set, Call
 * raises the interrupt, and the answer is read from the registers that come back. Services that
 * can fail report through the carry flag, which FailureOf turns into an Error. Most pointers are
 * passed as near offsets, while reads, program launches and vectors take full far addresses. The
 * interrupt vector access declared in pc/interrupts.h is here too, since it also goes through DOS.
 */
#include "pc/dos.h"

#include "pc/interrupts.h"
#include "pc/real-mode/services.h"

using namespace real_mode;

extern "C" const char ImageParagraphs[];  // the linker script passes the number as an address

namespace {

// As loaded into AX.
enum Function : uint16_t {
  WriteCharacter = 0x0200,
  DirectConsole = 0x0600,
  WriteString = 0x0900,
  FlushInput = 0x0C00,
  FlushInputAndRead = 0x0C07,
  DiskReset = 0x0D00,
  SetVector = 0x2500,
  ParseName = 0x2900,
  GetVersion = 0x3000,
  GetBreakFlag = 0x3300,
  SetBreakFlag = 0x3301,
  GetVector = 0x3500,
  OpenFile = 0x3D00,
  CloseFile = 0x3E00,
  ReadFile = 0x3F00,
  WriteFile = 0x4000,
  GetDeviceInformation = 0x4400,
  ResizeBlock = 0x4A00,
  LoadAndExecute = 0x4B00,
  EndProcess = 0x4C00,
  GetExtendedError = 0x5900,
};

}  // namespace

namespace dos {
namespace {

// AX holds an error code only when carry is set; otherwise it is a result or means nothing.
Error FailureOf(const Registers& answer) {
  return answer.Carry() ? static_cast<Error>(answer.Ax) : Error::None;
}

uint16_t Number(Handle file) { return static_cast<uint16_t>(file); }

}  // namespace

unsigned Version() {
  const uint16_t version = Call(CallDos, {.Ax = GetVersion}).Ax;
  // The major number comes in the low byte and the minor in the high one: 3 and 30 give 330. DOS 1
  // does not know the call and leaves the major number 0.
  return Low(version) == 0 ? 0 : Low(version) * 100 + High(version);
}

Error ExtendedError() { return static_cast<Error>(Call(CallDos, {.Ax = GetExtendedError}).Ax); }

bool NetworkInstalled() { return High(Call(CallNetwork, {}).Ax) != 0; }

uint8_t BreakSetting() { return Low(Call(CallDos, {.Ax = GetBreakFlag}).Dx); }

void SetBreakSetting(uint8_t setting) { Call(CallDos, {.Ax = SetBreakFlag, .Dx = setting}); }

void ResetDisks() { Call(CallDos, {.Ax = DiskReset}); }

Result<Handle> Open(const char* name, Access access) {
  const Registers answer =
      Call(CallDos, {.Ax = With(OpenFile, Byte(access)), .Dx = NearOffset(name)});
  // After a failure Value is the error code in the guise of a handle, so Ok must be asked first.
  return {static_cast<Handle>(answer.Ax), FailureOf(answer)};
}

void Close(Handle file) { Call(CallDos, {.Ax = CloseFile, .Bx = Number(file)}); }

Result<uint16_t> DeviceInformation(Handle file) {
  const Registers answer = Call(CallDos, {.Ax = GetDeviceInformation, .Bx = Number(file)});
  return {answer.Dx, FailureOf(answer)};
}

Result<uint16_t> Read(Handle file, far::Address to, uint16_t size) {
  const Registers answer = Call(
      CallDos, {.Ax = ReadFile, .Bx = Number(file), .Cx = size, .Dx = to.Offset, .Ds = to.Segment});
  // At the end of the file DOS reports success with fewer bytes, or none, so callers compare the
  // count as well.
  return {answer.Ax, FailureOf(answer)};
}

Result<uint16_t> Write(Handle file, std::string_view bytes) {
  if (bytes.empty()) return {0, Error::None};  // to DOS, writing nothing means "truncate here"
  const uint16_t size = bytes.size();
  const Registers answer = Call(
      CallDos, {.Ax = WriteFile, .Bx = Number(file), .Cx = size, .Dx = NearOffset(bytes.data())});
  return {answer.Ax, FailureOf(answer)};
}

void PutCharacter(char character) { Call(CallDos, {.Ax = WriteCharacter, .Dx = Byte(character)}); }

void PutCharacterRaw(char character) {
  Call(CallDos, {.Ax = DirectConsole, .Dx = Byte(character)});
}

void PutString(const char* ended_by_dollar) {
  Call(CallDos, {.Ax = WriteString, .Dx = NearOffset(ended_by_dollar)});
}

// The zero in the low byte names no input function to follow, so DOS empties the buffer and
// returns without waiting.
void FlushKeyboard() { Call(CallDos, {.Ax = FlushInput}); }

// After the flush DOS goes on to function 07h, which waits for a character without echoing it. The
// character is dropped.
void FlushKeyboardAndAwaitKey() { Call(CallDos, {.Ax = FlushInputAndRead}); }

uint16_t ProgramParagraphs() { return PrefixParagraphs + NearOffset(ImageParagraphs); }

Result<uint16_t> ResizeProgram(uint16_t paragraphs) {
  const Registers answer =
      Call(CallDos, {.Ax = ResizeBlock, .Bx = paragraphs, .Es = PrefixSegment});
  // The size comes back in BX, since AX carries the error code on failure.
  return {answer.Bx, FailureOf(answer)};
}

far::Address Environment() {
  constexpr uint16_t EnvironmentField = 0x2C;
  // The prefix stores only a segment; the strings begin at its offset 0.
  return far::At(far::PeekWord(far::At(PrefixSegment, EnvironmentField)));
}

uint8_t ParseFileName(const char*& text, uint8_t control, FileControlBlock& block) {
  const Registers answer = Call(
      CallDos, {.Ax = With(ParseName, control), .Si = NearOffset(text), .Di = NearOffset(&block)});
  // DOS leaves SI just past the parsed item, so the difference of the offsets is the distance to
  // advance.
  text += answer.Si - NearOffset(text);
  return Low(answer.Ax);
}

CommandTail OwnCommandTail() {
  constexpr uint16_t TailField = 0x80;
  constexpr uint8_t LongestTail = 127;
  CommandTail tail{};
  // One length byte and 127 characters, from 80h to FFh, reach exactly to the end of the 256-byte
  // prefix.
  far::Copy(far::Of(tail), far::At(PrefixSegment, TailField), 1 + LongestTail);
  // Keeps Length from counting beyond the characters that were copied.
  if (tail.Length > LongestTail) tail.Length = LongestTail;
  return tail;
}

Error Execute(far::Address path, const CommandTail& tail, const FileControlBlock& first,
              const FileControlBlock& second) {
  // DOS reads this block by position: the environment segment at offset 0, then far pointers at 2,
  // 6 and 10. Neither the order nor the field sizes may change. A zero environment asks for a copy
  // of this program's own.
  const struct {
    uint16_t Environment;
    far::Address Tail, First, Second;
  } parameters{0, far::Of(tail), far::Of(first), far::Of(second)};
  return FailureOf(Call(CallDos, {.Ax = LoadAndExecute,
                                  .Bx = NearOffset(&parameters),
                                  .Dx = path.Offset,
                                  .Ds = path.Segment}));
}

void Exit(uint8_t return_code) {
  Call(CallDos, {.Ax = With(EndProcess, return_code)});
  // Call is an ordinary function to the compiler, which has to be told that this one does not come
  // back.
  __builtin_unreachable();
}

void Terminate() { JumpToPrefix(); }

}  // namespace dos

namespace interrupts {

far::Address Get(Vector vector) {
  // The answer is a far pointer in ES:BX, whereas Set passes its handler in DS:DX.
  const Registers answer = Call(CallDos, {.Ax = With(GetVector, Byte(vector))});
  return far::At(answer.Es, answer.Bx);
}

void Set(Vector vector, far::Address handler) {
  Call(CallDos, {.Ax = With(SetVector, Byte(vector)), .Dx = handler.Offset, .Ds = handler.Segment});
}

}  // namespace interrupts
