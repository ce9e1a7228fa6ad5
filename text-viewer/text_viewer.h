#pragma once

#include "text-viewer/document.h"

namespace viewer {

// Shows the document that the command line names. Returns 1 to DOS if it cannot be read.
[[noreturn]] void RunTextViewer(Document& document);

}  // namespace viewer
