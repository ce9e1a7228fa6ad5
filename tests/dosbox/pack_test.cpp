// The pack as it is shipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/dosbox/dosbox.h"
#include "tests/support/text.h"
#include "tools/convert.h"

namespace {

using dosbox::Bytes;
using dosbox::Snapshot;

// Reads the directory anew on each call, so a test can hold one copy against the files after a
// run.
dosbox::Files Pack() { return dosbox::ReadDirectory(dosbox::InBuild("pack")); }

// A script for the user, and for each of its looks what has to be seen.
class Tour {
 public:
  Tour& Type(std::string_view keys) {
    User.Type(keys);
    return *this;
  }

  // The cells are copied into the check when the tour is planned. Characters and colours both have
  // to agree.
  Tour& SeeScreen(const std::string& name) {
    return See(name, [cells = Cells(name)](const Snapshot& look) { return look.Screen == cells; });
  }

  // With the highlight first on one entry and then on another, each cell has once been drawn in
  // its normal colour. That has to be how the screen image already had it.
  Tour& SeeCaptionsMatch(const std::string& name, std::string_view first, std::string_view second) {
    // Both checks share these bytes. They are empty while the tour is planned; the first check
    // fills them during Run and the second reads them, so the sights have to be checked in order.
    const auto earlier = std::make_shared<Bytes>();
    Type(first).See(name,
                    [earlier](const Snapshot& look) { return !(*earlier = look.Screen).empty(); });
    return Type(second).See(name, [earlier, cells = Cells(name)](const Snapshot& look) {
      for (size_t i = 0; i < cells.size(); ++i) {
        // A cell fails if it differs from the image in both looks. The highlighted entry of the
        // first look is judged by the second look, and the other way round.
        if (look.Screen[i] != cells[i] && (*earlier)[i] != cells[i]) return false;
      }
      // Two equal looks would mean that the highlight never moved, and the comparison would have
      // proved nothing.
      return look.Screen != *earlier;
    });
  }

  // Compares the pixels and not the palette. The sight bears the path of the source, which is no
  // file of the pack, so FilesNotSeen still lists the program that showed the picture.
  Tour& SeePicture(const std::string& source) {
    const auto pixels = tools::ReadPicture(dosbox::InSource(source)).Image;
    return See(source, [expected = Bytes(pixels.begin(), pixels.end())](
                           const Snapshot& look) { return look.Screen == expected; })
        .Type("x");
  }

  // Its first page and its last.
  Tour& SeeDocument(const std::string& name) {
    // Each line loses the carriage return that getline leaves. Short documents are filled up to 24
    // lines, since the viewer has to leave the remaining rows blank.
    std::vector<std::string> lines;
    std::istringstream text(Files.at(name + ".VUD"));
    for (std::string line; std::getline(text, line);)
      lines.push_back(line.substr(0, line.size() - 1));
    lines.resize(std::max<size_t>(lines.size(), 24));
    // Gives a check for the 24 rows from a given line on. It holds its own copy of the lines
    // because it runs long after this function has returned. Row 25 is not compared.
    const auto page_from = [lines](size_t top) {
      return [lines, top](const Snapshot& look) {
        for (size_t row = 0; row < 24; ++row) {
          if (support::TextRow(look.Screen, row) != lines[top + row]) return false;
        }
        return true;
      };
    };
    See(name, page_from(0)).User.Press(EndKey);
    return See(name, page_from(lines.size() - 24)).Type("q");
  }

  void Run() const {
    const auto run = dosbox::Run({Files, {"TORVE"}, User});
    // Looks and sights are matched by index, so a missing look would set every later sight against
    // the wrong screen.
    ASSERT_EQ(run.Looks.size(), Sights.size());
    for (size_t i = 0; i < Sights.size(); ++i) {
      EXPECT_TRUE(Sights[i].Shows(run.Looks[i])) << "look " << i << ": " << Sights[i].Name;
    }
    EXPECT_THAT(run.ReturnCodes, testing::Each(0));
    EXPECT_TRUE(run.FilesAfter == Files);
  }

  std::set<std::string> FilesNotSeen() const {
    std::set<std::string> names;
    for (const auto& file : Files) names.insert(file.first);
    for (const Sight& sight : Sights) names.erase(sight.Name + ".VUD");
    return names;
  }

 private:
  // The scan code of the End key in the high byte, with no character in the low one.
  static constexpr uint16_t EndKey = 0x4F00;

  struct Sight {
    std::string Name;
    std::function<bool(const Snapshot&)> Shows;
  };

  // Looks are added here and nowhere else in the class, which keeps their number equal to that of
  // the sights.
  Tour& See(const std::string& name, const std::function<bool(const Snapshot&)>& shows) {
    User.Look();
    Sights.push_back({name, shows});
    return *this;
  }

  Bytes Cells(const std::string& name) const {
    const std::string& file = Files.at(name + ".VUD");
    // Seven bytes of header, then 80 × 25 cells of two bytes each: 7 + 4000.
    EXPECT_EQ(file.size(), 4007) << name;
    return {file.begin() + 7, file.end()};
  }

  dosbox::Files Files = Pack();
  support::Script User;
  std::vector<Sight> Sights;
};

TEST(Pack, ATourFromTitleToEndSeesEverythingAndChangesNothing) {
  const std::string title = "picture-loader/data/title.png";
  const std::string intro = "scripted-intro/data/intro.png";
  Tour tour;
  tour.SeePicture(title).SeeScreen("START").Type("x");
  // These two keys bring the highlight to the articles, which the space below opens.
  tour.SeeScreen("MAIN").SeeCaptionsMatch("MAIN", "8", "2");

  tour.Type(" ").SeeScreen("ARTICLES").SeeCaptionsMatch("ARTICLES", "2", "8");
  std::string down;
  for (const char* name : {"BRUTAL", "KIVBUST", "SORIVNTL", "DAKVORN", "OSKATAR", "SIXTEEN"}) {
    tour.Type(down + " ").SeeDocument(name);
    // After a document the articles start again at the first entry, so the third needs "22 ". The
    // other menus go on from where they were, and there "2 " is enough each time.
    down += '2';
  }
  tour.Type("Q2 ").SeeScreen("LYRICS").SeeCaptionsMatch("LYRICS", "2", "8");
  for (const char* name :
       {"CARRIER", "TAMRICK", "NIGHT", "SECTOR", "PHOSPHOR", "MOTH", "LASTOUT"}) {
    tour.Type("2 ").SeeDocument(name);
  }
  tour.Type("q2 ").SeeDocument("GREETS");

  tour.Type("2 ").SeeScreen("VGAMEN").SeeCaptionsMatch("VGAMEN", "2", "8");
  tour.Type("2 ").SeePicture("picture-loader/data/picture.png");
  tour.Type("2 ").SeePicture(title).Type("2 ").SeePicture(intro);
  tour.Type("q2 ").SeeScreen("ANSIMEN").SeeCaptionsMatch("ANSIMEN", "2", "8");
  for (int k = 1; k <= 6; ++k) tour.Type("2 ").SeeScreen("VUD" + std::to_string(k)).Type("x");

  tour.Type("Q2 ").SeeDocument("DICTION").Type("2 ").SeeDocument("ODE");
  for (const char* name : {"MEMBERS", "INFORM", "CREDITS"})
    tour.Type("2 ").SeeScreen(name).Type("x");
  tour.Type("q").SeeScreen("ENDING").Type("x").SeePicture(intro);

  tour.Run();
  // What remains are the programs. A screen or document without a stop on the tour would turn up
  // here as well.
  EXPECT_THAT(tour.FilesNotSeen(),
              testing::ElementsAre("END.VUD", "TEXT.VUD", "TITLE.VUD", "TORVE.EXE", "VUD#1.VUD"));
}

TEST(Pack, EveryProgramsBreakHandlerReturnsAndIsGoneAfterwards) {
  support::Script user;
  user.Look().Type("x");  // KEY, before
  // Title, start screen, main menu, viewer, main menu, ending screen, intro.
  for (const char* keys : {"x", "x", "222 ", "q", "q", "x", "x"}) {
    // The break comes while the program is waiting for a key, and the keys after it work only if
    // the program has carried on.
    user.Add(probe::Step::Break).Type(keys);
  }
  user.Look().Type("x");  // KEY, after
  const auto run = dosbox::Run({Pack(), {"KEY", "TORVE", "KEY"}, user});

  ASSERT_EQ(run.Looks.size(), 2);
  EXPECT_EQ(run.Looks[1].Status.Vectors, run.Looks[0].Status.Vectors);
  // Three programs, the title, the viewer and the intro, with three commands each: the rename, the
  // start and the rename back.
  EXPECT_EQ(run.Commands.size(), 9);
  EXPECT_THAT(run.ReturnCodes, testing::Each(0));
}

TEST(Pack, FitsA720KilobyteDiskette) {
  constexpr size_t ClusterSize = 1024;
  size_t clusters = 0;
  // Files take whole clusters, so the size is rounded up: 4007 bytes give 5030 / 1024 = 4
  // clusters, and an empty file gives none.
  for (const auto& file : Pack()) clusters += (file.second.size() + ClusterSize - 1) / ClusterSize;
  EXPECT_LE(clusters, 713);
}

}  // namespace
