/*
 * Runs the four lower menus with one loop, ListMenu, steered by a List: its screen image,
 * captions, colours and the action for Space. Up and Down merely step the cursor, and RedrawList
 * brings it back into range before it is used for drawing. Actions get the cursor by reference and
 * may move it. After an action the screen image is put up again, since the action has used the
 * screen.
 */
#include "menu/list_menus.h"

#include <algorithm>
#include <array>
#include <span>

namespace menu {
namespace {

constexpr int CaptionColumn = 20;

struct Entry {
  std::string_view Caption;
  StoredProgram Program;  // none in the gallery of text pictures
};

struct List {
  const char* ScreenImage;
  std::span<const Entry> Entries;
  Colour Highlight;
  bool SmallQuitKey;  // "q" leaves as well as "Q"
  void (*Action)(Shell&, const List&, MenuCursor&);
  // If false, the bare image stays up after the action, without a highlight, until the next key.
  bool RedrawsAfterAction;

  int Size() const { return static_cast<int>(Entries.size()); }

  // Before any key has selected an entry, Space acts on the first.
  const Entry& operator[](MenuCursor cursor) const { return Entries[std::max(cursor, 1) - 1]; }
};

void LaunchLoader(Shell& shell, const List& list, MenuCursor& cursor) {
  shell.LaunchByRename(list[cursor].Program);
}

void ShowAnsiScreen(Shell& shell, const List& /*list*/, MenuCursor& cursor) {
  auto name = std::to_array("VUD?.VUD");
  // Cursor 3 gives VUD3.VUD. There is room for one digit, so the list can hold at most nine
  // pictures.
  name[3] = static_cast<char>('0' + std::max(cursor, 1));
  shell.ShowPage(name.data(), Checking::No);
}

void ShowArticle(Shell& shell, const List& list, MenuCursor& cursor) {
  shell.LaunchByRename(list[cursor].Program);
  // The selection starts over after an article, so the next Down goes to the second entry.
  cursor = 1;
}

void ShowLyric(Shell& shell, const List& list, MenuCursor& cursor) {
  // Wrapped turns the 0 of an untouched menu into 7, so here Space opens the last lyric. The run
  // line alone is enough, because LyricMenu has already renamed the viewer.
  cursor = Wrapped(cursor, list.Size());
  shell.RunCommandLine(list[cursor].Program.RunLine);
}

// The second and third loaders are the files of the title and closing programs, run here under
// other names.
constexpr auto Loaders = std::to_array<Entry>({
    {"VUD Loader #1 - Daks Vorn", {"VUD#1.VUD", "VUD#1.EXE", "VUD#1"}},
    {"VUD Loader #2 - Daks Vorn", {"TITLE.VUD", "VUD#2.EXE", "VUD#2"}},
    {"VUD Loader #3 - Daks Vorn", {"END.VUD", "VUD#3.EXE", "VUD#3"}},
});

// The order has to follow the digits in the picture files' names, as ShowAnsiScreen goes by
// position alone.
constexpr auto TextPictures = std::to_array<Entry>({
    {"VUD ANSi #1 - Harbour Light", {}},
    {"VUD ANSi #2 - Member List", {}},
    {"VUD ANSi #3 - The Moth", {}},
    {"VUD ANSi #4 - Last Train Home", {}},
    {"VUD ANSi #5 - Deep Water", {}},
    {"VUD ANSi #6 - Just a Logo", {}},
});

constexpr auto Articles = std::to_array<Entry>({
    {"The Brutal Truth", TextViewer("TEXT BRUTAL.VUD")},
    {"The KIV Bust", TextViewer("TEXT KIVBUST.VUD")},
    {"Sorivantle's Thoughts", TextViewer("TEXT SORIVNTL.VUD")},
    {"Daks Vorn's Words", TextViewer("TEXT DAKVORN.VUD")},
    {"The Brenik Oskatar Speaks", TextViewer("TEXT OSKATAR.VUD")},
    {"Sixteen Colours Are Enough", TextViewer("TEXT SIXTEEN.VUD")},
});

constexpr auto Lyrics = std::to_array<Entry>({
    {"Carrier Tone", TextViewer("TEXT CARRIER.VUD")},
    {"The Ballad of Tamrick", TextViewer("TEXT TAMRICK.VUD")},
    {"Night Rate", TextViewer("TEXT NIGHT.VUD")},
    {"Bad Sector Blues", TextViewer("text Sector.VUD")},
    {"Phosphor", TextViewer("text phosphor.vud")},
    {"Paper Moth", TextViewer("text moth.vud")},
    {"Last One Out", TextViewer("text lastout.vud")},
});

// clang-format off
//                         screen          entries       highlight  "q"    action          redraw
constexpr List LoaderList {"VGAMEN.VUD",   Loaders,      Cyan,      true,  LaunchLoader,   false};
constexpr List AnsiList   {"ANSIMEN.VUD",  TextPictures, DarkGrey,  false, ShowAnsiScreen, true};
constexpr List ArticleList{"ARTICLES.VUD", Articles,     Cyan,      false, ShowArticle,    false};
constexpr List LyricList  {"LYRICS.VUD",   Lyrics,       Cyan,      true,  ShowLyric,      false};
// clang-format on

void PrintCaption(Console& console, const List& list, MenuCursor item) {
  console.SetCursor(FirstItemRow + item - 1, CaptionColumn);
  console.PrintLine(list[item].Caption);
}

// Prints the whole list in white, then the selected caption over it in the highlight colour. The
// cursor may arrive outside the list: with six entries 7 becomes 1, and 0 becomes 6.
void RedrawList(Console& console, const List& list, MenuCursor& cursor) {
  console.SetTextColour(White);
  for (MenuCursor item = 1; item <= list.Size(); ++item) PrintCaption(console, list, item);
  cursor = Wrapped(cursor, list.Size());
  console.SetTextColour(list.Highlight);
  PrintCaption(console, list, cursor);
}

// Until the first key, the screen image alone shows the captions.
void ListMenu(Shell& shell, const List& list, MenuCursor& cursor) {
  shell.System.Pass(Label::ListMenu);
  shell.ShowScreenImage(list.ScreenImage);
  for (;;) {
    const char key = shell.Terminal.ReadKey();
    if (key == 'Q' || (key == 'q' && list.SmallQuitKey)) return;
    if (key == UpKey) --cursor;
    if (key == DownKey) ++cursor;
    if (key == ChooseKey) {
      list.Action(shell, list, cursor);
      shell.ShowScreenImage(list.ScreenImage);
      if (!list.RedrawsAfterAction) continue;
    }
    // Keys without a meaning get here too, and move a cursor that is still 0 to the last entry.
    RedrawList(shell.Terminal, list, cursor);
  }
}

}  // namespace

// The caller's cursor stays in force although the fresh image shows no highlight: left at 1, the
// next visit's first Down selects 2.
void LoaderMenu(Shell& shell, MenuCursor& cursor) { ListMenu(shell, LoaderList, cursor); }

void AnsiMenu(Shell& shell) {
  MenuCursor cursor = 0;
  ListMenu(shell, AnsiList, cursor);
}

void ArticleMenu(Shell& shell) {
  MenuCursor cursor = 1;
  ListMenu(shell, ArticleList, cursor);
}

// The viewer keeps its run name for the whole visit.
void LyricMenu(Shell& shell) {
  MenuCursor cursor = 0;
  shell.RunCommandLine("ren text.vud text.com");
  ListMenu(shell, LyricList, cursor);
  // The name is put back only once ListMenu has returned.
  shell.RunCommandLine("REN TEXT.COM TEXT.VUD");
}

}  // namespace menu
