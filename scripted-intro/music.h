// A song on the PC speaker, played from the timer tick.
#pragma once

#include <cstdint>

#include "pc/speaker.h"
#include "scripted-intro/data_set.h"

namespace intro {

inline void SpeakerOn() { speaker::OpenGate(); }
inline void SpeakerOff() { speaker::CloseGate(); }

class Music {
 public:
  // Before the handler is installed.
  void InitSong(const SongBlock& song);

  // The handler of interrupt 1Ch.
  void TimerTick();

  // For the main path, which needs no lock: each field that these write takes a single store.
  void Switch(uint8_t on) { MusicOn = on; }
  void Restart();  // mutes the current event, but does not shorten it

 private:
  static constexpr uint16_t BeforeFirstEvent = UINT16_MAX;

  void NextNoteEvent();

  volatile uint8_t MusicOn = 0;
  volatile uint16_t EventIndex = BeforeFirstEvent;

  const SongBlock* Song = nullptr;
  uint16_t EventCount = 0;
  uint16_t TickCounter = 0;  // since the event began
  uint16_t SoundTicks = 0;   // until its tone stops
  uint16_t EventTicks = 0;   // until the next one begins
};

}  // namespace intro
