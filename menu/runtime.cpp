// Taking the PC and lending it out. The ways of ending are in runtime_end.cpp.
#include "menu/runtime.h"

#include "pc/bios_data.h"
#include "pc/program.h"

namespace menu {
namespace {

constexpr uint16_t AllMemory = 0xFFFF;

keyboard::Calls BestKeyboardCalls() {
  // The flag byte means nothing on models whose BIOS never had the enhanced calls.
  const uint8_t model = far::Peek(bios::ModelByte);
  const bool enhanced = (model == bios::ModelXt || model <= bios::ModelAt) &&
                        (far::Peek(bios::KeyboardFlags) & bios::EnhancedKeyboard) != 0;
  return enhanced ? keyboard::Calls::Enhanced : keyboard::Calls::Standard;
}

bool IsRedirected(dos::Handle handle) {
  const auto device = dos::DeviceInformation(handle);
  return !device.Ok() || (device.Value & dos::IsDevice) == 0 ||
         (device.Value & (dos::ConsoleInput | dos::ConsoleOutput)) == 0;
}

bool Take(volatile bool& request) {
  if (!request) return false;
  request = false;
  return true;
}

}  // namespace

void Runtime::SetUp() {
  FoundBreakHandler = interrupts::IgnoreBreaks();
  const unsigned version = dos::Version();
  if (version < 200) dos::Terminate();
  ShrinkMemory();
  if (version < 210) ReportFatal(failure::DosTooOld);
  Found.AtLeastDos3 = version >= 300;

  TakeErrorVectors();
  Held = Holding::ErrorVectors;

  Found.KeyboardCalls = BestKeyboardCalls();
  Screen.TakeOver();
  Devices.Take();
  Held = Holding::ScreenAndDevices;

  GrowMemory(AllMemory);  // the menu can do without, so getting none is no failure
  Found.OutputRedirected = IsRedirected(dos::Handle::StandardOutput);
  Found.InputRedirected = IsRedirected(dos::Handle::StandardInput);
  SuspendBreakChecking();
  Held = Holding::Everything;

  interrupts::Set(interrupts::Vector::Keyboard, Guard.Entry(Found.AtLeastDos3));
}

bool Runtime::LastFailureWasSharing() const {
  if (!Found.AtLeastDos3) return false;
  const dos::Error error = dos::ExtendedError();
  return error == dos::Error::SharingViolation || error == dos::Error::LockViolation;
}

void Runtime::CheckBreak() {
  bool break_pending = false;
  for (;;) {
    if (Take(Guard.EchoToggleRequested)) {
      Echoing = !Echoing;
    } else if (Take(Guard.PauseToggleRequested)) {
      Guard.Paused = !Guard.Paused;
    } else if (Take(Guard.BreakRequested)) {
      break_pending = true;
      Guard.Paused = false;
    } else if (Guard.Paused) {
      program::Idle();
    } else {
      break;
    }
  }
  if (break_pending) Break();
}

void Runtime::HandOver() {
  ShrinkMemory();
  dos::SetBreakSetting(StoredBreakSetting);
  Errors.PutBack();
  Devices.HandOver();
  Screen.HandOver();
}

void Runtime::TakeBack() {
  Devices.TakeBack();
  Screen.TakeBack();
  TakeErrorVectors();
  SuspendBreakChecking();
  if (!GrowMemory(HeldParagraphs)) ReportFatal(failure::OutOfMemory);
}

// A child inherits the handler from this call, so here alone a break can end the menu. By then it
// has handed everything over, and the calls before have used up any break that was waiting.
dos::Error Runtime::Execute(far::Address path, const dos::CommandTail& tail,
                            const dos::FileControlBlock& first,
                            const dos::FileControlBlock& second) {
  interrupts::HeedBreaks(FoundBreakHandler);
  const dos::Error error = dos::Execute(path, tail, first, second);
  FoundBreakHandler = interrupts::IgnoreBreaks();
  return error;
}

void Runtime::TakeErrorVectors() {
  using namespace interrupts;
  Errors.Take(FaultEntry(FaultHandler::Of<&Runtime::OnFault>(*this)),
              CriticalErrorEntry(CriticalErrorHandler::Of<&Runtime::OnCriticalError>(*this)));
}

void Runtime::SuspendBreakChecking() {
  StoredBreakSetting = dos::BreakSetting();
  dos::SetBreakSetting(0);
}

// Any failure but a lack of memory is fatal.
dos::Result<uint16_t> Runtime::Resize(uint16_t paragraphs) {
  const auto result = dos::ResizeProgram(paragraphs);
  if (result.Failure == dos::Error::ArenaDestroyed) ReportFatal(failure::ArenaError);
  if (!result.Ok() && result.Failure != dos::Error::OutOfMemory) {
    ReportFatal(failure::FarHeapCorrupt);
  }
  return result;
}

void Runtime::ShrinkMemory() { static_cast<void>(Resize(dos::ProgramParagraphs())); }

// Settles for the most that DOS has to offer.
bool Runtime::GrowMemory(uint16_t paragraphs) {
  const auto first = Resize(paragraphs);
  HeldParagraphs = first.Ok() ? paragraphs : first.Value;
  return first.Ok() || Resize(HeldParagraphs).Ok();
}

}  // namespace menu
