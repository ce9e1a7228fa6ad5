/*
 * Brings the picture onto the screen and takes it away again, at once, by a wipe or by a fade. The
 * wipes are records that one loop carries out, and PictureTable turns an index into an effect. At
 * exit a wipe copies a picture that is already zeroed, so ClearPicture has to run before it. The
 * running fade-out needs the picture intact instead, because RunFrame draws from it between the
 * darkening steps.
 */
#include "pc/interrupts.h"
#include "scripted-intro/effects.h"
#include "scripted-intro/frame.h"
#include "scripted-intro/palette_cycling.h"
#include "scripted-intro/primitives.h"

namespace intro {
namespace {

using formats::PictureSize;
constexpr int Width = formats::PictureWidth;
constexpr int Height = formats::PictureHeight;

// A wipe copies one line a step, or a line and its mirror image.
struct Wipe {
  enum { Rows, Columns } Lines;
  int First;
  int Direction;
  bool Mirrored;
};

// clang-format off
constexpr Wipe WipeRowsBottomUp         {Wipe::Rows,    Height - 1,     -1, false};
constexpr Wipe WipeRowsTopDown          {Wipe::Rows,    0,              +1, false};
constexpr Wipe WipeColumnsRightToLeft   {Wipe::Columns, Width - 1,      -1, false};
constexpr Wipe WipeColumnsLeftToRight   {Wipe::Columns, 0,              +1, false};
constexpr Wipe WipeRowsEdgesToMiddle    {Wipe::Rows,    0,              +1, true};
constexpr Wipe WipeRowsMiddleToEdges    {Wipe::Rows,    Height / 2 - 1, -1, true};
constexpr Wipe WipeColumnsEdgesToMiddle {Wipe::Columns, 0,              +1, true};
// Starts with column 159 and its mirror image 160; the last of its 160 steps copies columns 0 and
// 319.
constexpr Wipe WipeColumnsMiddleToEdges {Wipe::Columns, Width / 2 - 1,  -1, true};
// clang-format on

void CopyPixels(far::Address picture, size_t offset, size_t count) {
  far::Copy(vga::GraphicsMemory + offset, picture + offset, count);
}

void CopyRows(far::Address picture, int row, bool mirrored) {
  CopyPixels(picture, row * Width, Width);
  if (mirrored) CopyPixels(picture, (Height - 1 - row) * Width, Width);
}

void CopyColumns(far::Address picture, int column, bool mirrored) {
  // The pixels of a column lie Width bytes apart, so they are copied one at a time.
  const auto copy = [picture](size_t offset) {
    far::Poke(vga::GraphicsMemory + offset, far::Peek(picture + offset));
  };
  for (size_t row_start = 0; row_start < PictureSize; row_start += Width) {
    copy(row_start + column);
    if (mirrored) copy(row_start + Width - 1 - column);
  }
}

void RunWipe(Stage& stage, const Wipe& wipe) {
  const bool rows = wipe.Lines == Wipe::Rows;
  const int steps = (rows ? Height : Width) / (wipe.Mirrored ? 2 : 1);
  for (int step = 0; step < steps; ++step) {
    const int line = wipe.First + step * wipe.Direction;
    (rows ? CopyRows : CopyColumns)(stage.Picture.Image, line, wipe.Mirrored);
    // Waits for a retrace itself. With the wait below that makes two a step, so the slots cycle at
    // the same pace as in RunFrame.
    PaletteCycleStep(stage.Slots);
    WaitInRetrace();
  }
}

template <const Wipe& Which>
void Run(Stage& stage) {
  RunWipe(stage, Which);
}

void ShowPictureAtOnce(Stage& stage) {
  ScreenOff();
  CopyPixels(stage.Picture.Image, 0, PictureSize);
  ScreenOn();
}

void BlackOut(formats::Palette& work_palette) {
  work_palette.fill(0);
  const interrupts::Lock lock;
  SetDacColours(0, work_palette);
}

void FadeInPicture(Stage& stage) {
  formats::Palette target;
  far::Read(stage.Picture.Colours, target);
  // The DAC has to be black before the copy, or the picture would be seen before the fade begins.
  BlackOut(stage.WorkPalette);
  CopyPixels(stage.Picture.Image, 0, PictureSize);
  for (int step = 0; step < FadeSteps; ++step) {
    vga::ReadDac(0, stage.WorkPalette);
    formats::Brighten(stage.WorkPalette, target);
    WaitInRetrace();
    WaitInRetrace();
    SetDacColours(0, stage.WorkPalette);
  }
}

// The intro goes on between the steps, and whatever it does to the colours fades too.
void FadeOutRunning(Stage& stage) {
  // This step and the 63 in the loop make up FadeSteps, and no frame follows the last one.
  DarkenDac(stage.WorkPalette);
  for (int step = 1; step < FadeSteps; ++step) {
    RunFrame(stage);
    DarkenDac(stage.WorkPalette);
  }
}

}  // namespace

// EntryIndex and ExitIndex count into this list, so its order matters: 9 is the fade-in, and
// RunningFadeOut has to stay the index of FadeOutRunning.
constexpr std::array<Effect, PictureEffects> PictureTable{
    ShowPictureAtOnce,
    Run<WipeRowsBottomUp>,
    Run<WipeRowsTopDown>,
    Run<WipeColumnsRightToLeft>,
    Run<WipeColumnsLeftToRight>,
    Run<WipeRowsEdgesToMiddle>,
    Run<WipeRowsMiddleToEdges>,
    Run<WipeColumnsEdgesToMiddle>,
    Run<WipeColumnsMiddleToEdges>,
    FadeInPicture,
    FadeOutRunning,
};

void SetPicturePalette(Stage& stage) {
  far::Read(stage.Picture.Colours, stage.WorkPalette);
  SetDacColours(0, stage.WorkPalette);
}

void ClearPicture(Stage& stage, int exit_index) {
  // This overwrites the stored picture itself, so no later frame can draw from it.
  if (exit_index != RunningFadeOut) far::Fill(stage.Picture.Image, 0, PictureSize);
}

void DarkenDac(formats::Palette& work_palette) {
  vga::ReadDac(0, work_palette);
  formats::Darken(work_palette);
  WaitInRetrace();
  SetDacColours(0, work_palette);
}

}  // namespace intro
