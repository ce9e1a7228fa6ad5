// Everything that is built into one scripted intro. docs/authoring.md explains the fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/font_bank.h"
#include "formats/picture_data.h"
#include "pc/far.h"

namespace intro {

constexpr int StartEffects = 4;
constexpr int PictureEffects = 11;
constexpr int RunningFadeOut = 10;  // the picture effect that serves at exit only

struct IntroSettings {
  int8_t StartIndex;
  int8_t EntryIndex;
  int8_t ExitIndex;
};

using ExitLine = std::array<uint8_t, 64>;
constexpr uint8_t ExitLineKey = 0xA6;  // each character is stored XOR this

using ScrollScript = std::array<uint8_t, 7000>;

struct [[gnu::packed]] NoteEvent {
  static constexpr uint8_t HighestOctave = 8;
  static constexpr uint8_t HighestArticulation = 10;
  static constexpr uint16_t Tick = 48;  // in the units of Length
  static constexpr uint16_t LongestLength = 256 * Tick - 1;

  uint8_t Octave;                // 3 is that of middle C
  uint8_t PitchAndArticulation;  // a nibble each; pitches 1 to 12 are C to B, any other a rest
  uint16_t Length;

  constexpr uint8_t Semitone() const { return (PitchAndArticulation >> 4) - 1; }
  constexpr uint8_t ArticulationIndex() const { return PitchAndArticulation & 0x0F; }
  constexpr bool IsPlayable() const {
    return Octave <= HighestOctave && ArticulationIndex() <= HighestArticulation;
  }
};

struct [[gnu::packed]] SongBlock {
  static constexpr uint16_t MostEvents = 2491;

  std::array<uint8_t, 20> Unused;
  uint16_t EventCount;
  std::array<uint8_t, 14> AlsoUnused;
  std::array<NoteEvent, MostEvents> Events;
};

// These four stand together, so that a finished executable can be inspected and patched.
struct Show {
  IntroSettings Settings;
  ExitLine ScrambledExitLine;
  ScrollScript Script;
  SongBlock Song;
};

static_assert(sizeof(Show) == 3 + 64 + 7000 + 10'000);

// A range of DAC registers. It may wrap from 255 to 0.
struct CycleSlot {
  static constexpr uint8_t Up = 0;  // as does any type not named here
  static constexpr uint8_t Down = 1;
  static constexpr uint8_t Off = 2;

  uint8_t First = 21;
  uint8_t Last = 21;
  uint8_t Delay = 21;  // frames; compared as signed, like the counter
  uint8_t Type = Off;
  uint8_t Counter = 0;
};

using CycleSlots = std::array<CycleSlot, 16>;

constexpr size_t BandRows = 34;  // the first and the last are always blank
constexpr size_t TextRows = BandRows - 2;
constexpr uint16_t LowestBandBottom = 166;

// The colour of a glyph's pixel, by its row in the band and its column in the glyph.
using ColourMap = std::array<std::array<uint8_t, formats::GlyphWidth>, TextRows>;

// Picture colours that stay in front of the text. A value above 255 matches none.
using MaskColours = std::array<uint16_t, 8>;
constexpr uint16_t NoColour = 277;

// As the band starts out; the script changes it from there.
struct BandState {
  static constexpr uint8_t Down = 0;
  static constexpr uint8_t Up = 1;  // as does any mode not named here
  static constexpr uint8_t Stand = 4;

  uint16_t BandY = 80;
  uint16_t BandTop = 0;
  uint16_t BandBottom = 165;
  uint16_t BandLeft = 0;
  uint16_t BandRight = 319;  // the column after the last one drawn
  uint8_t BounceMode = Stand;
  ColourMap Colours{};
  uint16_t BandSpeed = 4;
  uint8_t FontNumber = 0;
  uint8_t DoubleHeight = 0;
  MaskColours Masks{NoColour, NoColour, NoColour, NoColour, NoColour, NoColour, NoColour, NoColour};
};

struct FontChoice {
  static constexpr uint8_t FromBank = 0;
  static constexpr size_t FirstFromBank = 3;  // the font number of the FontBank's first font

  uint8_t FontHeight;
  uint8_t FontSelector;  // of a ROM font, or FromBank
};

using FontTable = std::array<FontChoice, 8>;

struct IntroDataSet {
  Show Content;
  CycleSlots Slots{};
  BandState Band{};
  FontTable Fonts{{{8, 3}, {14, 2}, {16, 6}, {16, 6}, {16, 6}, {16, 6}, {16, 6}, {16, 6}}};
};

// Defined by the one data set that a build links. The exit effect wipes the picture.
extern const IntroDataSet BuiltInData;
extern far::Block<formats::PictureData> BuiltInPicture;
extern far::Block<formats::FontBank> BuiltInFonts;

}  // namespace intro
