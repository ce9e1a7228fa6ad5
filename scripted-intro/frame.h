#pragma once

#include "scripted-intro/stage.h"

namespace intro {

// Cycles the palette, then scrolls, moves and draws the band. With its two waits for a retrace, a
// frame takes two refreshes of the display.
void RunFrame(Stage& stage);

}  // namespace intro
