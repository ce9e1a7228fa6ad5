/*
 * Reads a text-screen image from disk straight into the colour text page, with no buffer between.
 * ShowScreenImage clears, opens, reads and closes in that order, and ShowPage adds the wait for a
 * key. A failed open or an incomplete read ends in System.ReportFatal, which does not return.
 */
#include <algorithm>

#include "formats/screen_image.h"
#include "menu/shell.h"
#include "pc/vga.h"

namespace menu {
namespace {

using formats::ScreenImage;

// Whatever could be read stays on the screen.
bool ReadOntoScreen(dos::Handle file) {
  ScreenImage::Header header;
  if (!dos::Read(file, far::Of(header), sizeof header).Is(sizeof header)) return false;
  // A length above FullSize is cut to it, so the read stops after one full image.
  const uint16_t size = std::min(uint16_t{header.Length}, ScreenImage::FullSize);
  return dos::Read(file, vga::ColourTextPage, size).Is(size);
}

}  // namespace

void Shell::ShowScreenImage(const char* file_name) {
  Terminal.ClearScreen();
  const auto file = dos::Open(
      file_name, System.Host().AtLeastDos3 ? dos::Access::ReadDenyingWriters : dos::Access::Read);
  if (!file.Ok()) System.ReportFatal(DiagnoseOpen(file.Failure));
  const bool complete = ReadOntoScreen(file.Value);
  dos::Close(file.Value);
  if (!complete) System.ReportFatal(failure::BadFileMode);
}

void Shell::ShowPage(const char* file_name, Checking checking) {
  ShowScreenImage(file_name);
  Terminal.KeyWait(checking);
}

const Failure& Shell::DiagnoseOpen(dos::Error error) const {
  switch (error) {
    case dos::Error::PathNotFound: return failure::PathNotFound;
    case dos::Error::AccessDenied:
      // This asks about DOS's last failure, so no other DOS call may fail between the open and
      // here.
      return System.LastFailureWasSharing() ? failure::PermissionDenied : failure::AccessError;
    default: return failure::FileNotFound;
  }
}

}  // namespace menu
