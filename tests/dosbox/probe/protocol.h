// The two files through which a test talks to PROBE.EXE inside DOSBox.
#pragma once

#include <array>
#include <cstdint>

namespace probe {

constexpr const char* ScriptFile = "\\SCRIPT.BIN";  // Steps
constexpr const char* LogFile = "\\LOG.BIN";        // Records, each followed by its data

struct Step {
  enum Action : uint16_t {
    Wait,      // as many polls as the argument says
    Hold,      // until the program stops polling and asks for a key outright
    Press,     // the argument is the BIOS key code
    Look,      // logs a Look
    Clock,     // logs a Clock
    FailOpen,  // the next open meets the critical error that the argument names
    Break,     // raises interrupt 23h, which DOSBox itself never does
  };
  Action What;
  uint16_t Argument;
};

struct Record {
  enum Kind : uint16_t {
    Look,     // Status, then the DAC
    ModeSet,  // the same, just before a change of video mode
    Screen,   // behind each of those two: the pixels or the text page
    Clock,    // the low word of the tick count
    Command,  // the paragraphs that the parent holds, then the command tail with its length
    Exit,     // the return code
    RomFont,  // at the start, for each of RomFontSelectors
  };
  Kind What;
  uint16_t Size;
};

constexpr std::array<uint8_t, 3> RomFontSelectors{3, 2, 6};

struct Status {
  uint8_t Mode;
  uint8_t SpeakerGate;
  uint8_t BreakSetting;
  uint8_t Unused;
  uint16_t CursorPlace;
  uint16_t CursorShape;
  std::array<uint32_t, 256> Vectors;
};

}  // namespace probe
