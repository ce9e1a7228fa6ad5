// What the source of a data set is written with, and the rules that the compiler holds it to.
#pragma once

#include <type_traits>

#include "formats/scroll_strip.h"
#include "picture-loader/data_set.h"

namespace loader {

// A literal loses its closing zero, and a code or an argument is one byte.
template <typename Piece>
constexpr size_t LengthOf = std::is_scalar_v<Piece> ? 1 : sizeof(Piece) - std::is_array_v<Piece>;

// A text from string literals, control codes, their arguments and RowColours, filled up with
// TextEnd.
template <typename... Pieces>
constexpr ScrollText Text(const Pieces&... pieces) {
  static_assert((LengthOf<Pieces> + ... + 0) < sizeof(ScrollText), "a text has at most 4095 bytes");
  ScrollText text{};
  text.fill(TextEnd);
  size_t length = 0;
  const auto append = [&]<typename Piece>(const Piece& piece) {
    if constexpr (std::is_array_v<Piece>) {
      for (size_t i = 0; i + 1 < sizeof piece; ++i) text.at(length++) = piece[i];
    } else if constexpr (std::is_class_v<Piece>) {
      for (const uint8_t byte : piece) text.at(length++) = byte;
    } else {
      text.at(length++) = piece;
    }
  };
  (append(pieces), ...);
  return text;
}

// Consecutive colours from the top row down.
constexpr RowColours ColoursFrom(uint8_t first) {
  RowColours colours{};
  for (uint8_t& colour : colours) colour = first++;
  return colours;
}

template <size_t Size>
constexpr auto Scrambled(const char (&message)[Size]) {
  static_assert(Size - 1 == ExitMessageLength, "ExitMessage has 37 characters");
  decltype(LoaderDataSet::ExitMessage) stored{};
  for (size_t i = 0; i < ExitMessageLength; ++i) stored[i] = message[i] + ExitMessageKey;
  stored.back() = DosStringEnd;
  return stored;
}

namespace rules {

// A TextEnd among the arguments of a control code does not count.
constexpr bool ReachesTextEnd(const ScrollText& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case TextEnd: return true;
      case SetRowColours: i += sizeof(RowColours); break;
      case SetMotion:
      case SelectFont: ++i; break;
      default: break;
    }
  }
  return false;
}

constexpr bool EndsOnlyAtItsEnd(const decltype(LoaderDataSet::ExitMessage)& stored) {
  for (size_t i = 0; i < ExitMessageLength; ++i) {
    if (static_cast<uint8_t>(stored[i] - ExitMessageKey) == DosStringEnd) return false;
  }
  return stored.back() == DosStringEnd;
}

// The band presented around a strip must lie on the screen.
constexpr bool IsPosition(uint16_t position) {
  return position % Rows(1) == 0 && position >= Rows(5) && position <= Rows(179);
}

template <ScrollerSettings S>
constexpr void CheckScroller() {
  static_assert(S.DrawWidth >= 1 && S.LeftSkip + S.DrawWidth + S.RightSkip == 320,
                "DrawWidth is at least 1 and makes 320 with LeftSkip and RightSkip");
  static_assert(IsPosition(S.MinPosition) && IsPosition(S.MaxPosition),
                "MinPosition and MaxPosition are whole rows from 5 to 179");
  static_assert(S.MinPosition <= S.MaxPosition, "MinPosition is at most MaxPosition");
  static_assert(S.MotionStep % Rows(1) == 0 && S.AllowsStep(S.MotionStep),
                "MotionStep is whole rows, at most MinPosition and at most 65535 - MaxPosition");
  static_assert(
      S.FontOffset % sizeof(formats::Font) == 0 && S.FontOffset < sizeof(formats::FontBank),
      "FontOffset is the start of one of the five fonts");
  static_assert(S.SpeedLevel < SpeedLevels.size(), "SpeedLevel is 0 to 3");
  static_assert(S.ScrollSpeed == SpeedLevels[S.SpeedLevel % SpeedLevels.size()] &&
                    S.ShiftWords == formats::ShiftWordsFor(S.ScrollSpeed),
                "ScrollSpeed and ShiftWords are those of the SpeedLevel");
}

template <LoaderSettings S>
constexpr void CheckRotation() {
  constexpr size_t Size = sizeof(formats::Palette);
  static_assert(S.RotationPaletteOffset + S.RotationBytes <= Size,
                "the rotation range lies within the palette, even while the rotation is off");
  if constexpr (S.RotationOn == On) {
    static_assert(
        S.RotationBytes >= 3 && S.RotationBytes % 3 == 0 && S.RotationPaletteOffset % 3 == 0,
        "the rotation range is one or more whole colours");
    static_assert(3 * S.RotationFirstIndex + S.RotationBytes <= Size,
                  "the rotation ends at DAC register 255 or before");
  }
}

}  // namespace rules

// Gives the data set back if it keeps the rules. The program itself tests none of them.
template <const LoaderDataSet& Data>
constexpr LoaderDataSet Checked() {
  rules::CheckScroller<Data.Settings.Scroller1()>();
  rules::CheckScroller<Data.Settings.Scroller2()>();
  rules::CheckRotation<Data.Settings>();
  static_assert(rules::ReachesTextEnd(Data.Text1) && rules::ReachesTextEnd(Data.Text2),
                "each ScrollText reaches a TextEnd");
  static_assert(Data.FadeInSteps >= 1 && Data.FadeOutSteps >= 1, "a fade has 1 to 255 steps");
  static_assert(rules::EndsOnlyAtItsEnd(Data.ExitMessage), "ExitMessage holds no dollar sign");
  return Data;
}

}  // namespace loader
