#pragma once

#include "scripted-intro/stage.h"

namespace intro {

// Does what a command of the script says. One with an argument out of range changes nothing.
void Obey(Stage& stage, const Command& command);

}  // namespace intro
