// The menu's hold on the PC: taking it, lending it to a child, and every way of giving it back.
#pragma once

#include <cstdint>

#include "menu/failure.h"
#include "menu/keyboard_guard.h"
#include "menu/text_screen.h"
#include "menu/vectors.h"
#include "pc/dos.h"
#include "pc/keyboard.h"

namespace menu {

class Runtime {
 public:
  // What SetUp finds. Nothing changes it afterwards.
  struct Surroundings {
    bool AtLeastDos3 = false;
    keyboard::Calls KeyboardCalls = keyboard::Calls::Standard;
    bool InputRedirected = false;
    bool OutputRedirected = false;
  };

  TextScreen Screen;

  void SetUp();
  const Surroundings& Host() const { return Found; }
  bool PrinterEcho() const { return Echoing; }

  // Whether a sharing or lock violation lies behind DOS's last failure.
  bool LastFailureWasSharing() const;

  // Acts on what the guard has recorded: may flip the printer echo, pause, or end the program.
  void CheckBreak();

  // Between these two the PC is as the menu found it, but for the break handler.
  void HandOver();
  void TakeBack();

  // As dos::Execute. The break handler that the menu found is back for this one call.
  dos::Error Execute(far::Address path, const dos::CommandTail& tail,
                     const dos::FileControlBlock& first, const dos::FileControlBlock& second);

  void Pass(Label label) { LastLabel = label; }

  [[noreturn]] void EndProgram();

  // Never inlined: the report shows the address that it was called from.
  [[noreturn, gnu::noinline]] void ReportFatal(const Failure& failure);

 private:
  // How far SetUp has come, and so what the end has to put back.
  enum class Holding : uint8_t { Nothing, ErrorVectors, ScreenAndDevices, Everything };

  void TakeErrorVectors();
  void SuspendBreakChecking();
  dos::Result<uint16_t> Resize(uint16_t paragraphs);
  void ShrinkMemory();
  bool GrowMemory(uint16_t paragraphs);

  [[noreturn]] void OnCriticalError(interrupts::CriticalError error);
  [[noreturn]] void OnFault(far::Address place);
  const Failure& Diagnose(interrupts::CriticalError error) const;
  void BeginReport();
  [[noreturn]] void Report(const Failure& failure, far::Address place);
  [[noreturn]] void Break();
  void PromptForKey() const;
  [[noreturn]] void End(uint8_t return_code);

  Surroundings Found;
  KeyboardGuard Guard;
  ErrorVectors Errors;
  DeviceVectors Devices;
  far::Address FoundBreakHandler{};
  Holding Held = Holding::Nothing;
  uint16_t HeldParagraphs = 0;
  uint8_t StoredBreakSetting = 0;
  Label LastLabel = Label::StartUp;
  bool Echoing = false;
  bool Reporting = false;
};

}  // namespace menu
