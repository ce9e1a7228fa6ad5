// The top of TORVE: title, main menu, farewell.
#pragma once

#include "menu/shell.h"

namespace menu {

// The shell must not live on the stack, which a critical error abandons.
[[noreturn]] void RunMenuShell(Shell& shell);

}  // namespace menu
