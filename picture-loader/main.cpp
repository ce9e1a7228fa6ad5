/*
 * Runs the picture loader on the linked data; control does not come back.
 */
#include "pc/program.h"
#include "picture-loader/picture_loader.h"

FAR_UNINITIALISED static far::Block<formats::Pixels> BackBuffer;

void Main() {
  static loader::PictureLoader program(loader::BuiltInData, loader::BuiltInPicture, BackBuffer);
  program.RunPictureLoader();
}
