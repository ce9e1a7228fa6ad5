#pragma once

#include "scripted-intro/stage.h"

namespace intro {

// The whole run: start effect, entry effect, frames until a key, exit effect, exit line.
[[noreturn]] void RunScriptedIntro(Stage& stage);

}  // namespace intro
