// The real loader and intro: as shipped, and against the simulated PC with everything switched on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/simulated/machine.h"
#include "picture-loader/data/shipped.h"
#include "picture-loader/picture_loader.h"
#include "scripted-intro/data/shipped.h"
#include "scripted-intro/scripted_intro.h"
#include "tests/dosbox/dosbox.h"
#include "tests/support/text.h"
#include "tools/convert.h"

namespace {

using namespace std::string_literals;
using dosbox::Bytes;
using dosbox::Snapshot;
using support::Script;

// Gives the object as it lies in memory, for finding or replacing it in an executable. That works
// as long as both builds lay the type out alike.
template <typename T>
std::string BytesOf(const T& object) {
  return {reinterpret_cast<const char*>(&object), sizeof object};
}

// Looks at every `stride`th frame, then presses a key.
Script Watching(int looks, uint16_t stride) {
  // A look takes a frame itself, hence the stride - 1 waits. With 30 looks and a stride of 7, the
  // key comes after 210 frames.
  Script user;
  for (int look = 0; look < looks; ++look) user.Look().Wait(stride - 1);
  return user.Type(" ");
}

dosbox::Outcome RunInDosBox(const std::string& executable, const Script& user) {
  return dosbox::Run({{{"SHOW.EXE", executable}}, {"SHOW"}, user});
}

// Plays the same script on the simulated PC. Compares every look, and what the exit effect left.
void ExpectSameOnSimulatedPc(const dosbox::Outcome& real, const Script& user,
                             const sim::Action& program) {
  // The glyphs of the real run's ROM fonts go into the simulated PC first, or text drawn with them
  // could differ for no fault of the program. The steps then become a queue of actions, and the
  // comparisons happen while the program runs.
  sim::Machine pc;
  for (size_t font = 0; font < real.RomFonts.size(); ++font) {
    const Bytes& glyphs = real.RomFonts[font];
    std::copy(glyphs.begin(), glyphs.end(),
              pc.Screen.RomFont(probe::RomFontSelectors[font]).begin());
  }
  const auto compare = [&](const Snapshot& seen, const std::string& when) {
    EXPECT_TRUE(seen.Screen == pc.Screen.Pixels) << "pixels differ " << when;
    EXPECT_TRUE(seen.Dac == pc.Screen.Dac) << "palettes differ " << when;
  };
  size_t looks = 0;
  for (const probe::Step step : user.Steps) {
    // A wait of 6 becomes six actions that do nothing, which keeps the looks as many frames apart
    // as in DOSBox.
    if (step.What == probe::Step::Wait) pc.User.insert(pc.User.end(), step.Argument, [] {});
    // Types a space whatever key the step names, which matches the scripts from Watching.
    if (step.What == probe::Step::Press) pc.Type(" ");
    if (step.What != probe::Step::Look) continue;
    // The number is fixed when the action is made, not when it runs. The rest is captured by
    // reference, which holds because the program runs before this function returns.
    pc.User.emplace_back(
        [&, look = looks++] { compare(real.Looks.at(look), "at look " + std::to_string(look)); });
  }
  // Mode set 0 enters graphics and 1 leaves it. The hook comes before the change, so graphics as
  // the current mode means that the exit effect is over and its picture still stands.
  pc.Screen.BeforeModeSet = [&] {
    if (pc.Screen.State.CurrentMode == video::Mode::Graphics256)
      compare(real.ModeSets.at(1), "at exit");
  };
  EXPECT_EQ(sim::Machine::Run(program), 0);
  // Actions left over would mean that the program ended before the script did.
  EXPECT_TRUE(pc.User.empty());
  // Without this, two runs that both stand still would count as equal.
  EXPECT_NE(real.Looks.front().Screen, real.Looks.back().Screen) << "nothing has moved";
}

void SimulateLoader(const loader::LoaderDataSet& data) {
  far::Block<formats::Pixels> back_buffer;
  loader::PictureLoader(data, loader::BuiltInPicture, back_buffer).RunPictureLoader();
}

// The stage takes the picture by non-const reference, so it gets a copy and the built-in one stays
// whole for the next test.
void SimulateIntro(const intro::IntroDataSet& data) {
  auto picture = intro::BuiltInPicture;
  intro::Stage stage(data, picture, intro::BuiltInFonts);
  intro::RunScriptedIntro(stage);
}

// KEY runs before and after SHOW and holds the text screen for the first and last look. Each of
// the three programs takes one "x" and returns 0, hence three looks and three return codes.
TEST(ShippedInDosBox, EachShowsItsPictureTakesOneKeyFadesOutAndLeavesItsText) {
  const char* const message = "Made by VUD, who leave the lamp on...";
  const struct {
    const char* File;
    const char* Source;
    const char* Text;
    // The loader leaves the cursor behind its 37 characters, while the intro's line goes straight
    // into video memory and leaves it at 0.
    uint16_t Cursor;
    size_t SizeLimit;
  } builds[] = {
      {"pack/TITLE.VUD", "picture-loader/data/title.png", message, 37, 128'000},
      {"pack/VUD#1.VUD", "picture-loader/data/picture.png", message, 37, 128'000},
      {"pack/END.VUD", "scripted-intro/data/intro.png",
       "The boat is out and the sun is up. Thank you for calling. -- VUD", 0, 160'000},
  };
  for (const auto& build : builds) {
    SCOPED_TRACE(build.File);
    const std::string executable = dosbox::Built(build.File);
    const Script user = Script().Look().Type("x").Wait(9).Look().Type("x").Look().Type("x");
    const auto run = dosbox::Run({{{"SHOW.EXE", executable}}, {"KEY", "SHOW", "KEY"}, user});

    ASSERT_EQ(run.Looks.size(), 3);
    const formats::PictureData picture = tools::ReadPicture(dosbox::InSource(build.Source));
    EXPECT_TRUE(run.Looks[1].Screen == Bytes(picture.Image.begin(), picture.Image.end()));
    EXPECT_TRUE(run.Looks[1].Dac == Bytes(picture.Colours.begin(), picture.Colours.end()));
    // 256 colours of three bytes, all zero: the picture is black before the text mode returns.
    EXPECT_TRUE(run.ModeSets.at(1).Dac == Bytes(768));
    const Snapshot& after = run.Looks[2];
    EXPECT_EQ(after.Status.Mode, 3);
    EXPECT_EQ(support::TextRow(after.Screen, 0), build.Text);
    EXPECT_EQ(after.Status.CursorPlace, build.Cursor);
    // The interrupt vectors must be as they were before SHOW ran.
    EXPECT_EQ(after.Status.Vectors, run.Looks[0].Status.Vectors);
    EXPECT_EQ(after.Status.SpeakerGate, 0);
    EXPECT_THAT(run.ReturnCodes, testing::ElementsAre(0, 0, 0));
    EXPECT_LT(executable.size(), build.SizeLimit);
  }
}

TEST(LoaderInDosBox, WithEverythingOnItMatchesTheSimulatedPc) {
  const Script user = Watching(30, 7);
  const auto run = RunInDosBox(dosbox::Built("dos/LDEMO.EXE"), user);
  ExpectSameOnSimulatedPc(run, user, [] { SimulateLoader(loader::BuiltInData); });
}

TEST(LoaderInDosBox, TheShippedBuildRunsOnDataPatchedIntoIt) {
  const std::string text = " " + std::string(4095, '\xE7');
  // The suffix s keeps the zeros, at which a plain literal would end. The break before DD is
  // needed too, as the hex escape in front would otherwise take in both letters as digits.
  const std::string settings =
      "\0\0\0\0\x40\x01\x05\0\x05\0\x36\x01\x80\x3E\0\x7D\x80\x3E\0\x7D"
      "DD\x40\x01\x80\x02\0\0\0\0\0NNN\0\0\0\0\x01\x01\x01\0\x01\0\x02\0\xA3\xA3\x02\0"s;
  std::string executable = dosbox::Built("pack/TITLE.VUD");
  // The search covers the texts, settings and fonts in one piece, so it also fails if their order
  // or a shipped value changes.
  const size_t at = executable.find(text + text + settings + BytesOf(loader::Shipped.Fonts));
  ASSERT_NE(at, std::string::npos);

  loader::LoaderDataSet data = loader::Shipped;
  // The texts change places, so the patched program shows something other than the demo build.
  data.Text1 = loader::BuiltInData.Text2;
  data.Text2 = loader::BuiltInData.Text1;
  data.Settings = loader::BuiltInData.Settings;
  data.Settings.ExitEffect = loader::Fade;
  data.Fonts[1].fill(0xAA);
  const std::string patch =
      BytesOf(data.Text1) + BytesOf(data.Text2) + BytesOf(data.Settings) + BytesOf(data.Fonts);
  const Script user = Watching(4, 20);
  // As many bytes go in as come out, so nothing behind the patch moves.
  const auto run = RunInDosBox(executable.replace(at, patch.size(), patch), user);
  ExpectSameOnSimulatedPc(run, user, [&] { SimulateLoader(data); });
}

TEST(IntroInDosBox, WithEverythingOnItMatchesTheSimulatedPcAndPlaysItsSong) {
  const Script user = Watching(40, 2);
  const auto run = RunInDosBox(dosbox::Built("dos/IDEMO.EXE"), user);
  ExpectSameOnSimulatedPc(run, user, [] { SimulateIntro(intro::BuiltInData); });

  Bytes gate;
  for (const Snapshot& look : run.Looks) gate.push_back(look.Status.SpeakerGate);
  // Leaves one entry for each run of equal values: 0 3 3 0 3 0 0 3 becomes 0 3 0 3 0 3. Three 3s
  // thus mean that the gate was opened anew, not just left open.
  gate.erase(std::unique(gate.begin(), gate.end()), gate.end());
  EXPECT_GE(std::count(gate.begin(), gate.end(), 3), 3);
  // The music stops before the mode is set back, so the gate is closed by then.
  EXPECT_EQ(run.ModeSets.at(1).Status.SpeakerGate, 0);
}

TEST(IntroInDosBox, TheShippedBuildRunsOnDataPatchedIntoIt) {
  std::string executable = dosbox::Built("pack/END.VUD");
  // The script is "[END]" and 6995 zeros, 7000 bytes in all, with 10,000 more zeros behind it.
  const size_t at =
      executable.find("\0\x09\x0A"s + BytesOf(intro::Shipped.Content.ScrambledExitLine) + "[END]" +
                      std::string(6995 + 10'000, '\0'));
  ASSERT_NE(at, std::string::npos);

  intro::IntroDataSet data = intro::Shipped;
  // Start effect 1 fades the text screen, which the last check relies on.
  data.Content.Settings = {.StartIndex = 1, .EntryIndex = 0, .ExitIndex = 10};
  // The unfinished command at the end reads on through the zeros to the end of the storage. It is
  // not obeyed, and the reader gives EndOfText just as after "[END]".
  data.Content.Script =
      intro::Script("[M:1][Ts:3][Ti:4,200][Tf:9][Cc:0,250,3,1,1]No song\x01\xDB[Tm:");
  const std::string patch = BytesOf(data.Content);
  const Script user = Watching(4, 5);
  const auto run = RunInDosBox(executable.replace(at, patch.size(), patch), user);
  ExpectSameOnSimulatedPc(run, user, [&] { SimulateIntro(data); });
  EXPECT_TRUE(run.ModeSets.at(0).Dac == Bytes(768)) << "the text screen has not faded";
}

}  // namespace
