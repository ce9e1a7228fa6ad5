#include "pc/simulated/machine.h"

#include <algorithm>
#include <cstring>

#include "pc/bios_data.h"
#include "pc/program.h"
#include "pc/vga.h"

namespace sim {
namespace {

// In microseconds. A poll is slow and a retrace long, which keeps waits to a few dozen turns.
constexpr uint64_t TickPeriod = 54'925;
constexpr uint64_t RefreshPeriod = 14'268;
constexpr uint64_t RetraceLength = 1'500;
constexpr uint64_t PollTime = 500;

// Each object that a program locates gets a segment that ends where the object does.
constexpr uint16_t FirstObjectSegment = 0x2000;

struct Stopped {
  int Outcome;
};

Machine* Running = nullptr;

}  // namespace

Machine::Machine() : BiosData(0x100), SystemRom(0x10000) {
  Running = this;
  far::Poke(bios::ModelByte, bios::ModelAt);
  far::Poke(bios::KeyboardFlags, bios::EnhancedKeyboard);
}

Machine::~Machine() { Running = nullptr; }

Machine& Machine::Current() {
  if (Running == nullptr) throw Refused("there is no machine");
  return *Running;
}

int Machine::Run(const Action& program) {
  try {
    program();
    return Returned;
  } catch (const Stopped& stopped) {
    return stopped.Outcome;
  }
}

void Machine::Stop(int outcome) { throw Stopped{outcome}; }

void Machine::AwaitUser() {
  if (User.empty()) Stop(StillWaiting);
  const Action action = std::move(User.front());
  User.pop_front();
  action();
}

void Machine::Type(std::string_view characters) {
  for (const uint8_t character : characters) {
    User.emplace_back([this, character] { Keys.Buffer.push_back({character, 0}); });
  }
}

void Machine::SendScanCode(uint8_t code, uint8_t shift_flags) {
  using interrupts::Vector;
  far::Poke(bios::ShiftFlags, shift_flags);
  Keys.Controller = code;
  far::Address handler = Irq[Vector::Keyboard];
  if (handler == Interrupts::KeyboardEntry) {
    const interrupts::Verdict verdict = Irq.OnKeyboard();
    Irq.Enabled = true;
    if (verdict == interrupts::Verdict::Handled) return;
    handler = Irq[Vector::PreviousKeyboard];
  }
  if (handler != Interrupts::AtBoot()[static_cast<uint8_t>(Vector::Keyboard)]) {
    throw Refused("the keyboard interrupt does not reach the BIOS");
  }
  Keys.PassedOn.push_back(code);
}

void Machine::RaiseCriticalError(uint8_t code, bool on_disk) {
  if (Irq[interrupts::Vector::CriticalError] == Interrupts::CriticalErrorEntry) {
    Irq.OnCriticalError({.Code = code, .OnDisk = on_disk, .Place = far::At(0x1000, 0x24CE)});
  }
  throw Refused("a critical error was not handled");
}

void Machine::Tick() {
  ++Ticks;
  std::memcpy(&BiosData[bios::TickCount.Offset], &Ticks, sizeof Ticks);
  if (Irq[interrupts::Vector::TimerTick] == Interrupts::TickEntry) Irq.OnTick();
}

void Machine::EnterDos(bool on_device) {
  if (!on_device && System.BreakSetting == 0) return;
  if (++System.Looks != System.BreakAtLook) return;
  if (Irq[interrupts::Vector::Break] != Interrupts::BreakEntry) Stop(Aborted);
}

void Machine::Spend(uint64_t microseconds) {
  Now += microseconds;
  while (Irq.Enabled && Now - LastTick >= TickPeriod) {
    LastTick += TickPeriod;
    Tick();
  }
}

uint8_t Machine::ReadInputStatus() {
  Spend(PollTime);
  ++Screen.StatusReads;
  if (Now % RefreshPeriod >= RetraceLength) return Screen.StatusReads % 2 == 0 ? vga::Blanking : 0;
  if (Screen.OnRetraceSeen) Screen.OnRetraceSeen();
  return vga::Blanking | vga::VerticalRetrace;
}

std::span<uint8_t> Machine::Memory(far::Address start, size_t size) {
  if (start == bios::TickCount) Spend(PollTime);
  const std::span<uint8_t> segment = Segment(start.Segment);
  if (start.Offset + size > segment.size()) throw Refused("a far access leaves its segment");
  return segment.subspan(start.Offset, size);
}

far::Address Machine::Map(const void* object, size_t size) {
  auto* bytes = static_cast<uint8_t*>(const_cast<void*>(object));
  auto known = std::find_if(Objects.begin(), Objects.end(), [&](std::span<uint8_t> mapped) {
    return mapped.data() == bytes && mapped.size() == size;
  });
  if (known == Objects.end()) known = Objects.emplace(known, bytes, size);
  return far::At(FirstObjectSegment + (known - Objects.begin()));
}

std::span<uint8_t> Machine::Segment(uint16_t segment) {
  const bool graphics = Screen.State.CurrentMode == video::Mode::Graphics256;
  switch (segment) {
    case bios::DataSegment: return BiosData;
    case bios::ModelByte.Segment: return SystemRom;
    case Display::RomSegment: return Screen.Rom;
    case vga::GraphicsMemory.Segment:
      if (graphics) return Screen.Pixels;
      if (Screen.FontPlaneIsMapped()) return Screen.FontPlane;
      break;
    case vga::ColourTextPage.Segment:
      if (!graphics && !Screen.FontPlaneIsMapped()) return Screen.Text;
      break;
    default:
      if (const size_t index = segment - FirstObjectSegment; index < Objects.size()) {
        return Objects[index];
      }
  }
  throw Refused("nothing answers at segment " + std::to_string(segment));
}

}  // namespace sim

void program::Spin(uint32_t passes) { sim::Machine::Current().Spend(passes); }

void program::Idle() { sim::Machine::Current().AwaitUser(); }
