#include "pc/video.h"

#include "pc/bios_data.h"
#include "pc/real-mode/services.h"

namespace video {

using namespace real_mode;

namespace {

// As loaded into AX. Those that end in 00 take an argument in AL.
enum Function : uint16_t {
  SetVideoMode = 0x0000,
  SetCursorType = 0x0100,
  PlaceCursor = 0x0200,
  ReadCursor = 0x0300,
  SelectPage = 0x0500,
  ScrollWindowUp = 0x0600,
  WriteCharacters = 0x0900,
  SetColourPalette = 0x0B00,
  GetVideoMode = 0x0F00,
  SetDacBlock = 0x1012,
  GetFontInformation = 0x1130,
  AlternateSelect = 0x1200,
  GetDisplayCombination = 0x1A00,
};

// A BIOS returns from a function that it does not know with the registers unchanged.
bool IsVga() {
  constexpr uint8_t FirstAnalogueDisplay = 7;
  const Registers answer = Call(CallVideo, {.Ax = GetDisplayCombination});
  return Low(answer.Ax) == High(GetDisplayCombination) && Low(answer.Bx) >= FirstAnalogueDisplay;
}

bool IsEga() {
  constexpr uint8_t GetEgaInformation = 0x10;
  const Registers answer = Call(CallVideo, {.Ax = AlternateSelect, .Bx = GetEgaInformation});
  return Low(answer.Bx) != GetEgaInformation;
}

uint8_t CountRows() {
  constexpr uint8_t UsualLastRow = 24;
  return Low(Call(CallVideo, {.Ax = GetFontInformation, .Dx = UsualLastRow}).Dx) + 1;
}

}  // namespace

Adapter DetectAdapter() {
  if (IsVga()) return Adapter::Vga;
  const bool monochrome = far::PeekWord(bios::CrtControllerPort) == bios::MonochromeCrtController;
  if (IsEga()) return monochrome ? Adapter::MonochromeEga : Adapter::ColourEga;
  return monochrome ? Adapter::Monochrome : Adapter::Cga;
}

State GetState() {
  constexpr uint8_t ModeBits = 0x7F;  // bit 7 only tells that the last mode set kept the memory
  const Registers answer = Call(CallVideo, {.Ax = GetVideoMode});
  return {.CurrentMode = static_cast<Mode>(answer.Ax & ModeBits),
          .Columns = High(answer.Ax),
          .Rows = CountRows(),
          .Page = High(answer.Bx)};
}

void SetMode(Mode mode) { Call(CallVideo, {.Ax = With(SetVideoMode, Byte(mode))}); }

void SetPage(uint8_t page) { Call(CallVideo, {.Ax = With(SelectPage, page)}); }

void SetBorder(uint8_t colour) { Call(CallVideo, {.Ax = SetColourPalette, .Bx = colour}); }

Cursor GetCursor(uint8_t page) {
  const Registers answer = Call(CallVideo, {.Ax = ReadCursor, .Bx = Pair(page, 0)});
  return {.Place = {High(answer.Dx), Low(answer.Dx)}, .Shape = answer.Cx};
}

void SetCursorPosition(uint8_t page, Position place) {
  Call(CallVideo, {.Ax = PlaceCursor, .Bx = Pair(page, 0), .Dx = Pair(place.Row, place.Column)});
}

void SetCursorShape(CursorShape shape) { Call(CallVideo, {.Ax = SetCursorType, .Cx = shape}); }

void ScrollUp(uint8_t lines, Position corner, uint8_t attribute) {
  Call(CallVideo, {.Ax = With(ScrollWindowUp, lines),
                   .Bx = Pair(attribute, 0),
                   .Dx = Pair(corner.Row, corner.Column)});
}

void RepeatCharacter(uint8_t page, char character, uint8_t attribute, uint16_t count) {
  Call(CallVideo,
       {.Ax = With(WriteCharacters, character), .Bx = Pair(page, attribute), .Cx = count});
}

void LoadPalette(std::span<const uint8_t> components) {
  const uint16_t registers = components.size() / 3;
  Call(CallVideo, {.Ax = SetDacBlock, .Cx = registers, .Dx = NearOffset(components.data())});
}

far::Address RomFont(uint8_t selector) {
  const Registers answer = Call(CallVideo, {.Ax = GetFontInformation, .Bx = Pair(selector, 0)});
  return far::At(answer.Es, answer.Bp);
}

}  // namespace video
