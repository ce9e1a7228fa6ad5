// The menu program, from its set-up to its end.
#pragma once

#include "menu/shell.h"

namespace menu {

// The shell must not live on the stack, which a critical error abandons.
[[noreturn]] void RunMenuShell(Shell& shell);

}  // namespace menu
