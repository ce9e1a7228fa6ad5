// A picture and fonts from which a test can tell what has been drawn where.
#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "formats/font_bank.h"
#include "formats/picture_data.h"

namespace support {

// The picture keeps to the colours from here up, and leaves the others for text.
constexpr uint8_t FirstPictureColour = 128;

inline const formats::PictureData& TestPicture() {
  static const auto picture = [] {
    auto made = std::make_unique<formats::PictureData>();
    for (size_t i = 0; i < made->Colours.size(); ++i) made->Colours[i] = (i * 7 + i / 64 + 9) % 64;
    for (size_t i = 0; i < made->Image.size(); ++i) made->Image[i] = FirstPictureColour + i % 127;
    return made;
  }();
  return *picture;
}

inline std::vector<uint8_t> TestPixels() {
  return {TestPicture().Image.begin(), TestPicture().Image.end()};
}

inline std::vector<uint8_t> TestPalette() {
  return {TestPicture().Colours.begin(), TestPicture().Colours.end()};
}

// Every row of a glyph is its own character code, plus `offset`.
inline void MakeBarCodeFont(std::span<uint8_t> font, size_t height, uint8_t offset = 0) {
  for (size_t i = 0; i < 256 * height; ++i) font[i] = i / height + offset;
}

// Reads the last `count` bar codes of a screen row back as text.
inline std::string ReadBarCodes(std::span<const uint8_t> screen, size_t row, size_t count) {
  std::string text(count, '\0');
  const auto pixels = screen.subspan((row + 1) * formats::PictureWidth - 8 * count, 8 * count);
  for (size_t x = 0; x < pixels.size(); ++x) {
    if (pixels[x] < FirstPictureColour)
      text[x / 8] = static_cast<char>(text[x / 8] | 0x80 >> x % 8);
  }
  return text;
}

// The smallest rectangle around all text on the screen; all -1 if there is none.
struct Box {
  int Left = -1, Top = -1, Right = -1, Bottom = -1;

  bool operator==(const Box&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.Left << ',' << box.Top << " to " << box.Right << ',' << box.Bottom;
  }
};

inline Box InkBox(std::span<const uint8_t> screen) {
  Box box;
  for (int i = 0; i < static_cast<int>(screen.size()); ++i) {
    if (screen[i] >= FirstPictureColour) continue;
    const int x = i % 320;
    const int y = i / 320;
    if (box.Top < 0) box = {x, y, x, y};
    box = {std::min(box.Left, x), box.Top, std::max(box.Right, x), y};
  }
  return box;
}

}  // namespace support
