/*
 * Takes the program from its title through the main menu to the farewell. RunMainMenu turns keys
 * into a cursor from 1 to 10, or 0 before the first key, and RunMenuItem starts the chosen page,
 * text or lower menu. The items are printed over a screen image, so that image has to be put up
 * again whenever something else has used the screen.
 */
#include "menu/menu_shell.h"

#include <array>

#include "menu/list_menus.h"

namespace menu {
namespace {

constexpr const char* MainScreen = "MAIN.VUD";
constexpr StoredProgram TitleProgram{"TITLE.VUD", "TITLE.EXE", "TITLE"};
constexpr StoredProgram ClosingProgram{"END.VUD", "END.EXE", "END"};

// An item is drawn in four pieces, each at a fixed column and in a colour of its own.
enum Piece { Marker, Head, Middle, Tail, Pieces };

constexpr std::string_view ItemMarker = "\xFE";
using SplitCaption = std::array<std::string_view, 3>;

// Behind a middle of two characters, one cell of the screen image shows through.
constexpr auto MainMenu = std::to_array<SplitCaption>({
    {"Ar", "tic", "les"},
    {"Ly", "ric", "s"},
    {"VU", "D G", "reets"},
    {"VG", "A G", "allery"},
    {"AN", "Si", "Gallery"},
    {"Th", "e D", "ictionary"},
    {"Od", "e t", "o Baud"},
    {"VU", "D M", "embers"},
    {"VU", "D I", "nformation"},
    {"Fu", "ll", "Torve Credits"},
});

constexpr int Items = MainMenu.size();
// Both columns are equally long, so the number of items has to be even.
constexpr int ItemsPerColumn = Items / 2;

// The head fills columns 20 and 21, the middle up to three from 22, and the tail starts at 25.
constexpr std::array<int, Pieces> LeftColumns{17, 20, 22, 25};
constexpr std::array<int, Pieces> RightColumns{36, 39, 41, 44};
constexpr std::array<Colour, Pieces> NormalColours{LightBlue, White, LightGrey, DarkGrey};
constexpr std::array<Colour, Pieces> HighlightColours{Cyan, DarkGrey, LightGrey, White};

// Item 7 is the second in the right column: (7 - 1) % 5 = 1 puts it in row 16. The marker is not
// part of the caption, so Head stands for index 0.
void PrintPiece(Console& console, MenuCursor item, Piece piece) {
  const auto& columns = item <= ItemsPerColumn ? LeftColumns : RightColumns;
  console.SetCursor(FirstItemRow + (item - 1) % ItemsPerColumn, columns[piece]);
  console.PrintLine(piece == Marker ? ItemMarker : MainMenu[item - 1][piece - Head]);
}

// Draws a run of items piece by piece, so that each colour is set once.
void DrawItems(Console& console, MenuCursor first, MenuCursor last,
               const std::array<Colour, Pieces>& colours) {
  for (const Piece piece : {Marker, Head, Middle, Tail}) {
    console.SetTextColour(colours[piece]);
    for (MenuCursor item = first; item <= last; ++item) PrintPiece(console, item, piece);
  }
}

// Keeps the row: 2 becomes 7, and 7 becomes 2. A cursor of 0 stays 0, which Wrapped then makes the
// last item.
MenuCursor InOtherColumn(MenuCursor cursor) {
  if (cursor == 0) return cursor;
  return cursor > ItemsPerColumn ? cursor - ItemsPerColumn : cursor + ItemsPerColumn;
}

void MembersPage(Shell& shell) { shell.ShowPage("MEMBERS.VUD", Checking::No); }
void InformationPage(Shell& shell) { shell.ShowPage("INFORM.VUD", Checking::Yes); }
void CreditsPage(Shell& shell) { shell.ShowPage("CREDITS.VUD", Checking::Yes); }

void ShowGreets(Shell& shell) { shell.LaunchByRename(TextViewer("TEXT GREETS.VUD")); }
void ShowOde(Shell& shell) { shell.LaunchByRename(TextViewer("TEXT ODE.VUD")); }

void ShowDictionary(Shell& shell) {
  shell.Terminal.ClearScreen();
  shell.LaunchByRename(TextViewer("TEXT DICTION.VUD"));
}

// The case numbers follow the order of MainMenu, so the two must change together. With nothing
// selected, the main screen is merely put up again.
void RunMenuItem(Shell& shell, MenuCursor item, MenuCursor& loader_cursor) {
  shell.System.Pass(Label::MenuItem);
  switch (item) {
    case 1: ArticleMenu(shell); break;
    case 2: LyricMenu(shell); break;
    case 3: ShowGreets(shell); break;
    case 4: LoaderMenu(shell, loader_cursor); break;
    case 5: AnsiMenu(shell); break;
    case 6: ShowDictionary(shell); break;
    case 7: ShowOde(shell); break;
    case 8: MembersPage(shell); break;
    case 9: InformationPage(shell); break;
    case 10: CreditsPage(shell); break;
    default: break;  // nothing is selected yet
  }
  // Other labels have been entered since, and a later failure should be reported under the main
  // menu.
  shell.System.Pass(Label::MainMenu);
  shell.ShowScreenImage(MainScreen);
}

void RunStartUp(Shell& shell) {
  Console& console = shell.Terminal;
  console.ClearScreen();
  shell.LaunchByRename(TitleProgram);
  shell.ShowPage("START.VUD", Checking::Yes);
  console.CountedPause();
  console.ClearScreen();
  console.CountedPause();
  console.ClearScreen();
  console.SelectTextScreen();
  shell.ShowScreenImage(MainScreen);
}

// Until the first key, the screen image alone shows the items.
void RunMainMenu(Shell& shell) {
  Console& console = shell.Terminal;
  shell.System.Pass(Label::MainMenu);
  MenuCursor cursor = 0;
  // Lives outside the loop so that LoaderMenu finds its selection again on the next visit.
  MenuCursor loader_cursor = 0;
  for (;;) {
    switch (console.ReadKey()) {
      case UpKey: --cursor; break;
      case DownKey: ++cursor; break;
      case LeftKey:
      case RightKey: cursor = InOtherColumn(cursor); break;
      case ChooseKey: RunMenuItem(shell, cursor, loader_cursor); break;
      case 'Q':
      case 'q': return;
      default: break;
    }
    // The previous selection is not remembered, so all ten items return to normal colours before
    // the highlight goes over one. After RunMenuItem this also restores the highlight on the fresh
    // screen image.
    DrawItems(console, 1, ItemsPerColumn, NormalColours);
    DrawItems(console, ItemsPerColumn + 1, Items, NormalColours);
    cursor = Wrapped(cursor, Items);
    DrawItems(console, cursor, cursor, HighlightColours);
  }
}

void RunExit(Shell& shell) {
  Console& console = shell.Terminal;
  shell.System.Pass(Label::Exit);
  console.CountedPause();
  console.ClearScreen();
  console.CountedPause();
  shell.ShowPage("ENDING.VUD", Checking::No);
  console.ClearScreen();
  shell.LaunchByRename(ClosingProgram);
  console.ClearScreen();
  // Lets a break that arrived since the last screen call take effect before the normal end.
  shell.System.CheckBreak();
}

}  // namespace

// SetUp has to come first, as the later stages use the screen, keyboard and memory it takes over.
void RunMenuShell(Shell& shell) {
  shell.System.SetUp();
  RunStartUp(shell);
  RunMainMenu(shell);
  RunExit(shell);
  shell.System.EndProgram();
}

}  // namespace menu
