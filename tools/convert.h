// From editable sources to the pack's formats. Each throws a SourceError at the first fault.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "formats/font_bank.h"
#include "formats/picture_data.h"

namespace tools {

// Reads "file: what" or "file:line: what", as a compiler's would.
struct SourceError : std::runtime_error {
  SourceError(const std::string& file, const std::string& what)
      : runtime_error(file + ": " + what) {}
  SourceError(const std::string& file, size_t line, const std::string& what)
      : SourceError(file + ":" + std::to_string(line), what) {}
};

// An indexed 320 x 200 PNG.
formats::PictureData ReadPicture(const std::string& file);

// Code page 437, each glyph from the first of the 8 x 16 console fonts (.psf.gz) that has it.
formats::Font ReadFont(const std::vector<std::string>& files);

// The bytes of a ScreenImage file, from three grids: characters, foregrounds and backgrounds.
std::string ReadScreen(const std::string& file);

// Code page 437 with CR LF, from UTF-8.
std::string ReadDocument(const std::string& file);

}  // namespace tools
