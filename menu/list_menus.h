// The four menus below the main menu. Each returns when the user leaves it.
#pragma once

#include "menu/menus.h"
#include "menu/shell.h"

namespace menu {

// The only one that remembers its selection from visit to visit.
void LoaderMenu(Shell& shell, MenuCursor& cursor);

void AnsiMenu(Shell& shell);
void ArticleMenu(Shell& shell);
void LyricMenu(Shell& shell);

}  // namespace menu
