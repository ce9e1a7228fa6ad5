#pragma once

#include "scripted-intro/data_set.h"

namespace intro {

// Waits for a retrace, then rotates each slot that is due. The colours are read back from the DAC,
// so a rotation carries along whatever a fade or the script has done to them.
void PaletteCycleStep(CycleSlots& slots);

}  // namespace intro
