// Shows one picture until a key is pressed.
#pragma once

#include "formats/picture_data.h"
#include "pc/far.h"
#include "picture-loader/data_set.h"
#include "picture-loader/scroller.h"

namespace loader {

class PictureLoader {
 public:
  PictureLoader(const LoaderDataSet& data, const far::Block<formats::PictureData>& picture,
                far::Block<formats::Pixels>& back_buffer);

  [[noreturn]] void RunPictureLoader();

 private:
  void TransitionIn();
  void TransitionOut();
  void RunFrame();
  void MoveScrollers();
  void ComposeFrame() const;
  void RotateColours();
  std::span<uint8_t> RotationRange();
  [[noreturn]] void RestoreTextMode() const;

  const LoaderDataSet& Data;
  formats::FarPicture Picture;
  far::Address BackBuffer;
  Scroller Scroller1, Scroller2;
  formats::Palette PaletteWork{};  // the fades' palette, and between them the rotation range
  formats::Palette FadeTarget{};
};

}  // namespace loader
