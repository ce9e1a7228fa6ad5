#pragma once

#include "scripted-intro/data_set.h"

namespace intro {

// Waits for a retrace, then rotates each slot that is due. The colours are read back from the DAC,
// so rotations, fades and the script's palette commands combine without a shared copy.
void PaletteCycleStep(CycleSlots& slots);

}  // namespace intro
