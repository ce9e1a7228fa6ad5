// What the BIOS keeps at fixed addresses.
#pragma once

#include <cstdint>

#include "pc/far.h"

namespace bios {

constexpr uint16_t DataSegment = 0x40;

constexpr far::Address ShiftFlags = far::At(DataSegment, 0x17);
constexpr uint8_t CtrlDown = 0x04;
constexpr uint8_t AltDown = 0x08;

// The column in the low byte, the row in the high one.
constexpr far::Address CursorWord(uint8_t page) { return far::At(DataSegment, 0x50 + 2 * page); }

constexpr far::Address CrtControllerPort = far::At(DataSegment, 0x63);
constexpr uint16_t MonochromeCrtController = 0x3B4;

// 32 bits, advanced by the timer interrupt about 18.2 times a second.
constexpr far::Address TickCount = far::At(DataSegment, 0x6C);

constexpr far::Address KeyboardFlags = far::At(DataSegment, 0x96);
constexpr uint8_t EnhancedKeyboard = 0x10;

constexpr far::Address ModelByte = far::At(0xF000, 0xFFFE);
constexpr uint8_t ModelXt = 0xFE;
constexpr uint8_t ModelAt = 0xFC;  // later machines count down from here

}  // namespace bios
