/*
 * Takes the machine from the text screen through the intro and back to DOS. The effects from the
 * tables, the frames and the music work on one Stage. The timer tick belongs to its player from
 * the switch to graphics until the exit effect is over, so the song plays through both picture
 * effects. Control does not come back to the caller.
 */
#include "scripted-intro/scripted_intro.h"

#include "pc/dos.h"
#include "pc/interrupts.h"
#include "pc/keyboard.h"
#include "pc/vga.h"
#include "pc/video.h"
#include "scripted-intro/effects.h"
#include "scripted-intro/frame.h"

namespace intro {
namespace {

using interrupts::Vector;

// XOR with one key undoes itself, so a second call would scramble the line again.
void ToggleExitLine(ExitLine& line) {
  for (uint8_t& character : line) character ^= ExitLineKey;
}

void ShowExitLine(const ExitLine& line) {
  for (size_t column = 0; column < line.size(); ++column) {
    vga::PutCell(vga::TextCell(0, column), line[column], vga::PlainText);
  }
}

// Gives the previous handler, which is not called while the music has the tick.
far::Address StartMusic(Stage& stage) {
  stage.Player.InitSong(stage.Content.Song);
  const far::Address previous = interrupts::Get(Vector::TimerTick);
  const auto handler = interrupts::TickHandler::Of<&Music::TimerTick>(stage.Player);
  interrupts::Set(Vector::TimerTick, interrupts::TickEntry(handler));
  return previous;
}

// In this order, or a last tick could open the gate again.
void StopMusic(far::Address previous_handler) {
  interrupts::Set(Vector::TimerTick, previous_handler);
  SpeakerOff();
}

[[noreturn]] void RestoreTextMode(const ExitLine& line) {
  video::SetMode(video::Mode::ColourText80);
  ShowExitLine(line);
  dos::PutCharacter('\r');
  dos::Exit(0);
}

}  // namespace

void RunScriptedIntro(Stage& stage) {
  interrupts::IgnoreBreaks();
  const IntroSettings& settings = stage.Content.Settings;
  StartTable[settings.StartIndex](stage);
  ToggleExitLine(stage.Farewell);

  video::SetMode(video::Mode::Graphics256);
  const far::Address previous_tick = StartMusic(stage);
  SetPicturePalette(stage);
  PictureTable[settings.EntryIndex](stage);
  stage.Band.SetupFont();

  // One frame is drawn even if a key is already waiting.
  do RunFrame(stage);
  while (!keyboard::KeyWaits());
  keyboard::TakeKey();

  ClearPicture(stage, settings.ExitIndex);
  PictureTable[settings.ExitIndex](stage);
  // The tick handler is part of this program, so the vector must be given back before DOS frees
  // the memory.
  StopMusic(previous_tick);
  RestoreTextMode(stage.Farewell);
}

}  // namespace intro
