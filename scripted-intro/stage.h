// All the state of a running intro.
#pragma once

#include "formats/picture_data.h"
#include "scripted-intro/data_set.h"
#include "scripted-intro/music.h"
#include "scripted-intro/script_reader.h"
#include "scripted-intro/text_band.h"

namespace intro {

struct Stage {
  Stage(const IntroDataSet& data, far::Block<formats::PictureData>& picture,
        const far::Block<formats::FontBank>& fonts)
      : Content(data.Content),
        Picture{picture.Start()},
        Farewell(Content.ScrambledExitLine),
        Slots(data.Slots),
        Reader(Content.Script),
        Band(data.Band, data.Fonts, fonts.Start()) {}

  const Show& Content;
  formats::FarPicture Picture;
  ExitLine Farewell;  // scrambled until the start effect is over
  CycleSlots Slots;
  ScriptReader Reader;
  TextBand Band;
  Music Player;

  // Work areas: nothing in them outlasts a step.
  formats::Palette WorkPalette{};
  ComposeBuffer Compose{};
};

}  // namespace intro
