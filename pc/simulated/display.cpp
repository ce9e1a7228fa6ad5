#include <algorithm>

#include "pc/simulated/machine.h"
#include "pc/vga.h"

namespace sim {
namespace {

constexpr size_t RomFontSize = 256 * 16;

}  // namespace

// The ROM holds no real glyphs, only bytes that differ from font to font and from row to row.
Display::Display() : Rom(3 * RomFontSize) {
  for (size_t i = 0; i < Rom.size(); ++i) Rom[i] = i * 37 + i / 251;
  SetMode(video::Mode::ColourText80);
}

bool Display::ScreenIsOff() const { return (Sequencer[1] & vga::ScreenOffBit) != 0; }

bool Display::FontPlaneIsMapped() const {
  return Sequencer[2] == 4 && Sequencer[4] == 7 && Graphics[4] == 2 && Graphics[5] == 0 &&
         Graphics[6] == 4;
}

void Display::SetMode(video::Mode mode) {
  const bool narrow = mode <= video::Mode::ColourText40 || mode == video::Mode::Graphics256;
  State = {mode, static_cast<uint8_t>(narrow ? 40 : 80), vga::TextRows, 0};
  Shape = 0x0607;
  Sequencer = {0x03, 0x01, 0x03, 0x00, 0x03};
  Graphics = {0, 0, 0, 0, 0x00, 0x10, 0x0E};
  Pixels.assign(64'000, 0);
  Text.resize(vga::TextRows * vga::TextColumns * 2);
  for (size_t i = 0; i < Text.size(); ++i) Text[i] = i % 2 == 0 ? ' ' : 0x07;
  Dac.resize(768);
  for (size_t i = 0; i < Dac.size(); ++i) Dac[i] = i % 64;
  FontPlane = Rom;
}

std::span<uint8_t> Display::RomFont(uint8_t selector) {
  constexpr std::array<uint8_t, 3> Selectors{3, 2, 6};
  const size_t index = std::find(Selectors.begin(), Selectors.end(), selector) - Selectors.begin();
  if (index == Selectors.size()) throw Refused("no such ROM font");
  return std::span(Rom).subspan(index * RomFontSize, RomFontSize);
}

}  // namespace sim
