// An argument has up to four digits. Where it goes into a byte, only its low eight bits count.
#include "scripted-intro/commands.h"

#include <algorithm>

#include "scripted-intro/primitives.h"

namespace intro {
namespace {

constexpr uint8_t RestartSong = 2;
constexpr uint8_t ReverseBounce = 3;
// The argument is an index, not the speed itself: 0 gives 2, 1 gives 4, and both 2 and 3 give 8.
constexpr std::array<uint8_t, 4> Speeds{2, 4, 8, 8};

uint8_t LowByte(uint16_t value) { return value & 0xFF; }

void CycleCommand(CycleSlots& slots, const Command& command) {
  const auto& arguments = command.Arguments;
  if (arguments[0] >= slots.size()) return;
  CycleSlot& slot = slots[arguments[0]];
  switch (command.Letter) {
    case 'c':
      // The type comes before the delay here, the reverse of their order in CycleSlot. Counter is
      // kept: if it stands at 5, a new delay of 3 makes a running slot due in the next frame.
      slot.First = arguments[1];
      slot.Last = arguments[2];
      slot.Type = arguments[3];
      slot.Delay = arguments[4];
      break;
    case 's': slot.Delay = arguments[1]; break;
    case 'd': slot.Type = arguments[1]; break;
    case 'f': slot.First = arguments[1]; break;
    case 'l': slot.Last = arguments[1]; break;
  }
}

void MusicCommand(Music& music, uint8_t value) {
  if (value == RestartSong) return music.Restart();
  // Switching off freezes the song within its event. Switching on resumes the count, but a tone
  // that was cut off stays silent until the next event.
  music.Switch(value);
}

void RestoreColours(Stage& stage, size_t first, size_t count) {
  // A range past the last colour is refused, not shortened: with 256 colours, 250 and 6 end
  // exactly at byte 768, while 250 and 7 do nothing.
  if (count == 0 || 3 * (first + count) > stage.WorkPalette.size()) return;
  // WorkPalette is just a buffer here, on the way from far memory to the DAC.
  const auto triples = std::span(stage.WorkPalette).first(3 * count);
  far::Read(stage.Picture.Colours + 3 * first, triples);
  SetDacColours(first, triples);
}

void PaletteCommand(Stage& stage, const Command& command) {
  const auto& arguments = command.Arguments;
  if (command.Letter == 'r') return RestoreColours(stage, arguments[0], arguments[1]);
  const std::array triple{LowByte(arguments[1]), LowByte(arguments[2]), LowByte(arguments[3])};
  SetDacColours(arguments[0], triple);
}

// Lays out a run of consecutive colours ('i') or the colours given ('g').
void PatternCommand(ColourMap& map, const Command& command) {
  const size_t pattern = command.Arguments[0];
  if (pattern >= PatternCount.size()) return;
  ColourList list;
  for (size_t i = 0; i < list.size(); ++i) {
    // Argument 0 is the pattern, so the colours start at 1. Pattern 2 takes eight: entries 0 to 7
    // get arguments 1 to 8, and entries 8 to 38 repeat argument 8.
    const size_t given = std::min<size_t>(i + 1, PatternCount[pattern]);  // the last one repeats
    list[i] = command.Letter == 'i' ? command.Arguments[1] + i : command.Arguments[given];
  }
  BuildColourMap(pattern, list, map);
}

void FontCommand(TextBand& band, char letter, uint16_t value) {
  if (letter == 'f') {
    if (value >= std::tuple_size_v<FontTable>) return;
    band.State.FontNumber = value;
  } else if (letter == 's') {
    if (value >= Speeds.size()) return;
    band.State.BandSpeed = Speeds[value];
  } else {
    band.State.DoubleHeight = value;
  }
  // Every accepted change, the speed included, sets the font up again; a refused one has returned
  // before this.
  band.SetupFont();
}

// Reversing goes by parity, so a standing band starts upwards.
void BounceCommand(uint8_t& mode, uint8_t value) {
  const uint8_t reversed = mode % 2 == 0 ? BandState::Up : BandState::Down;
  mode = value == ReverseBounce ? reversed : value;
}

void MaskCommand(TextBand& band, const Command& command) {
  MaskColours& masks = band.State.Masks;
  // All eight are replaced together and keep 16 bits, so 277 still matches no colour.
  std::copy_n(command.Arguments.begin(), masks.size(), masks.begin());
  band.SetupMasks();
}

void SetUpTo(uint16_t limit, uint16_t& field, uint16_t value) {
  // A value above the limit is dropped, not cut down: BandRight takes 320, but 321 leaves the old
  // edge.
  if (value <= limit) field = value;
}

void TextCommand(TextBand& band, const Command& command) {
  BandState& state = band.State;
  const uint16_t value = command.Arguments[0];
  switch (command.Letter) {
    case 'f':
    case 'd':
    case 's': FontCommand(band, command.Letter, value); break;
    case 'c':
      for (auto& row : state.Colours) row.fill(value);
      break;
    case 'i':
    case 'g': PatternCommand(state.Colours, command); break;
    case 'w': BounceCommand(state.BounceMode, value); break;
    case 'l': SetUpTo(formats::PictureWidth, state.BandLeft, value); break;
    case 'r': SetUpTo(formats::PictureWidth, state.BandRight, value); break;
    case 't': state.BandTop = value; break;
    case 'b': SetUpTo(LowestBandBottom, state.BandBottom, value); break;
    case 'm': MaskCommand(band, command); break;
    case 'v': band.SetGlyphMargin(value); break;
  }
}

void ScreenCommand(const Command& command) {
  const uint16_t value = command.Arguments[0];
  // Waits within the frame, so the band stands still while the music plays on from the timer. An
  // argument of 100 waits (100 + 6) * 182 / 1000 = 19 ticks.
  if (command.Letter == 'w') return DelayHundredths(value);
  if (LowByte(value) == 0) return ScreenOff();
  ScreenOn();
}

}  // namespace

// Runs while a due glyph is being fetched, so a change is made before that glyph enters the band.
// An unknown group does nothing.
void Obey(Stage& stage, const Command& command) {
  switch (command.Group) {
    case 'C': CycleCommand(stage.Slots, command); break;
    case 'M': MusicCommand(stage.Player, command.Arguments[0]); break;
    case 'P': PaletteCommand(stage, command); break;
    case 'T': TextCommand(stage.Band, command); break;
    case 'S': ScreenCommand(command); break;
  }
}

}  // namespace intro
