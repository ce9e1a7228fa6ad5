// The nine ways of laying a list of colours over the band.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "scripted-intro/data_set.h"

namespace intro {

// The colours that a script gives for each pattern. Patterns 4 to 8 use one entry more.
constexpr std::array<uint8_t, 9> PatternCount{32, 32, 8, 8, 38, 38, 38, 38, 18};
constexpr size_t MostPatternColours = 38;

using ColourList = std::array<uint8_t, MostPatternColours + 1>;

// The entry of the colour list that a cell of the ColourMap takes.
constexpr size_t ColourPattern(size_t pattern, size_t row, size_t column) {
  const size_t from_bottom = TextRows - 1 - row;
  const size_t from_right = formats::GlyphWidth - 1 - column;
  switch (pattern) {
    case 0: return from_bottom;
    case 1: return row;
    case 2: return column;
    case 3: return from_right;
    case 4: return row + column;
    case 5: return row + from_right;
    case 6: return from_bottom + column;
    case 7: return from_bottom + from_right;
    default:  // a diamond around the four middle cells
      return std::max(row, from_bottom) - TextRows / 2 + std::max(column, from_right) -
             formats::GlyphWidth / 2;
  }
}

constexpr void BuildColourMap(size_t pattern, const ColourList& list, ColourMap& map) {
  for (size_t row = 0; row < map.size(); ++row) {
    for (size_t column = 0; column < map[row].size(); ++column) {
      map[row][column] = list[ColourPattern(pattern, row, column)];
    }
  }
}

}  // namespace intro
