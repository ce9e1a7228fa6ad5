// What happens before the first frame and after the last.
#pragma once

#include <array>

#include "scripted-intro/stage.h"

namespace intro {

using Effect = void (*)(Stage&);

// These play on the text screen, and leave it to the next mode set to repair font and palette.
extern const std::array<Effect, StartEffects> StartTable;

// These copy the picture to the screen; at exit, once ClearPicture has run, that takes it away.
extern const std::array<Effect, PictureEffects> PictureTable;

void SetPicturePalette(Stage& stage);

// Makes every pixel 0, unless the exit effect still needs the picture.
void ClearPicture(Stage& stage, int exit_index);

// A fade takes this many steps, each from whatever the DAC holds by then.
constexpr int FadeSteps = 64;
void DarkenDac(formats::Palette& work_palette);

}  // namespace intro
