// What the source of a data set is written with, and the rules that the compiler holds it to.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "scripted-intro/data_set.h"
#include "scripted-intro/script_reader.h"

namespace intro {

// Filled up with blanks.
template <size_t Size>
constexpr ExitLine Scrambled(const char (&text)[Size]) {
  static_assert(Size - 1 <= sizeof(ExitLine), "ExitLine has at most 64 characters");
  ExitLine line{};
  // The filling blanks are stored XOR the key too: "AB" becomes two bytes of text and 62 bytes of
  // 0x86, which is 0x20 ^ 0xA6.
  for (size_t i = 0; i < line.size(); ++i) line[i] = (i + 1 < Size ? text[i] : ' ') ^ ExitLineKey;
  return line;
}

template <size_t Size>
constexpr ScrollScript Script(const char (&text)[Size]) {
  static_assert(Size - 1 <= sizeof(ScrollScript), "ScrollScript has at most 7000 bytes");
  ScrollScript script{};
  // Leaves out the terminating zero, so a text of exactly 7000 bytes still fits. Behind a shorter
  // one the rest stays zero.
  std::copy_n(text, Size - 1, script.begin());
  return script;
}

// Counts from 1 because 0 in the pitch nibble means a rest; NoteEvent::Semitone takes the 1 off
// again.
enum Pitch : uint8_t { C = 1, CSharp, D, DSharp, E, F, FSharp, G, GSharp, A, ASharp, B };

constexpr uint16_t Tick = NoteEvent::Tick;

// Middle C is in octave 4. The tone is silent for the last `articulation` tenths of its length.
// A value too large for its field becomes the field's largest, which the rules then refuse.
constexpr NoteEvent Note(Pitch pitch, unsigned octave, unsigned length, unsigned articulation = 1) {
  // Octave 0 wraps round to a huge unsigned number and ends as 255, so the rules refuse it too.
  // Note(A, 4, Tick) gives octave 3, 0xA1 for pitch 10 with articulation 1, and length 48.
  return {.Octave = static_cast<uint8_t>(std::min(octave - 1, 0xFFU)),
          .PitchAndArticulation = static_cast<uint8_t>(pitch << 4 | std::min(articulation, 0xFU)),
          .Length = static_cast<uint16_t>(std::min(length, 0xFFFFU))};
}

// Pitch 0 makes Semitone 255, beyond the table in Music, so the speaker stays shut. Octave 1 and
// articulation 0 keep the event within IsPlayable.
constexpr NoteEvent Rest(unsigned length) { return Note(Pitch{}, 1, length, 0); }

constexpr SongBlock Song(std::initializer_list<NoteEvent> events) {
  SongBlock song{};
  // Keeps the full count although the copy stops at the array's end, so that CheckSong can refuse
  // a song of 2492 events.
  song.EventCount = events.size();
  std::copy_n(events.begin(), std::min(events.size(), song.Events.size()), song.Events.begin());
  return song;
}

namespace rules {

// An end command inside an argument, or behind a doubled bracket, does not count.
constexpr bool ReachesEnd(const ScrollScript& script) {
  ScriptReader reader(script);
  const auto ignore = [](const Command& /*command*/) {};
  // Reads the text with the same calls as a running frame, but obeys nothing. EndOfText alone does
  // not tell [END] from a script that ran out, hence the question to RanOut.
  while (reader.RunTextCommands(reader.NextTextChar(), ignore) != ScriptReader::EndOfText) {
  }
  return !reader.RanOut();
}

template <typename Rule>
constexpr bool EveryEvent(const SongBlock& song, Rule rule) {
  // Stays inside Events even when the count is too large, which CheckSong refuses separately.
  const size_t count = std::min(uint16_t{song.EventCount}, SongBlock::MostEvents);
  return std::all_of(song.Events.begin(), song.Events.begin() + count, rule);
}

constexpr bool IsFontTable(const FontTable& fonts) {
  for (size_t number = 0; number < fonts.size(); ++number) {
    const auto [height, selector] = fonts[number];
    if (height > formats::GlyphRows) return false;
    if (selector != FontChoice::FromBank) continue;
    // {16, 0} passes as number 3 but not as number 2, and {14, 0} passes nowhere.
    if (number < FontChoice::FirstFromBank || height != formats::GlyphRows) return false;
  }
  return true;
}

template <IntroSettings S>
constexpr void CheckSettings() {
  static_assert(S.StartIndex >= 0 && S.StartIndex < StartEffects, "StartIndex is 0 to 3");
  static_assert(S.EntryIndex >= 0 && S.EntryIndex < RunningFadeOut, "EntryIndex is 0 to 9");
  static_assert(S.ExitIndex >= 0 && S.ExitIndex < PictureEffects, "ExitIndex is 0 to 10");
}

template <const IntroDataSet& Data>
constexpr void CheckSong() {
  constexpr const SongBlock& Tune = Data.Content.Song;
  static_assert(Tune.EventCount <= SongBlock::MostEvents, "a song has at most 2491 events");
  static_assert(EveryEvent(Tune, [](NoteEvent event) { return event.IsPlayable(); }),
                "a note has an octave from 1 to 9 and an articulation from 0 to 10");
  // The limit of 12287 units is 255 whole ticks. Music would cut a longer event down to that.
  static_assert(
      EveryEvent(Tune, [](NoteEvent event) { return event.Length <= NoteEvent::LongestLength; }),
      "an event lasts less than 256 ticks");
}

template <const IntroDataSet& Data>
constexpr void CheckBand() {
  // Holds for the starting state only. Script commands set speed 2, 4 or 8, so 0 and 6 can come
  // only from here.
  constexpr const BandState& S = Data.Band;
  static_assert(S.BandY >= 1 && S.BandY < LowestBandBottom && S.BandBottom <= LowestBandBottom,
                "BandY is 1 to 165 and BandBottom at most 166");
  static_assert(S.BandLeft < S.BandRight && S.BandRight <= formats::PictureWidth,
                "BandLeft is less than BandRight, which is at most 320");
  static_assert(S.BandSpeed % 2 == 0 && S.BandSpeed <= 8, "BandSpeed is 0, 2, 4, 6 or 8");
  static_assert(S.FontNumber < Data.Fonts.size(), "FontNumber is 0 to 7");
  static_assert(IsFontTable(Data.Fonts),
                "a font has at most 16 rows; one from the FontBank has 16 and a number from 3 on");
}

}  // namespace rules

// Gives the data set back if it keeps the rules.
template <const IntroDataSet& Data>
constexpr IntroDataSet Checked() {
  // Data is a template parameter, not an argument, so that static_assert can read it and a broken
  // rule stops the build.
  rules::CheckSettings<Data.Content.Settings>();
  static_assert(rules::ReachesEnd(Data.Content.Script), "the ScrollScript reaches [END]");
  rules::CheckSong<Data>();
  rules::CheckBand<Data>();
  return Data;
}

}  // namespace intro
