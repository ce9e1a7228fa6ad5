/*
 * Reads an indexed PNG into one byte a pixel and a palette of six-bit components. ReadPicture
 * opens the file, lets CheckHeader turn away what does not fit, and then takes the palette and the
 * pixels from libpng. PngReader carries libpng's state through these steps, and a fault that
 * libpng finds leaves as a SourceError, like the others.
 */
#include <png.h>

#include <memory>

#include "tools/convert.h"

namespace tools {
namespace {

using formats::PictureHeight;
using formats::PictureWidth;

// Owns libpng's state, and turns its errors into exceptions.
class PngReader {
 public:
  explicit PngReader(std::string file) : File(std::move(file)) {}
  ~PngReader() { png_destroy_read_struct(&Png, &Info, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // The order of these members matters: Png is given the address of File, and Info is made from
  // Png. That address would also go wrong in a copy.
  std::string File;
  png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &File, Throw, nullptr);
  png_infop Info = png_create_info_struct(Png);

 private:
  // libpng requires that its error handler does not return. The exception unwinds ReadPicture,
  // whose locals then free the state and close the file.
  [[noreturn]] static void Throw(png_structp png, png_const_charp message) {
    throw SourceError(*static_cast<std::string*>(png_get_error_ptr(png)), message);
  }
};

void CheckHeader(const PngReader& reader) {
  const size_t width = png_get_image_width(reader.Png, reader.Info);
  const size_t height = png_get_image_height(reader.Png, reader.Info);
  if (width != PictureWidth || height != PictureHeight) {
    throw SourceError(reader.File, "the picture is " + std::to_string(width) + " x " +
                                       std::to_string(height) + ", not 320 x 200");
  }
  if (png_get_color_type(reader.Png, reader.Info) != PNG_COLOR_TYPE_PALETTE) {
    throw SourceError(reader.File, "the picture has no palette; save it as an indexed PNG");
  }
}

// The DAC keeps the upper six bits of a component.
formats::Palette ReadPalette(const PngReader& reader) {
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(reader.Png, reader.Info, &colours, &count);
  // Starts as zeros, so entries beyond the file's count stay black.
  formats::Palette palette{};
  auto* component = palette.begin();
  for (const png_color colour : std::span(colours, count)) {
    for (const uint8_t value : {colour.red, colour.green, colour.blue}) *component++ = value >> 2;
  }
  return palette;
}

}  // namespace

formats::PictureData ReadPicture(const std::string& file) {
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!stream) throw SourceError(file, "cannot be opened");
  const PngReader reader(file);
  png_init_io(reader.Png, stream.get());
  png_read_info(reader.Png, reader.Info);
  // Has to come before the pixels are read: each row below has room for 320 bytes, which a wider
  // or an RGB picture would overrun.
  CheckHeader(reader);

  formats::PictureData picture{.Colours = ReadPalette(reader), .Image = {}};
  std::array<png_bytep, PictureHeight> rows{};
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = &picture.Image[y * PictureWidth];
  // Without this, a picture with two bits a pixel would fill just 80 bytes of each row.
  png_set_packing(reader.Png);  // a byte a pixel, whatever the depth
  png_read_image(reader.Png, rows.data());
  return picture;
}

}  // namespace tools
