// What all menus share. Their keys lie as the arrows do on the numeric keypad.
#pragma once

namespace menu {

enum MenuKey : char { UpKey = '8', DownKey = '2', LeftKey = '4', RightKey = '6', ChooseKey = ' ' };

// The selected item, counted from 1; 0 until the first key has selected one.
using MenuCursor = int;

constexpr MenuCursor Wrapped(MenuCursor cursor, int items) {
  if (cursor < 1) return items;
  return cursor > items ? 1 : cursor;
}

constexpr int FirstItemRow = 15;

enum Colour { Cyan = 3, LightGrey = 7, DarkGrey = 8, LightBlue = 9, White = 15 };

}  // namespace menu
