// A PC for native tests, as far as the programs use one. A test makes a Machine, sets its parts
// as it pleases, runs a program on it and looks at the parts again.
//
// Time is counted, not measured: it passes as the program polls and copies.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/dos.h"
#include "pc/interrupts.h"
#include "pc/keyboard.h"
#include "pc/video.h"

namespace sim {

using Bytes = std::vector<uint8_t>;
using Action = std::function<void()>;

// The program did what no real machine would let it get away with, or what is not modelled.
struct Refused : std::logic_error {
  using logic_error::logic_error;
};

struct Display {
  static constexpr uint16_t RomSegment = 0xC000;

  Display();
  bool ScreenIsOff() const;
  bool FontPlaneIsMapped() const;
  void SetMode(video::Mode mode);
  std::span<uint8_t> RomFont(uint8_t selector);

  video::Adapter Adapter = video::Adapter::Vga;
  video::State State{};
  video::CursorShape Shape = 0;
  std::optional<uint8_t> Border;
  Bytes Text, Pixels, FontPlane, Dac, Rom;
  Bytes Sequencer, Graphics;
  uint8_t SequencerIndex = 0, GraphicsIndex = 0;
  size_t DacReadPosition = 0, DacWritePosition = 0;
  int StatusReads = 0;

  Action BeforeModeSet;
  Action OnRetraceSeen;  // whenever a read of the status register shows one
  Action OnPaletteLoad;  // after each load through the BIOS
};

struct Keyboard {
  std::deque<keyboard::Key> Buffer;
  keyboard::Calls LastCalls{};
  uint8_t Controller = 0;
  Bytes PassedOn;  // what has reached the BIOS's interrupt handler
  int Acknowledgements = 0;
};

struct Speaker {
  uint8_t SystemControl = 0x30;
  uint8_t TimerControl = 0;
  uint16_t Divisor = 0;

  bool Sounding() const { return (SystemControl & 3) == 3; }
};

struct Dos {
  static constexpr uint16_t ProgramParagraphs = 0x600;

  struct Stream {
    std::string Content;
    size_t Position = 0;
    size_t Room = SIZE_MAX;
    uint16_t DeviceInformation = 0x0002;  // a file on drive C
  };
  struct Child {
    std::string Path;
    std::string Tail;
    std::string FirstItem, SecondItem;
  };

  Dos();
  Stream& operator[](dos::Handle handle) { return Streams.at(handle); }

  unsigned Version = 500;
  bool Network = false;
  uint8_t BreakSetting = 1;
  dos::Error ExtendedError = dos::Error::None;
  int DiskResets = 0;
  std::string Environment;
  std::string OwnTail;
  uint16_t HeldParagraphs = ProgramParagraphs;
  uint16_t LargestBlock = 0x9000;
  std::map<std::string, std::string> Files;
  std::map<dos::Handle, Stream> Streams;
  dos::Access LastAccess{};
  std::vector<Child> Children;
  Bytes ParseControls;
  int Looks = 0;        // the calls so far in which DOS may have looked for Ctrl+C
  int BreakAtLook = 0;  // the one of them, counted from 1, in which it finds one

  // Runs first in each call of its kind; what it gives, other than None, is the call's failure.
  // It is also the place from which to raise a critical error.
  enum class Call { Open, Read, Write, Resize, Execute };
  std::map<Call, std::function<dos::Error()>> Intercept;
};

struct Interrupts {
  static constexpr far::Address TickEntry = far::At(0x1000, 1);
  static constexpr far::Address KeyboardEntry = far::At(0x1000, 2);
  static constexpr far::Address CriticalErrorEntry = far::At(0x1000, 3);
  static constexpr far::Address FaultEntry = far::At(0x1000, 4);
  static constexpr far::Address BreakEntry = far::At(0x1000, 5);

  using Table = std::array<far::Address, 256>;
  static Table AtBoot();

  far::Address& operator[](interrupts::Vector vector) {
    return Vectors[static_cast<uint8_t>(vector)];
  }

  Table Vectors = AtBoot();
  bool Enabled = true;
  uint8_t MaskedLines = 0xA8;
  int EndsOfInterrupt = 0;
  interrupts::TickHandler OnTick{};
  interrupts::KeyboardHandler OnKeyboard{};
  interrupts::CriticalErrorHandler OnCriticalError{};
  interrupts::FaultHandler OnFault{};
};

// While one exists, it is the machine that the pc/ headers talk to.
class Machine {
 public:
  static constexpr int StillWaiting = -1;  // for a user who has nothing left to do
  static constexpr int Returned = -2;
  static constexpr int Terminated = -3;  // through interrupt 20h
  static constexpr int Aborted = -4;     // by DOS, on a break

  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  static Machine& Current();

  // Gives the program's return code, or one of the values above.
  static int Run(const Action& program);
  [[noreturn]] static void Stop(int outcome);

  // Whenever the program finds the keyboard buffer empty, or idles, the user does one thing.
  void AwaitUser();
  void Type(std::string_view characters);

  // One keyboard interrupt.
  void SendScanCode(uint8_t code, uint8_t shift_flags = 0);
  void RaiseCriticalError(uint8_t code, bool on_disk);
  void Tick();

  // Every call but those for the break setting begins here. DOS may look for Ctrl+C in any that
  // works on a character device, and while the setting is on in all the others.
  void EnterDos(bool on_device = false);

  // Ticks fall due as time passes, and are delivered while interrupts are on.
  void Spend(uint64_t microseconds);
  uint8_t ReadInputStatus();

  std::span<uint8_t> Memory(far::Address start, size_t size);
  far::Address Map(const void* object, size_t size);

  std::deque<Action> User;
  Display Screen;
  Keyboard Keys;
  Speaker Sound;
  Dos System;
  Interrupts Irq;
  uint32_t Ticks = 0;

 private:
  std::span<uint8_t> Segment(uint16_t segment);

  Bytes BiosData, SystemRom;
  std::vector<std::span<uint8_t>> Objects;
  uint64_t Now = 0;
  uint64_t LastTick = 0;
};

}  // namespace sim
