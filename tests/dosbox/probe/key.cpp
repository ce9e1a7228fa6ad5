// KEY.EXE takes one key. That lets the probe look around between two commands, or inside a child.
#include "pc/dos.h"
#include "pc/keyboard.h"
#include "pc/program.h"

void Main() {
  keyboard::TakeKey();
  dos::Exit(0);
}
