/*
 * Builds a code page 437 font from console fonts. ReadFont has AddGlyphs collect the glyphs of the
 * files by code point, in the order given, and then looks up one for each of the 256 codes. A code
 * without a glyph is an error, so a finished font has no gaps.
 */
#include <zlib.h>

#include <algorithm>
#include <map>

#include "tools/code_page.h"
#include "tools/convert.h"

namespace tools {
namespace {

using formats::GlyphRows;
using Glyphs = std::map<char32_t, std::array<uint8_t, GlyphRows>>;

std::vector<uint8_t> Decompress(const std::string& file) {
  std::vector<uint8_t> bytes(0x10000);
  gzFile stream = gzopen(file.c_str(), "rb");
  if (stream == nullptr) throw SourceError(file, "cannot be opened");
  const int size = gzread(stream, bytes.data(), bytes.size());
  gzclose(stream);
  // gzread gives -1 on failure; the result is then empty and fails the header check in AddGlyphs.
  bytes.resize(std::max(size, 0));
  return bytes;
}

// A PSF 1 file: two magic bytes, flags and the height; the glyphs; then for each glyph the 16-bit
// code points that it stands for, ended by FFFFh.
void AddGlyphs(const std::string& file, Glyphs& glyphs) {
  constexpr size_t HeaderSize = 4;
  constexpr uint8_t Has512Glyphs = 0x01;
  constexpr char32_t EndOfGlyph = 0xFFFF;

  const std::vector<uint8_t> bytes = Decompress(file);
  if (bytes.size() < HeaderSize || bytes[0] != 0x36 || bytes[1] != 0x04 || bytes[3] != GlyphRows) {
    throw SourceError(file, "is no 8 x 16 console font");
  }
  // With 256 glyphs the table starts at 4 + 256 x 16 = 4100, with 512 at 8196.
  const size_t table = HeaderSize + ((bytes[2] & Has512Glyphs) != 0 ? 512 : 256) * GlyphRows;
  size_t glyph = HeaderSize;
  // The table lies behind the glyphs, so as long as it has entries the glyph bytes are there too.
  for (size_t at = table; at + 1 < bytes.size() && glyph < table; at += 2) {
    // The low byte comes first: BAh 25h is 25BAh, the right pointer.
    const char32_t code_point = bytes[at + 1] << 8 | bytes[at];
    if (code_point == EndOfGlyph) {
      glyph += GlyphRows;
    } else if (!glyphs.contains(code_point)) {
      std::copy_n(&bytes[glyph], GlyphRows, glyphs[code_point].begin());
    }
  }
}

}  // namespace

formats::Font ReadFont(const std::vector<std::string>& files) {
  Glyphs glyphs;
  for (const std::string& file : files) AddGlyphs(file, glyphs);
  // emplace leaves a pointer alone that some font already has, so the triangle only fills in for a
  // missing one.
  for (const auto& [pointer, triangle] : {std::pair(U'►', U'▶'), std::pair(U'◄', U'◀')}) {
    if (glyphs.contains(triangle)) glyphs.emplace(pointer, glyphs[triangle]);
  }

  formats::Font font{};
  for (size_t code = 0; code < CodePage437.size(); ++code) {
    const auto glyph = glyphs.find(CodePage437[code]);
    if (glyph == glyphs.end()) {
      throw SourceError(files.back(), "has no glyph for code " + std::to_string(code));
    }
    std::copy(glyph->second.begin(), glyph->second.end(), &font[code * GlyphRows]);
  }
  return font;
}

}  // namespace tools
