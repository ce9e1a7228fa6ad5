// The menus, from the keys to the screen and the command lines.
#include "tests/menu/fixture.h"
#include "tests/support/breaks.h"

namespace {

using support::TextInColour;
using testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// Each passes the start screen and opens a list.
const std::string Articles = "x2 ";
const std::string Lyrics = "x22 ";
const std::string Loaders = "x2222 ";
const std::string Gallery = "x22222 ";

Lines Concatenated(std::initializer_list<Lines> groups) {
  Lines all;
  for (const Lines& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

// The viewer is stored as TEXT.VUD and has to be renamed before it can run, and back afterwards,
// so the order matters.
Lines Viewing(const std::string& document) {
  return {"REN TEXT.VUD TEXT.COM", "TEXT " + document, "REN TEXT.COM TEXT.VUD"};
}

Lines Launching(const std::string& stored, const std::string& run) {
  return {"REN " + stored + " " + run + ".EXE", run, "REN " + run + ".EXE " + stored};
}

// Items 1 to 5 fill the left column and 6 to 10 the right. As the first key, 2 selects item 1 and
// the others listed select 10. In "268" the selection goes 1, 6, 5; in "2 88Q" the 88 moves inside
// the opened list, and the main menu still has item 1 on return.
TEST(MainMenu, KeysMoveTheSelection) {
  const std::pair<const char*, int> cases[] = {
      {"2", 1},   {"8", 10},  {"4", 10},   {"6", 10},   {" ", 10},    {"z", 10},
      {"28", 10}, {"82", 1},  {"2226", 8}, {"2224", 8}, {"22264", 3}, {"22266", 3},
      {"268", 5}, {"842", 6}, {"22z5", 2}, {"222 ", 3}, {"8 Q", 10},  {"2 88Q", 1},
  };
  for (const auto& [keys, item] : cases) {
    MenuOnPc menu;
    // The added Q goes to the start screen, where it must not quit. The keys then run out while
    // the menu waits for more.
    ASSERT_EQ(menu.Run(std::string("Q") + keys), sim::Machine::StillWaiting) << keys;
    EXPECT_EQ(menu.Row(1), "MAIN") << keys;
    EXPECT_EQ(TextInColour(menu.Pc.Screen.Text, 3), "\xFE") << keys;
    // The selected marker is the cell in colour 3. ColourRow counts rows from 0, so item 8 is
    // looked for in 14 + 7 % 5 = 16, which Row would call 17, and at column 36.
    EXPECT_EQ(support::ColourRow(menu.Pc.Screen.Text, 14 + (item - 1) % 5).find('3') + 1,
              item <= 5 ? 17 : 36)
        << keys;
  }
}

TEST(MainMenu, ARedrawTouchesOnlyMarkersAndCaptions) {
  MenuOnPc menu;
  menu.Run("x2");
  Lines rows;
  // Takes 42 cells from column 16 on. Dots are expected where the screen image shows through, so
  // writing beyond the markers and captions fails the match.
  for (size_t row = 14; row <= 20; ++row) rows.push_back(menu.Row(row).substr(15, 42));
  EXPECT_THAT(rows, ElementsAreArray({
                        "..........................................",
                        ".\xFE..Articles........\xFE..The Dictionary.....",
                        ".\xFE..Lyrics..........\xFE..Ode to Baud........",
                        ".\xFE..VUD Greets......\xFE..VUD Members........",
                        ".\xFE..VGA Gallery.....\xFE..VUD Information....",
                        ".\xFE..ANSi.Gallery....\xFE..Full.Torve Credits.",
                        "..........................................",
                    }));
  // One digit for each cell's colour. Index 1 is the selected marker's 3, at column 17, and index
  // 20 the right-hand marker's 9, at column 36.
  EXPECT_EQ(support::ColourRow(menu.Pc.Screen.Text, 14).substr(15, 42),
            "131188777FFF11111111911FF77788888888811111");
}

TEST(Menus, ShowTheScreenImageAloneUntilTheNextKey) {
  constexpr video::Mode GreyText80{2};  // which the menu leaves behind with the start screen
  const std::pair<std::string, std::string> cases[] = {
      {"", "START"},
      {"x", "MAIN"},
      {Articles, "ARTICLES"},
      {Articles + "2 ", "ARTICLES"},
      {Lyrics, "LYRICS"},
      {Lyrics + "2 ", "LYRICS"},
      {Loaders, "VGAMEN"},
      {Loaders + "2 ", "VGAMEN"},
      {Gallery, "ANSIMEN"},
      {Gallery + " ", "VUD1"},
      {Gallery + "222 ", "VUD3"},
      {"x888 ", "MEMBERS"},
      {"x88 ", "INFORM"},
      {"x8 ", "CREDITS"},
      {"xq", "ENDING"},
      {"x2Q", "ENDING"},
  };
  for (const auto& [keys, name] : cases) {
    MenuOnPc menu;
    // Starting in another mode shows which screens set their own: the start screen keeps this one,
    // the later ones switch to colour.
    menu.Pc.Screen.SetMode(GreyText80);
    menu.Run(keys);
    EXPECT_EQ(menu.Pc.Screen.State.CurrentMode,
              name == "START" ? GreyText80 : video::Mode::ColourText80);
    // The image follows a 7-byte header in the file. With EXPECT_TRUE a mismatch does not print
    // two whole screens.
    const sim::Bytes& screen = menu.Pc.Screen.Text;
    EXPECT_TRUE(std::string(screen.begin(), screen.end()) ==
                menu.Pc.System.Files[name + ".VUD"].substr(7))
        << '"' << keys << "\" shows " << menu.Row(1);
  }
}

// In Articles "222 2" ends where "2" does, as viewing a document sends the cursor back. In Lyrics
// "22 z" stays on its item, but leaving and reopening with "22q 2" starts again from the top. A
// lower-case q leaves Lyrics but neither Articles nor Gallery.
TEST(ListMenus, EachKeepsItsOwnCursorRuleAndQuitKeys) {
  const struct {
    std::string Keys;
    uint8_t Colour;
    const char* Highlighted;
  } cases[] = {
      {Articles + "2", 3, "The KIV Bust"},
      {Articles + "8", 3, "Sixteen Colours Are Enough"},
      {Articles + "q", 3, "The Brutal Truth"},
      {Articles + "222 2", 3, "The KIV Bust"},
      {Lyrics + "z", 3, "Last One Out"},
      {Lyrics + " 2", 3, "Carrier Tone"},
      {Lyrics + "22 z", 3, "The Ballad of Tamrick"},
      {Lyrics + "22q 2", 3, "Carrier Tone"},
      {Loaders + " 2", 3, "VUD Loader #1 - Daks Vorn"},
      {Loaders + "28", 3, "VUD Loader #3 - Daks Vorn"},
      {Loaders + "22q z", 3, "VUD Loader #2 - Daks Vorn"},
      {Gallery + "q", 8, "VUD ANSi #6 - Just a Logo"},
      {Gallery + " x", 8, "VUD ANSi #6 - Just a Logo"},
      {Gallery + "22 Q", 8, "VUD ANSi #2 - Member List"},
      {Gallery + "22Q 2", 8, "VUD ANSi #1 - Harbour Light"},
  };
  for (const auto& test : cases) {
    MenuOnPc menu;
    menu.Run(test.Keys);
    EXPECT_EQ(TextInColour(menu.Pc.Screen.Text, test.Colour), test.Highlighted) << test.Keys;
  }
}

// Lyrics renames the viewer on entry and on leaving, around all its documents, while Articles does
// so around each one. In "x222 222 2 " the main selection goes 3, 6, 7.
TEST(Menus, GiveExactlyTheseCommandLines) {
  const std::pair<std::string, Lines> cases[] = {
      {"x ", {}},
      {"x222 222 2 ",
       Concatenated({Viewing("GREETS.VUD"), Viewing("DICTION.VUD"), Viewing("ODE.VUD")})},
      {Articles + " 22 222 2222 ", Concatenated({Viewing("BRUTAL.VUD"), Viewing("SORIVNTL.VUD"),
                                                 Viewing("DAKVORN.VUD"), Viewing("OSKATAR.VUD")})},
      {Lyrics + "Q", {"ren text.vud text.com", "REN TEXT.COM TEXT.VUD"}},
      {Lyrics + " 22 22 q",
       {"ren text.vud text.com", "text lastout.vud", "TEXT TAMRICK.VUD", "text Sector.VUD",
        "REN TEXT.COM TEXT.VUD"}},
      {Loaders + " 22 2 ",
       Concatenated({Launching("VUD#1.VUD", "VUD#1"), Launching("TITLE.VUD", "VUD#2"),
                     Launching("END.VUD", "VUD#3")})},
      {"xQx", Launching("END.VUD", "END")},
  };
  for (const auto& [keys, expected] : cases) {
    MenuOnPc menu;
    menu.Run(keys);
    Lines lines;
    for (const auto& child : menu.Pc.System.Children) lines.push_back(child.Tail.substr(3));
    // TITLE runs before the first key is taken, so its three lines come first in every case.
    EXPECT_EQ(lines, Concatenated({Launching("TITLE.VUD", "TITLE"), expected})) << keys;
  }
}

TEST(Menus, OnlySomeProgramsStartOnAClearedScreenButNoneLeavesAMark) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"x222 ", "MAIN"}, {"x8888 ", "MAIN"}, {"x88888 ", ""}, {"xQx", ""}};
  for (const auto& [keys, behind] : cases) {
    MenuOnPc menu;
    std::string seen;
    const auto scribble = [] { video::RepeatCharacter(0, '#', 7, 1); };
    scribble();
    // Plays the child: notes what it would find in row 1, then leaves a mark there. Later programs
    // overwrite seen, so the last one counts. The child must already be in Children when this is
    // called.
    menu.Pc.System.Intercept[MenuOnPc::Call::Execute] = [&] {
      if (!menu.Pc.System.Children.back().Tail.starts_with("/C REN")) {
        seen = menu.Row(1);
        scribble();
      }
      return dos::Error::None;
    };
    menu.Run(keys);
    EXPECT_EQ(seen, behind) << keys;
    EXPECT_THAT(menu.Row(1), testing::Not(testing::HasSubstr("#"))) << keys;
  }
}

TEST(Menus, ABreakActsAtOnceOnlyOnCheckingPages) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},   {"x88 ", true},  {"x8 ", true}, {"x888 ", false},
      {"x", false}, {Lyrics, false}, {"xQ", false}, {Gallery + "2 ", false},
  };
  for (const auto& [keys, at_once] : cases) {
    MenuOnPc menu;
    std::string before_key;
    menu.Pc.Type(keys);
    menu.ThenPressCtrl(MenuOnPc::ScrollLock);
    // Runs after the break but before the keys that Run adds, so it finds the report only if the
    // page noticed the break without a key.
    menu.Pc.User.emplace_back([&] { before_key = menu.Output(); });
    EXPECT_EQ(menu.Run("zz"), 0) << keys;
    EXPECT_EQ(!before_key.empty(), at_once) << keys;
    EXPECT_EQ(menu.Output(), "*Break*\r\nHit any key to return to system\r\n") << keys;
    menu.ExpectEverythingPutBack();
  }
}

// The break turns up at one DOS call after another. A run is aborted only if that call starts a
// child, so the aborted runs must equal the children: 3 for TITLE, and 3 more for END in "x2Qx".
TEST(Menus, GoOnToTheirEndWhereverDosMeetsABreakButInTheCallThatStartsAChild) {
  const struct {
    void (*Prepare)(MenuOnPc&);
    const char* Keys;
    int ReturnCode;
    int Children;
  } cases[] = {
      {[](MenuOnPc& menu) { menu.ThenPressCtrl(MenuOnPc::PrintScreen); }, "x2Qx", 0, 6},
      {[](MenuOnPc& menu) { menu.ThenPressCtrl(MenuOnPc::ScrollLock); }, "x", 0, 3},
      {[](MenuOnPc& menu) { menu.Pc.System.Files.clear(); }, "x", 1, 3},
      {[](MenuOnPc& menu) {
         menu.Pc.System[dos::Handle::StandardInput] = {.Content = "x2",
                                                       .DeviceInformation = dos::IsDevice};
         menu.Pc.System[dos::Handle::StandardOutput].DeviceInformation = dos::IsDevice;
       },
       "", 0, 3},
  };
  for (const auto& test : cases) {
    int aborted = 0;
    support::WithABreakAtEachCall<MenuOnPc>([&](MenuOnPc& menu) {
      test.Prepare(menu);
      const int outcome = menu.Run(test.Keys);
      if (outcome == sim::Machine::Aborted) {
        ++aborted;
      } else {
        EXPECT_EQ(outcome, test.ReturnCode);
      }
    });
    EXPECT_EQ(aborted, test.Children) << test.Keys;
  }
}

TEST(Menus, AKeyLeftByAChildIsTheMenusNext) {
  MenuOnPc menu;
  // The key is waiting before the title program runs, and no others are typed, so reaching MAIN
  // shows that the menu does not flush the buffer.
  menu.Pc.Keys.Buffer.push_back({'x', 0});
  menu.Run();
  EXPECT_EQ(menu.Row(1), "MAIN");
}

}  // namespace
