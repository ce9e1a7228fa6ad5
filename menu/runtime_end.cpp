// The ways of ending: normally, by a break, and with the report of a failure.
#include "menu/runtime.h"
#include "pc/program.h"

namespace menu {
namespace {

constexpr uint8_t Success = 0;
constexpr uint8_t Failed = 1;

// This counts loop passes, not time, so the pause grows shorter on a faster processor.
constexpr uint32_t PassesBeforePrompt = 200 * 1000;

enum CriticalCode : uint8_t {
  WriteProtected = 0x00,
  UnknownUnit = 0x01,
  NotReady = 0x02,
  UnknownMedia = 0x07,
  NoPaper = 0x09,
  WriteFault = 0x0A,
};

void Say(std::string_view text) {
  for (const char character : text) dos::PutCharacterRaw(character);
}

// Finds the highest power of ten not above the number, then prints from there down: 305 starts at
// weight 100 and gives 3, 0, 5. Zero leaves the weight at 1 and prints a single 0.
void SayDecimal(uint16_t number) {
  unsigned weight = 1;
  while (weight * 10 <= number) weight *= 10;
  for (; weight != 0; weight /= 10) {
    dos::PutCharacterRaw(static_cast<char>('0' + number / weight % 10));
  }
}

void SayHexadecimal(uint16_t number) {
  for (int shift = 12; shift >= 0; shift -= 4) {
    dos::PutCharacterRaw("0123456789ABCDEF"[number >> shift & 0xF]);
  }
}

void SayPlace(Label label, far::Address place) {
  Say(" in line ");
  SayDecimal(static_cast<uint16_t>(label));
  Say(" of module TORVE    at address ");
  SayHexadecimal(place.Segment);
  Say(":");
  SayHexadecimal(place.Offset);
}

}  // namespace

void Runtime::EndProgram() { End(Success); }

void Runtime::ReportFatal(const Failure& failure) {
  BeginReport();
  Report(failure, far::CallSite(__builtin_return_address(0)));
}

void Runtime::OnCriticalError(interrupts::CriticalError error) {
  BeginReport();
  // Diagnose tests for write protection before it asks DOS about its last failure, so this extra
  // DOS call cannot change the answer.
  if (error.Code == WriteProtected) dos::ResetDisks();
  Report(Diagnose(error), error.Place);
}

void Runtime::OnFault(far::Address place) {
  BeginReport();
  Report(failure::Overflow, place);
}

// The sharing test must precede the switch, because it overrides whatever the code says. Code 02h
// gives DiskNotReady on a disk but DeviceTimeout on a character device; codes without a case
// become DeviceIoError.
const Failure& Runtime::Diagnose(interrupts::CriticalError error) const {
  if (error.Code == WriteProtected || LastFailureWasSharing()) return failure::PermissionDenied;
  switch (error.Code) {
    case UnknownUnit: return failure::DeviceUnavailable;
    case NotReady: return error.OnDisk ? failure::DiskNotReady : failure::DeviceTimeout;
    case UnknownMedia: return error.OnDisk ? failure::DiskMediaError : failure::DeviceIoError;
    case NoPaper: return failure::OutOfPaper;
    case WriteFault: return failure::DeviceFault;
    default: return failure::DeviceIoError;
  }
}

// A failure that strikes during a report would only strike again during its own.
void Runtime::BeginReport() {
  if (Reporting) End(Failed);
  Reporting = true;
}

// A failure of the set-up class gets its message alone, with no place and no wait for a key.
void Runtime::Report(const Failure& failure, far::Address place) {
  Say("\r\n");
  Say(failure.Message);
  if (!failure.SetUpClass) SayPlace(LastLabel, place);
  Say("\r\n");
  if (!failure.SetUpClass) PromptForKey();
  End(Failed);
}

// Goes through BeginReport too, so a break during a report ends the program with Failed at once.
// Otherwise a break counts as Success.
void Runtime::Break() {
  BeginReport();
  dos::FlushKeyboard();
  Say("*Break*");
  PromptForKey();
  End(Success);
}

void Runtime::PromptForKey() const {
  // With either stream redirected, the prompt could land in a file or the key be read from one.
  if (Found.InputRedirected || Found.OutputRedirected) return;
  Say("\r\nHit any key to return to system");
  program::Spin(PassesBeforePrompt);
  // The flush comes after the pause, so keys struck before or during it do not dismiss the prompt.
  dos::FlushKeyboardAndAwaitKey();
  Say("\r\n");
}

// Relies on the order of Holding: each stage includes the ones before it. Held at ErrorVectors
// puts back only those vectors, while ScreenAndDevices adds the screen and devices but not the
// break setting. The error vectors go last, so a failure in the earlier steps still reaches the
// menu's handlers.
void Runtime::End(uint8_t return_code) {
  if (Held >= Holding::ScreenAndDevices) {
    Screen.Restore();
    Devices.PutBack();
  }
  if (Held >= Holding::Everything) dos::SetBreakSetting(StoredBreakSetting);
  if (Held >= Holding::ErrorVectors) Errors.PutBack();
  dos::Exit(return_code);
}

}  // namespace menu
