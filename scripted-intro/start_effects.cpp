#include "scripted-intro/effects.h"
#include "scripted-intro/primitives.h"

namespace intro {
namespace {

constexpr size_t FontPlaneSize = 256 * 32;
constexpr uint16_t SlideStepHundredths = 10;

// How the processor sees video memory.
struct MemoryAccess {
  uint8_t MapMask, MemoryMode, GraphicsMode, Miscellaneous, ReadMapSelect;
};

// Plane 2, which holds the glyphs, byte after byte at A000h.
constexpr MemoryAccess FontPlaneAccess{0x04, 0x07, 0x00, 0x04, 0x02};

// Planes 0 and 1, the characters and attributes, interleaved at B800h.
constexpr MemoryAccess TextModeAccess{0x03, 0x03, 0x10, 0x0E, 0x00};

void WriteVgaRegisters(const MemoryAccess& access) {
  port::Out(vga::Select(vga::Sequencer::MapMask), access.MapMask);
  port::Out(vga::Select(vga::Sequencer::MemoryMode), access.MemoryMode);
  port::Out(vga::Select(vga::Graphics::Mode), access.GraphicsMode);
  port::Out(vga::Select(vga::Graphics::Miscellaneous), access.Miscellaneous);
  port::Out(vga::Select(vga::Graphics::ReadMapSelect), access.ReadMapSelect);
}

void SaveFontPlane(std::span<uint8_t> font) {
  WriteVgaRegisters(FontPlaneAccess);
  far::Read(vga::GraphicsMemory, font);
  WriteVgaRegisters(TextModeAccess);
}

void LoadFontPlane(std::span<const uint8_t> font) {
  WriteVgaRegisters(FontPlaneAccess);
  far::Write(vga::GraphicsMemory, font);
  WriteVgaRegisters(TextModeAccess);
}

// Every character slides out of its cell, because every glyph of the font does.
template <typename Shift>
void Slide(Stage& stage, Shift shift) {
  const auto font = std::span(stage.Compose).first(FontPlaneSize);
  for (size_t step = 0; step < formats::GlyphWidth; ++step) {
    SaveFontPlane(font);
    for (uint8_t& row : font) row = shift(row);
    DelayHundredths(SlideStepHundredths);
    LoadFontPlane(font);
  }
}

void StartNone(Stage& /*stage*/) {}

void StartFadeText(Stage& stage) {
  for (int step = 0; step < FadeSteps; ++step) DarkenDac(stage.WorkPalette);
}

void StartSlideRight(Stage& stage) {
  Slide(stage, [](uint8_t row) { return row >> 1; });
}

void StartSlideLeft(Stage& stage) {
  Slide(stage, [](uint8_t row) { return row << 1; });
}

}  // namespace

constexpr std::array<Effect, StartEffects> StartTable{StartNone, StartFadeText, StartSlideRight,
                                                      StartSlideLeft};

}  // namespace intro
