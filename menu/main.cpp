/*
 * Hands the menu a static shell, which stays off the stack.
 */
#include "menu/menu_shell.h"
#include "pc/program.h"

void Main() {
  static menu::Shell shell;
  menu::RunMenuShell(shell);
}
