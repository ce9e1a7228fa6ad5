/*
 * Checks the picture converter on PNG files that the tests write themselves, and the generated
 * scroller font on its glyph layout. WritePng hands back the name it was given, so one expression
 * can write a picture and read it with tools::ReadPicture. Unsuitable files must end in a
 * SourceError that carries the same name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <numeric>

#include "generated/ScrollerFont.h"
#include "tools/convert.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Three colours, so libpng stores two bits a pixel.
std::string WritePng(const std::string& name, unsigned width, unsigned height, unsigned format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  image.colormap_entries = 3;
  const std::array<uint8_t, 9> colours{0, 3, 4, 128, 252, 255, 9, 9, 9};
  // Three bytes a pixel are what an RGB picture needs. An indexed one uses just the first width x
  // height bytes, so its pixel i gets index i % 3.
  std::vector<uint8_t> pixels(width * height * 3);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 3;
  EXPECT_TRUE(png_image_write_to_file(&image, name.c_str(), 0, pixels.data(), 0, colours.data()));
  return name;
}

TEST(Pictures, KeepTheirIndexesAndSixBitsOfEachComponent) {
  const auto picture = tools::ReadPicture(WritePng("good.png", 320, 200, PNG_FORMAT_RGB_COLORMAP));
  EXPECT_EQ(picture.Colours, (formats::Palette{0, 0, 1, 32, 63, 63, 2, 2, 2}));
  EXPECT_EQ(picture.Image[1], 1);
  // 63,998 is 3 x 21,332 + 2.
  EXPECT_EQ(picture.Image[63'998], 2);
}

TEST(Pictures, AFaultIsReportedWithTheFilesName) {
  // The signature and the header survive in the first 90 bytes, so the fault comes from libpng,
  // and the case below leaves its wording open.
  std::filesystem::resize_file(WritePng("cut.png", 320, 200, PNG_FORMAT_RGB_COLORMAP), 90);
  const std::pair<std::string, const char*> cases[] = {
      {WritePng("tall.png", 320, 240, PNG_FORMAT_RGB_COLORMAP), ": the picture is 320 x 240"},
      {WritePng("rgb.png", 320, 200, PNG_FORMAT_RGB), ": the picture has no palette"},
      {"cut.png", ": "},
      {"absent.png", ": cannot be opened"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { tools::ReadPicture(test.first); },
                ThrowsMessage<tools::SourceError>(HasSubstr(test.first + test.second)));
  }
}

TEST(ScrollerFont, HasEveryGlyphButTheThreeBlanks) {
  std::vector<int> blanks;
  for (int code = 0; code < 256; ++code) {
    const auto* glyph = &art::ScrollerFont[code * 16];
    if (std::accumulate(glyph, glyph + 16, 0) == 0) blanks.push_back(code);
  }
  EXPECT_THAT(blanks, testing::ElementsAre(0x00, 0x20, 0xFF));
  // F0h sets the left four pixels of the top row, so the high bit has to be the leftmost.
  EXPECT_EQ(art::ScrollerFont[0xDD * 16], 0xF0) << "the left half block";
}

}  // namespace
