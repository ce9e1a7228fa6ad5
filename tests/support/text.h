// Text screens, as the tests make and read them.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace support {

// A ScreenImage file whose header gives `length`, whatever the size of its data.
inline std::string ScreenFile(std::string_view data, uint16_t length) {
  std::string file("\xFD\x00\xB8\x00\x00", 5);
  file += static_cast<char>(length & 0xFF);
  file += static_cast<char>(length >> 8);
  return file.append(data);
}

// Every screen that the menu knows: dots in colour 1, with the file's name in the top row.
inline std::map<std::string, std::string> LabelledScreens() {
  std::map<std::string, std::string> files;
  for (const std::string stem :
       {"START", "MAIN", "ENDING", "MEMBERS", "INFORM", "CREDITS", "VGAMEN", "ANSIMEN", "ARTICLES",
        "LYRICS", "VUD1", "VUD2", "VUD3", "VUD4", "VUD5", "VUD6"}) {
    std::string text = stem;
    text.resize(80, ' ');
    text.resize(2000, '.');
    std::string cells;
    for (const char character : text) cells += {character, '\x01'};
    files[stem + ".VUD"] = ScreenFile(cells, 4000);
  }
  return files;
}

// Rows count from 0, and come without their trailing blanks.
inline std::string TextRow(std::span<const uint8_t> cells, size_t row) {
  std::string text;
  for (size_t column = 0; column < 80; ++column) {
    text += static_cast<char>(cells[row * 160 + column * 2]);
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The colours of a row's cells, a hexadecimal digit each.
inline std::string ColourRow(std::span<const uint8_t> cells, size_t row) {
  std::string digits;
  for (size_t column = 0; column < 80; ++column) {
    digits += "0123456789ABCDEF"[cells[row * 160 + column * 2 + 1] & 0xF];
  }
  return digits;
}

// All that stands on the screen in one colour.
inline std::string TextInColour(std::span<const uint8_t> cells, uint8_t attribute) {
  std::string text;
  for (size_t i = 0; i < 4000; i += 2) {
    if (cells[i + 1] == attribute) text += static_cast<char>(cells[i]);
  }
  return text;
}

}  // namespace support
