// PROBE.EXE stays resident, plays a script into the keyboard BIOS and logs what it sees. As it
// acts on the programs' own polls, no test has to sleep. It calls DOS from inside DOS, which only
// DOSBox allows.
#include <initializer_list>

#include "pc/bios_data.h"
#include "pc/dos.h"
#include "pc/interrupts.h"
#include "pc/program.h"
#include "pc/real-mode/services.h"
#include "pc/speaker.h"
#include "pc/vga.h"
#include "pc/video.h"
#include "tests/dosbox/probe/protocol.h"

using namespace real_mode;
using probe::Record;
using probe::Step;

// Shared with the assembly code, so the order and size of the fields must agree with it. For the
// Execute function, EsBx points to the parameter block.
struct CallerRegisters {
  uint16_t Ax;
  far::Address EsBx;
};

// hooks.S
extern "C" {
extern volatile bool Busy;
extern CallerRegisters Caller;
extern far::Address PreviousVideo, PreviousKeys, PreviousDos;
extern const char VideoHook[], KeysHook[], DosHook[];
}

namespace {

// The function number is in the high byte. OnDos clears the low byte before it compares, so Open
// there stands for an open with any access mode.
enum DosFunction : uint16_t {
  StayResident = 0x3100,
  Open = 0x3D00,
  OpenForWriting = 0x3D01,
  Write = 0x4000,
  SeekFromEnd = 0x4202,
  Execute = 0x4B00,
  Exit = 0x4C00,
  GetPrefix = 0x6200,
};

constexpr uint16_t StoreKey = 0x0500;
constexpr far::Address VideoMode = far::At(bios::DataSegment, 0x49);
constexpr far::Address CursorShape = far::At(bios::DataSegment, 0x60);
// The keyboard buffer is empty when head and tail are equal.
constexpr far::Address KeyBufferHead = far::At(bios::DataSegment, 0x1A);
constexpr far::Address KeyBufferTail = far::At(bios::DataSegment, 0x1C);

// Main reads no more than this holds, so a longer script is cut off at 2048 steps.
std::array<Step, 2048> Steps;
size_t StepCount;
size_t NextStep;
// Negative means none, as 0 is itself a valid error code.
int PendingCriticalError = -1;

struct Piece {
  far::Address Start;
  uint16_t Size;
};

template <typename T>
Piece PieceOf(const T& object) {
  return {far::Of(object), sizeof object};
}

void Append(uint16_t file, Piece piece) {
  const far::Address start = piece.Start;
  Call(CallDos,
       {.Ax = Write, .Bx = file, .Cx = piece.Size, .Dx = start.Offset, .Ds = start.Segment});
}

void Log(Record::Kind kind, std::initializer_list<Piece> pieces) {
  Record record{kind, 0};
  for (const Piece piece : pieces) record.Size += piece.Size;
  // This function opens but does not create, so the log has to exist before the probe starts. It
  // is closed again after each record, whatever the program does next.
  const uint16_t file = Call(CallDos, {.Ax = OpenForWriting, .Dx = NearOffset(probe::LogFile)}).Ax;
  Call(CallDos, {.Ax = SeekFromEnd, .Bx = file});
  Append(file, PieceOf(record));
  for (const Piece piece : pieces) Append(file, piece);
  dos::Close(dos::Handle{file});
}

// A record's size is a word, so the screen follows as a record of its own.
void LogScreen(Record::Kind kind) {
  // Static, so these 1,800 bytes take no stack. With 64,000 bytes of pixels a single record would
  // come to 65,800, more than the 65,535 that a word can hold.
  static probe::Status status;
  static std::array<uint8_t, 768> dac;
  status.Mode = far::Peek(VideoMode);
  status.SpeakerGate = port::In(port::SystemControl) & speaker::GateBits;
  status.BreakSetting = dos::BreakSetting();
  status.CursorPlace = far::PeekWord(bios::CursorWord(0));
  status.CursorShape = far::PeekWord(CursorShape);
  // The vector table is at address 0, with four bytes for each of the 256 interrupts.
  far::Copy(far::Of(status.Vectors), far::At(0), sizeof status.Vectors);
  vga::ReadDac(0, dac);
  Log(kind, {PieceOf(status), PieceOf(dac)});
  const bool graphics = status.Mode == Byte(video::Mode::Graphics256);
  Log(Record::Screen,
      {graphics ? Piece{vga::GraphicsMemory, 64'000} : Piece{vga::ColourTextPage, 4'000}});
}

void LogCommand() {
  // The parameter block has the offset of the command tail at 2 and its segment at 4.
  const far::Address tail = far::At(far::PeekWord(Caller.EsBx + 4), far::PeekWord(Caller.EsBx + 2));
  // The child has not been started yet, so the current prefix is still the parent's. The control
  // block of its memory lies one paragraph below, with the size in paragraphs at 3.
  const far::Address block_size = far::At(Call(CallDos, {.Ax = GetPrefix}).Bx - 1, 3);
  // The first byte of the tail is its length, and the 1 added takes in that byte.
  Log(Record::Command, {{block_size, 2}, {tail, static_cast<uint16_t>(far::Peek(tail) + 1)}});
}

void RaiseBreak() {
  Busy = false;  // in case the handler does not come back
  asm volatile("int $0x23" ::: "memory");
  Busy = true;
}

// Gives whether the step is over.
bool Play(Step& step, bool polling) {
  switch (step.What) {
    // Counts down in the script itself, so 3 ends on the third poll. The argument must not be 0,
    // which would wrap round to 65,535.
    case Step::Wait: return --step.Argument == 0;
    case Step::Hold: return !polling;
    case Step::Press: Call(CallKeyboard, {.Ax = StoreKey, .Cx = step.Argument}); break;
    case Step::Look: LogScreen(Record::Look); break;
    case Step::Clock: Log(Record::Clock, {{bios::TickCount, 2}}); break;
    case Step::FailOpen: PendingCriticalError = step.Argument; break;
    case Step::Break: RaiseBreak(); break;
  }
  return true;
}

void RaiseCriticalError() {
  const int code = PendingCriticalError;
  // Cleared before the interrupt, so that one open fails and the next goes through.
  PendingCriticalError = -1;
  Busy = false;  // the handler does not come back
  asm volatile("int $0x24" : : "a"(0), "D"(code) : "memory");
}

void Hook(uint8_t number, const char* hook, far::Address& previous) {
  previous = interrupts::Get(interrupts::Vector{number});
  interrupts::Set(interrupts::Vector{number}, far::At(NearSegment(), NearOffset(hook)));
}

}  // namespace

extern "C" void OnVideo() {
  if (High(Caller.Ax) == 0) LogScreen(Record::ModeSet);
}

extern "C" void OnKeys() {
  // Folds the enhanced calls 10h and 11h onto 0 and 1. StoreKey is function 5 and is passed over
  // below.
  const uint8_t function = High(Caller.Ax) & 0x0F;
  if (function > 1) return;
  const bool polling = function == 1;
  // A request for a key plays steps until one has put a key into the buffer or the script is over.
  // A poll plays at most one, so that the program can act in between.
  while (NextStep < StepCount && far::PeekWord(KeyBufferHead) == far::PeekWord(KeyBufferTail)) {
    if (Play(Steps[NextStep], polling)) ++NextStep;
    if (polling) break;
  }
}

extern "C" void OnDos() {
  const uint16_t function = Caller.Ax & 0xFF00;
  if (function == Execute) LogCommand();
  // The return code is the low byte of Ax, which comes first in memory.
  if (function == Exit) Log(Record::Exit, {{far::Of(Caller.Ax), 1}});
  if (function == Open && PendingCriticalError >= 0) RaiseCriticalError();
}

void Main() {
  const dos::Handle script = dos::Open(probe::ScriptFile, dos::Access::Read).Value;
  StepCount = dos::Read(script, far::Of(Steps), sizeof Steps).Value / sizeof(Step);
  dos::Close(script);
  for (const uint8_t selector : probe::RomFontSelectors) {
    Log(Record::RomFont, {{video::RomFont(selector), 4096}});
  }
  dos::SetBreakSetting(1);  // DOSBox starts with it off, which would hide a failure to put it back
  // The hooks come last, after the script has been read and the fonts have been logged.
  Hook(0x10, VideoHook, PreviousVideo);
  Hook(0x16, KeysHook, PreviousKeys);
  Hook(0x21, DosHook, PreviousDos);
  Call(CallDos, {.Ax = StayResident, .Dx = dos::ProgramParagraphs()});
  __builtin_unreachable();
}
