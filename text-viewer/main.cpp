/*
 * Runs the text viewer on a static document, which keeps its 48 KB buffer off the stack.
 */
#include "pc/program.h"
#include "text-viewer/text_viewer.h"

void Main() {
  static viewer::Document document;
  viewer::RunTextViewer(document);
}
