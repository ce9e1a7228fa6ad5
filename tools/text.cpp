#include <algorithm>
#include <bit>
#include <fstream>

#include "formats/screen_image.h"
#include "pc/vga.h"
#include "tools/code_page.h"
#include "tools/convert.h"

namespace tools {
namespace {

// Reads UTF-8 a line at a time, and knows where to point when something is wrong.
class Source {
 public:
  explicit Source(const std::string& file) : File(file), Stream(file, std::ios::binary) {
    if (!Stream) throw SourceError(file, "cannot be opened");
  }

  bool NextLine() {
    if (!std::getline(Stream, Line)) return false;
    if (Line.ends_with('\r')) Line.pop_back();
    ++Number;
    return true;
  }

  // Passes over blank lines and comments.
  bool NextContentLine() {
    while (NextLine()) {
      if (!Line.empty() && !Line.starts_with('#')) return true;
    }
    return false;
  }

  // The line in code page 437. The characters of `plain` stand for themselves, and the codes of
  // `refused` must not come out otherwise.
  std::string Encoded(std::string_view plain = "", std::string_view refused = "") const {
    std::string codes;
    for (std::string_view rest = Line; !rest.empty();) {
      const std::string_view character = TakeCharacter(rest);
      const bool is_plain = plain.find(character) != std::string_view::npos;
      const size_t code = is_plain ? character[0] : CodeOf(character);
      if (code > UINT8_MAX ||
          (!is_plain && refused.find(static_cast<char>(code)) != std::string_view::npos)) {
        Fail("the character '" + std::string(character) + "' cannot be used here");
      }
      codes += static_cast<char>(code);
    }
    return codes;
  }

  [[noreturn]] void Fail(const std::string& what) const { throw SourceError(File, Number, what); }

  std::string Line;

 private:
  std::string_view TakeCharacter(std::string_view& text) const {
    const size_t leading_ones = std::countl_one(static_cast<uint8_t>(text[0]));
    const std::string_view character = text.substr(0, std::max<size_t>(leading_ones, 1));
    const auto continues = [](uint8_t byte) { return std::countl_one(byte) == 1; };
    if (leading_ones == 1 || character.size() < leading_ones ||
        !std::all_of(character.begin() + 1, character.end(), continues)) {
      Fail("the line is not UTF-8");
    }
    text.remove_prefix(character.size());
    return character;
  }

  // The search starts at 1, so that a blank comes out as 20h.
  static size_t CodeOf(std::string_view character) {
    const auto lead = static_cast<uint8_t>(character[0]);
    char32_t code_point = lead & 0x7F >> std::countl_one(lead);
    for (const char byte : character.substr(1)) code_point = code_point << 6 | (byte & 0x3F);
    return CodePage437.find(code_point, 1);
  }

  std::string File;
  std::ifstream Stream;
  size_t Number = 0;
};

// A heading, then the rows between bars. `convert` turns each cell's character into its value.
template <typename Convert>
std::string ReadGrid(Source& source, const std::string& heading, Convert convert) {
  if (!source.NextContentLine() || source.Line != heading) source.Fail("expected " + heading);
  std::string cells;
  for (size_t row = 0; row < vga::TextRows; ++row) {
    if (!source.NextContentLine() || source.Line.starts_with('[')) {
      source.Fail(heading + " has " + std::to_string(row) + " rows, not 25");
    }
    const std::string line = source.Encoded();
    if (line.size() != vga::TextColumns + 2 || !line.starts_with('|') || !line.ends_with('|')) {
      source.Fail("a row is 80 characters between two bars");
    }
    for (const char cell : line.substr(1, vga::TextColumns)) cells += convert(cell);
  }
  return cells;
}

std::string ReadColours(Source& source, const std::string& heading, std::string_view digits) {
  return ReadGrid(source, heading, [&](char digit) {
    const size_t colour = digits.find(digit == ' ' ? '0' : digit);
    if (colour == std::string_view::npos) {
      source.Fail("a colour here is a blank or one of " + std::string(digits));
    }
    return static_cast<char>(colour);
  });
}

}  // namespace

std::string ReadScreen(const std::string& file) {
  Source source(file);
  const std::string characters = ReadGrid(source, "[characters]", [](char code) { return code; });
  const std::string foregrounds = ReadColours(source, "[foreground]", "0123456789ABCDEF");
  const std::string backgrounds = ReadColours(source, "[background]", "01234567");
  if (source.NextContentLine()) source.Fail("nothing may follow the 25 rows of [background]");

  const formats::ScreenImage::Header header;
  std::string image(reinterpret_cast<const char*>(&header), sizeof header);
  for (size_t i = 0; i < characters.size(); ++i) {
    const auto attribute = static_cast<char>(backgrounds[i] << 4 | foregrounds[i]);
    // DOS prints in the colour that a cell already has, and its messages have to be readable.
    image +=
        {characters[i], characters[i] == ' ' && attribute == 0 ? char{vga::PlainText} : attribute};
  }
  return image;
}

// Four glyphs share their codes with tab, line feed, carriage return and the end-of-file mark.
std::string ReadDocument(const std::string& file) {
  Source source(file);
  std::string document;
  while (source.NextLine()) document += source.Encoded("\t", "\t\n\r\x1A") + "\r\n";
  return document;
}

}  // namespace tools
