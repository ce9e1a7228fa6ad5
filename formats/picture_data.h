// A 320 x 200 picture in 256 colours, laid out as the DAC and video memory have it in mode 13h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pc/far.h"

namespace formats {

constexpr size_t PictureWidth = 320;
constexpr size_t PictureHeight = 200;
constexpr size_t PictureSize = PictureWidth * PictureHeight;

// Red, green and blue of each colour, 0 to 63.
using Palette = std::array<uint8_t, 256 * 3>;
using Pixels = std::array<uint8_t, PictureSize>;

struct PictureData {
  Palette Colours;
  Pixels Image;
};

// The two parts of a PictureData in far memory.
struct FarPicture {
  far::Address Colours;
  far::Address Image = Colours + offsetof(PictureData, Image);
};

// One step of a fade up from black.
inline void Brighten(Palette& palette, const Palette& target) {
  for (size_t i = 0; i < palette.size(); ++i) {
    if (palette[i] != target[i]) ++palette[i];
  }
}

// One step of a fade down to black.
inline void Darken(Palette& palette) {
  for (uint8_t& component : palette) {
    if (component != 0) --component;
  }
}

}  // namespace formats
