// The syntax of the scroll script: which bytes are shown, and which make up commands.
//
// A command is '[', a group letter, a command letter, any one separator, decimal arguments divided
// by ',', and ']'. Nothing is ever an error: broken commands have a definite reading too. All of
// it is constexpr, so that the compiler can tell whether a script reaches its end.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "scripted-intro/colour_patterns.h"
#include "scripted-intro/data_set.h"

namespace intro {

struct Command {
  char Group;
  char Letter;
  std::array<uint16_t, 1 + MostPatternColours> Arguments;
};

class ScriptReader {
 public:
  static constexpr int EndOfText = -1;

  explicit constexpr ScriptReader(const ScrollScript& script) : Script(script) {}

  // The next byte, or EndOfText from the end of the script's storage on.
  constexpr int NextTextChar() {
    if (!RanOut()) ++ScriptPosition;
    return RanOut() ? EndOfText : Script[ScriptPosition];
  }

  // Given the character just read, hands `obey` every command that begins there. Gives the
  // character to show next, or EndOfText.
  template <typename Obey>
  constexpr int RunTextCommands(int character, Obey obey) {
    for (; character == '['; character = NextTextChar()) {
      const int group = NextTextChar();
      if (group == 'E') return ReadEnd();
      const auto index = FindLetter(group, GroupLetters);
      if (!index) return group;
      ReadCommand(*index, obey);
    }
    return character;
  }

  constexpr void Rewind() { ScriptPosition = BeforeFirstByte; }
  constexpr bool RanOut() const { return ScriptPosition == Script.size(); }

 private:
  static constexpr uint16_t BeforeFirstByte = UINT16_MAX;

  // Four characters count, and whatever follows them ends the number.
  using ArgumentBuffer = std::array<char, 5>;

  struct Group {
    std::string_view Letters;         // none: the letter's place holds the separator
    std::string_view ArgumentCounts;  // a digit for each letter
  };
  static constexpr std::string_view GroupLetters = "CMPTS";
  static constexpr std::array<Group, 5> Groups{{
      {"csdfl", "52222"},
      {"", "1"},
      {"cr", "42"},
      {"fdscigwlrtbmv", "1111211111181"},
      {"bw", "11"},
  }};

  static constexpr std::optional<size_t> FindLetter(int letter, std::string_view list) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == letter) return i;
    }
    return std::nullopt;
  }

  static constexpr uint16_t ParseDecimal(const ArgumentBuffer& buffer) {
    uint16_t value = 0;
    for (size_t i = 0; buffer[i] >= '0' && buffer[i] <= '9'; ++i)
      value = value * 10 + buffer[i] - '0';
    return value;
  }

  // After "[E". The first character that does not fit is shown.
  constexpr int ReadEnd() {
    for (const char wanted : {'N', 'D', ']'}) {
      if (const int character = NextTextChar(); character != wanted) return character;
    }
    return EndOfText;
  }

  template <typename Obey>
  constexpr void ReadCommand(size_t group_index, Obey& obey) {
    const Group& group = Groups[group_index];
    Command command{.Group = GroupLetters[group_index], .Letter = 0, .Arguments = {}};
    size_t index = 0;
    if (!group.Letters.empty()) {
      const auto found = FindLetter(NextTextChar(), group.Letters);
      if (!found) return;
      index = *found;
      command.Letter = group.Letters[index];
    }
    NextTextChar();  // the separator
    ReadArguments(command, group.ArgumentCounts[index] - '0');
    if (!RanOut()) obey(command);
    NextTextChar();  // the closing bracket, or whatever stands in its place
  }

  constexpr void ReadArguments(Command& command, size_t count) {
    for (size_t i = 0; i < count; ++i) command.Arguments[i] = ReadNumberArg();
    if (command.Group != 'T' || command.Letter != 'g') return;

    // Here the first argument, a pattern, tells how many colours follow.
    const uint16_t pattern = command.Arguments[0];
    if (pattern >= PatternCount.size()) return SkipToBracket();
    for (size_t i = 1; i <= PatternCount[pattern]; ++i) command.Arguments[i] = ReadNumberArg();
  }

  // The first character belongs to the argument whatever it is. A closing bracket is left unread.
  constexpr uint16_t ReadNumberArg() {
    ArgumentBuffer buffer{};
    size_t length = 0;
    int character = NextTextChar();
    do {
      if (length + 1 < buffer.size()) buffer[length++] = static_cast<char>(character);
      character = NextTextChar();
    } while (character != ',' && character != ']' && character != EndOfText);
    if (character == ']') --ScriptPosition;
    return ParseDecimal(buffer);
  }

  constexpr void SkipToBracket() {
    int character = 0;
    while (character != ']' && character != EndOfText) character = NextTextChar();
    if (character == ']') --ScriptPosition;
  }

  const ScrollScript& Script;
  uint16_t ScriptPosition = BeforeFirstByte;  // of the byte read last
};

}  // namespace intro
