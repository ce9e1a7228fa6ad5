/*
 * Shows the picture with an entry effect, runs frames until a key waits, then plays the exit
 * effect and leaves through DOS with a message in text mode. Each frame steps and moves the
 * scrollers, repairs and redraws their strips in the back buffer, and copies only the bands around
 * them to the screen. PaletteWork is shared: the fades use all of it, the rotation only its start,
 * so each reloads it before use.
 */
#include "picture-loader/picture_loader.h"

#include <algorithm>

#include "pc/dos.h"
#include "pc/interrupts.h"
#include "pc/keyboard.h"
#include "pc/vga.h"
#include "pc/video.h"

namespace loader {
namespace {

using formats::PictureSize;

// Rows presented above and below a strip. A faster bounce than this leaves a trail.
constexpr int PresentMargin = 5;

// Lets a retrace already in progress run out first; otherwise two short frames could fall within
// the same one.
void WaitRetraceStart() {
  while (vga::InRetrace()) {
  }
  vga::AwaitRetrace();
}

// The screen is cut into bands of eight rows. Each pass covers some more rows of every band.
template <typename Cover>
void WipeBands(Cover cover) {
  struct Pass {
    uint8_t FirstRow, RowCount;
  };
  // First row and row count: rows 0 to 3, then 4 to 6, then 7, so each row of a band is covered
  // once.
  constexpr std::array<Pass, 3> Passes{{{0, 4}, {4, 3}, {7, 1}}};
  for (const Pass pass : Passes) {
    for (size_t band = 0; band < PictureSize; band += Rows(8)) {
      WaitRetraceStart();
      cover(band + Rows(pass.FirstRow), Rows(pass.RowCount));
    }
  }
}

}  // namespace

// The data set is held by reference and must outlive the loader.
PictureLoader::PictureLoader(const LoaderDataSet& data,
                             const far::Block<formats::PictureData>& picture,
                             far::Block<formats::Pixels>& back_buffer)
    : Data(data),
      Picture{picture.Start()},
      BackBuffer(back_buffer.Start()),
      Scroller1(data.Settings.Scroller1(), data.Text1, data.RowColours1, data.Fonts),
      Scroller2(data.Settings.Scroller2(), data.Text2, data.RowColours2, data.Fonts) {}

void PictureLoader::RunPictureLoader() {
  interrupts::IgnoreBreaks();
  video::SetMode(video::Mode::Graphics256);
  far::Read(Picture.Colours, FadeTarget);
  // The band wipe needs the colours in place before it starts; a fade replaces them with black.
  video::LoadPalette(FadeTarget);
  // ComposeFrame repairs only the strips' rows, so the buffer must hold the whole picture
  // beforehand.
  far::Copy(BackBuffer, Picture.Image, PictureSize);
  TransitionIn();

  far::Read(Picture.Colours + Data.Settings.RotationPaletteOffset, RotationRange());
  // One frame is shown even if a key is already waiting.
  do RunFrame();
  while (!keyboard::KeyWaits());
  keyboard::TakeKey();

  TransitionOut();
  RestoreTextMode();
}

// The fades wait for no retrace: the video BIOS sets their pace.
void PictureLoader::TransitionIn() {
  if (Data.Settings.EntryEffect != Fade) {
    WipeBands([this](size_t offset, size_t size) {
      far::Copy(vga::GraphicsMemory + offset, Picture.Image + offset, size);
    });
    return;
  }
  // All black before the copy, so that the picture does not flash up ahead of the fade.
  PaletteWork.fill(0);
  video::LoadPalette(PaletteWork);
  far::Copy(vga::GraphicsMemory, BackBuffer, PictureSize);
  for (int step = 0; step < Data.FadeInSteps; ++step) {
    formats::Brighten(PaletteWork, FadeTarget);
    video::LoadPalette(PaletteWork);
  }
}

// Rotated colours snap back to their own registers as the fade begins.
void PictureLoader::TransitionOut() {
  if (Data.Settings.ExitEffect != Fade) {
    WipeBands([](size_t offset, size_t size) { far::Fill(vga::GraphicsMemory + offset, 0, size); });
    return;
  }
  // The rotation has left its own colours at the start of PaletteWork, so the whole palette is
  // read again.
  far::Read(Picture.Colours, PaletteWork);
  for (int step = 0; step < Data.FadeOutSteps; ++step) {
    formats::Darken(PaletteWork);
    video::LoadPalette(PaletteWork);
  }
}

void PictureLoader::RunFrame() {
  // Stepping comes before moving, so a motion code read from the text takes effect in this same
  // frame.
  if (Scroller2.IsOn()) Scroller2.StepScroller();
  if (Scroller1.IsOn()) Scroller1.StepScroller();
  MoveScrollers();
  ComposeFrame();
  if (Data.Settings.RotationOn == On) RotateColours();
}

void PictureLoader::MoveScrollers() {
  Scroller1.Move();
  Scroller2.Move();
}

void PictureLoader::ComposeFrame() const {
  // Both old strips are erased before either is drawn; where they overlap, erasing later would cut
  // into a new one.
  for (const size_t old : {Scroller2.PreviousPosition(), Scroller1.PreviousPosition()}) {
    far::Copy(BackBuffer + old, Picture.Image + old, Rows(Scroller::Height));
  }
  // Scroller 2 is drawn last and so lies on top.
  Scroller1.Draw(BackBuffer);
  Scroller2.Draw(BackBuffer);

  WaitRetraceStart();
  for (const size_t position : {Scroller1.Position(), Scroller2.Position()}) {
    // The margin also wipes out the old strip: after a move from row 58 to 60, copying from row 55
    // covers the two rows left behind. MinPosition is at least 5 rows, so this cannot go below 0.
    const size_t top = position - Rows(PresentMargin);
    far::Copy(vga::GraphicsMemory + top, BackBuffer + top,
              Rows(Scroller::Height + 2 * PresentMargin));
  }
}

// The range moves down by one colour, and its first colour goes to the end.
void PictureLoader::RotateColours() {
  const std::span<uint8_t> range = RotationRange();
  // Needs at least one whole colour, which Checked ensures while the rotation is on. Colours A B C
  // become B C A.
  const std::array<uint8_t, 3> first{range[0], range[1], range[2]};
  const auto last = std::copy(range.begin() + first.size(), range.end(), range.begin());
  std::copy(first.begin(), first.end(), last);
  // Goes on at once if the retrace that ComposeFrame waited for is still running.
  vga::AwaitRetrace();
  vga::WriteDac(Data.Settings.RotationFirstIndex, range);
}

// Starts at the front of PaletteWork whatever RotationPaletteOffset is; that offset only says
// where the colours are read from.
std::span<uint8_t> PictureLoader::RotationRange() {
  return std::span(PaletteWork).first(Data.Settings.RotationBytes);
}

void PictureLoader::RestoreTextMode() const {
  std::array<char, ExitMessageLength + 1> message;
  for (size_t i = 0; i < ExitMessageLength; ++i) {
    // 'M' is stored as 0x4D + 0x5B = 0xA8. The closing dollar sign is stored plain and copied as
    // it is.
    message[i] = static_cast<char>(Data.ExitMessage[i] - ExitMessageKey);
  }
  message.back() = static_cast<char>(Data.ExitMessage.back());
  // Setting the mode clears the screen, so the message has to come after it.
  video::SetMode(video::Mode::ColourText80);
  dos::PutString(message.data());
  dos::Exit(0);
}

}  // namespace loader
