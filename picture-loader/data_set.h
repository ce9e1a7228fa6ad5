// Everything that is built into one picture loader. docs/authoring.md explains the fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/font_bank.h"
#include "formats/picture_data.h"
#include "pc/far.h"

namespace loader {

// Positions and steps are kept in bytes of video memory, but always come to whole rows.
constexpr uint16_t Rows(int count) { return count * formats::PictureWidth; }

enum ControlCode : uint8_t {
  TextEnd = 0xE7,
  SetRowColours = 0xF1,  // and sixteen colours
  SpeedUp = 0xF2,
  SpeedDown = 0xF3,
  MotionFaster = 0xF4,
  MotionSlower = 0xF5,
  SetMotion = 0xF6,   // and a MotionState
  SelectFont = 0xF7,  // and '1' to '5'
};

using ScrollText = std::array<uint8_t, 4096>;
using RowColours = std::array<uint8_t, formats::GlyphRows>;

constexpr std::array<uint8_t, 4> SpeedLevels{0, 2, 4, 8};  // pixels a frame

constexpr uint8_t On = 'Y';  // any other value is off
constexpr uint8_t Off = 'N';
constexpr uint8_t Fade = 1;  // any other value is the band wipe
constexpr uint8_t BandWipe = 0;
constexpr uint8_t Stand = 'S';
constexpr uint8_t MoveUp = 'U';
constexpr uint8_t MoveDown = 'D';  // as does any other value

// One scroller's share of the LoaderSettings.
struct ScrollerSettings {
  uint8_t ScrollerOn;
  uint16_t LeftSkip, DrawWidth, RightSkip;
  uint16_t MinPosition, MaxPosition;
  uint8_t MotionState;
  uint16_t MotionStep;
  uint16_t FontOffset;
  uint16_t SpeedLevel, ScrollSpeed;
  uint8_t ShiftWords;

  // With such a step no move can leave the 16 bits of a position.
  constexpr bool AllowsStep(int step) const {
    return step >= 0 && step <= MinPosition && MaxPosition + step <= UINT16_MAX;
  }
};

// The order and the widths are fixed, so that a finished executable can be inspected and patched.
struct [[gnu::packed]] LoaderSettings {
  uint16_t LeftSkip2, RightSkip2, DrawWidth2;
  uint16_t LeftSkip1, RightSkip1, DrawWidth1;
  uint16_t MinPosition2, MaxPosition2;
  uint16_t MinPosition1, MaxPosition1;
  uint8_t MotionState1, MotionState2;
  uint16_t MotionStep2, MotionStep1;
  uint8_t RotationFirstIndex;
  uint16_t RotationPaletteOffset, RotationBytes;
  uint8_t RotationOn;
  uint8_t ScrollerOn1, ScrollerOn2;
  uint16_t FontOffset2, FontOffset1;
  uint8_t EntryEffect, ExitEffect;
  uint16_t SpeedLevel1, SpeedLevel2;
  uint16_t ScrollSpeed2;
  uint8_t ShiftWords2, ShiftWords1;
  uint16_t ScrollSpeed1;

  constexpr ScrollerSettings Scroller1() const {
    return {ScrollerOn1,  LeftSkip1,   DrawWidth1,  RightSkip1,  MinPosition1, MaxPosition1,
            MotionState1, MotionStep1, FontOffset1, SpeedLevel1, ScrollSpeed1, ShiftWords1};
  }
  constexpr ScrollerSettings Scroller2() const {
    return {ScrollerOn2,  LeftSkip2,   DrawWidth2,  RightSkip2,  MinPosition2, MaxPosition2,
            MotionState2, MotionStep2, FontOffset2, SpeedLevel2, ScrollSpeed2, ShiftWords2};
  }
};

constexpr size_t ExitMessageLength = 37;
constexpr uint8_t ExitMessageKey = 0x5B;  // added to each character
constexpr char DosStringEnd = '$';

struct LoaderDataSet {
  std::array<uint8_t, ExitMessageLength + 1> ExitMessage;  // scrambled, then a plain DosStringEnd
  RowColours RowColours1, RowColours2;
  uint8_t FadeOutSteps, FadeInSteps;
  ScrollText Text1, Text2;
  LoaderSettings Settings;
  formats::FontBank Fonts;
};

static_assert(sizeof(LoaderSettings) == 50 && alignof(LoaderDataSet) == 1);

// Defined by the one data set that a build links.
extern const LoaderDataSet BuiltInData;
extern const far::Block<formats::PictureData> BuiltInPicture;

}  // namespace loader
