// How a script is read.
#include <random>

#include "tests/scripted-intro/fixture.h"

namespace {

using intro::ScriptReader;

// One pass: the characters shown, and in braces the commands up to their last argument but 0.
std::string Transcript(const intro::ScrollScript& script) {
  std::string text;
  const auto note = [&](const intro::Command& command) {
    text += {'{', command.Group};
    if (command.Letter != 0) text += command.Letter;
    // Trailing zeros are dropped because unused arguments are 0, but the first argument is kept
    // even when it is 0.
    auto end = command.Arguments.end();
    while (end != command.Arguments.begin() + 1 && end[-1] == 0) --end;
    std::for_each(command.Arguments.begin(), end, [&](int n) { text += " " + std::to_string(n); });
    text += '}';
  };
  ScriptReader reader(script);
  // RunTextCommands passes the commands it meets to note and returns the next character to show,
  // or a negative number at the end of the text.
  for (int shown = 0; (shown = reader.RunTextCommands(reader.NextTextChar(), note)) >= 0;) {
    text += static_cast<char>(shown);
  }
  return text;
}

TEST(Script, WellFormedOrNotEveryTextIsReadInAFixedWay) {
  // The first character of an argument is taken whatever it is, and the argument then runs to the
  // next comma or bracket. If a comma ends the last one, one more character is swallowed: [Tf:1,2]
  // loses its 2 and shows the bracket. A number is made of the leading digits among the first four
  // characters, so 000012 gives 0.
  const std::pair<std::string, std::string> cases[] = {
      {"a[Tf:2][Cc 0,32,47,0,3]b[M?1]", "a{Tf 2}{Cc 0 32 47 0 3}b{M 1}"},
      {"[Tm:1,2,3,4,5,6,7,8][Pc:1,2,3,4][Pr:0,256]", "{Tm 1 2 3 4 5 6 7 8}{Pc 1 2 3 4}{Pr 0 256}"},
      {"[Tg:2,1,2,3,4,5,6,7,8]a[Ti:1,40]", "{Tg 2 1 2 3 4 5 6 7 8}a{Ti 1 40}"},
      {"a[END]b", "a"},
      {"[[END][x[tf:1]", "[END]xtf:1]"},
      {"[Ex[ENy[ENDz[E[Tf:1]", "xyz[Tf:1]"},
      {"[Tz:1][Sx[Sb:1]", ":1]{Sb 1}"},
      {"[Tf:1,2]", "{Tf 1}]"},
      {"[Cs:3]ab,cd", "{Cs 3}d"},
      {"[Tf1]a]b[M1],cd", "{Tf 0}b{M 0}d"},
      {"[Sw:1x5][Sw:,7][Sw:\xB1]", "{Sw 1}{Sw 0}{Sw 0}"},
      {"[Sw:[END]a", "{Sw 0}a"},
      {"[Sw:123456789]a[Cs:000012,9999]", "{Sw 1234}a{Cs 0 9999}"},
      {"[Tg:9,1,2,3]a[Tg:9]b", "{Tg 9}a{Tg 9}b"},
  };
  for (const auto& [script, transcript] : cases) {
    EXPECT_EQ(Transcript(ScriptOf(script + "[END]")), transcript) << script;
  }
}

TEST(Script, TheEndOfItsStorageEndsTheTextEvenInsideACommand) {
  const std::pair<std::string, std::string> cases[] = {
      {"a", "a"},  {"[", ""},      {"[EN", ""},      {"[T", ""},        {"[Tc", ""},
      {"[M:", ""}, {"[Tc:12", ""}, {"[Tg:2,1,", ""}, {"[Tg:99,1,", ""}, {"[Tc:12]", "{Tc 12}"},
  };
  for (const auto& [tail, transcript] : cases) {
    // The filler pushes the tail against the end of the 7000 characters, with no [END] behind it.
    // A command cut off there must not be carried out, but one whose bracket is the very last
    // character still counts.
    const std::string filler(7000 - tail.size(), '.');
    EXPECT_TRUE(Transcript(ScriptOf(filler + tail)) == filler + transcript) << tail;
  }
}

std::string RandomScript(std::mt19937& random) {
  const auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
  const std::string_view commands = "CcCsCdCfClPcPrTfTdTsTcTiTgTwTlTrTtTbTmTvSbSwM:";
  std::string script;
  while (script.size() < 7000) {
    // Halving and doubling the random number lands on the start of a two-letter name. "M:" brings
    // its own colon, so none is added for it.
    const std::string_view name = commands.substr(random() % (commands.size() / 2) * 2, 2);
    script.append("[").append(name).append(name == "M:" ? "" : ":");
    for (size_t arguments = 1 + random() % (1 + random() % 10); arguments != 0; --arguments) {
      // Sw gets small numbers only, to keep the run short. The others range from values that are
      // mostly valid to ones with more digits than the reader takes.
      const unsigned limit = name == "Sw" ? 20 : std::array{4, 20, 340, 99'999}[random() % 4];
      script += std::to_string(random() % limit) + (arguments > 1 ? "," : "]");
    }
    if (random() % 3 == 0) script += static_cast<char>(random());
    // One time in four a character anywhere in the script so far is overwritten with one that
    // matters to the reader, which breaks commands that were well formed.
    if (random() % 4 == 0) script[random() % script.size()] = pick("[],:END0");
  }
  script.resize(7000);
  return script;
}

// Mostly short events, so that a run gets through many.
intro::SongBlock RandomSong(std::mt19937& random) {
  intro::SongBlock song{};
  // The count is 0 or 1, below 50, or anything up to 65535, far more than the song can store.
  song.EventCount = random() % std::array{2, 50, 65'536}[random() % 3];
  for (intro::NoteEvent& event : song.Events) {
    event.Octave = random() % 12;
    event.PitchAndArticulation = random();
    event.Length = random() % (random() % 100 == 0 ? 65'536 : 100);
  }
  return song;
}

TEST(Script, RandomScriptsAndSongsStayWithinTheirBuffers) {
  for (unsigned seed = 0; seed < 24; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    IntroOnPc intro;
    intro.Data.Content.Script = ScriptOf(RandomScript(random));
    intro.Data.Content.Song = RandomSong(random);
    // Starting rows close to the top and the bottom let the band turn soon, where a slip would
    // write outside the screen.
    intro.Data.Band.BandY = seed % 2 ? 1 : 165;
    intro.Data.Fonts[7].FontSelector = intro::FontChoice::FromBank;
    // Keeping 1200 screens of 64,000 bytes would take about 77 MB for each seed.
    intro.AfterFrame = [&] { intro.Frames.clear(); };
    EXPECT_EQ(intro.Run(1200), 0);
  }
}

}  // namespace
