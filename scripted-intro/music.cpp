#include "scripted-intro/music.h"

#include <algorithm>
#include <array>

namespace intro {
namespace {

// Equal temperament, in ten-thousandths of the C below.
constexpr uint32_t Unison = 10'000;
constexpr std::array<uint16_t, 12> SemitoneRatio{10000, 10594, 11224, 11892, 12599, 13348,
                                                 14142, 14983, 15874, 16817, 17817, 18877};

// In hertz.
constexpr std::array<uint16_t, 9> OctaveC{33, 65, 131, 262, 523, 1047, 2093, 4186, 8372};

// The tenths of an event during which its tone sounds.
constexpr unsigned Articulation(unsigned index) { return 10 - index; }

void SetToneFrequency(uint16_t hertz) { speaker::SetDivisor(speaker::TimerHertz / hertz); }

}  // namespace

void Music::InitSong(const SongBlock& song) {
  Song = &song;
  EventCount = std::min(uint16_t{song.EventCount}, SongBlock::MostEvents);
}

void Music::TimerTick() {
  if (MusicOn == 0 || EventCount == 0) return SpeakerOff();
  if (++TickCounter < SoundTicks) return;
  SpeakerOff();
  if (TickCounter >= EventTicks) NextNoteEvent();
}

void Music::Restart() {
  SpeakerOff();
  EventIndex = BeforeFirstEvent;
  MusicOn = 1;
}

// The gate is closed at this point, and a rest leaves it so.
void Music::NextNoteEvent() {
  const uint16_t next = EventIndex + 1;
  EventIndex = next < EventCount ? next : 0;
  const NoteEvent event = Song->Events[EventIndex];

  TickCounter = 0;
  EventTicks = std::min(uint16_t{event.Length}, NoteEvent::LongestLength) / NoteEvent::Tick;
  SoundTicks = EventTicks;
  if (event.Semitone() >= SemitoneRatio.size() || !event.IsPlayable()) return;

  SetToneFrequency(uint32_t{OctaveC[event.Octave]} * SemitoneRatio[event.Semitone()] / Unison);
  SpeakerOn();
  SoundTicks = EventTicks * Articulation(event.ArticulationIndex()) / 10;
}

}  // namespace intro
