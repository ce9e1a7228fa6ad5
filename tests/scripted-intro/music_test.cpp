/*
 * Plays songs on the simulated speaker one timer tick at a time and compares the divisors heard
 * with those expected. Listener joins a song to a stage on its own simulated PC; commands reach
 * the player the way a script's would, through Obey, and Hear calls the tick handler and reads the
 * speaker after each call. A song is silent until a command turns it on, so the tests send one
 * before they expect a tone.
 */
#include "scripted-intro/commands.h"
#include "tests/scripted-intro/fixture.h"

namespace {

using namespace intro;

// Divisors of the timer; 0 is silence.
using Ticks = std::vector<int>;
// The timer's 1,193,180 Hz divided by a whole number of hertz, rounded down: 1,193,180 / 440 =
// 2711.
constexpr int A4 = 2711;
constexpr int C1 = 36156;
constexpr int B9 = 75;

struct Listener {
  explicit Listener(const SongBlock& song) : Block(song) { Scene.Player.InitSong(Block); }

  void Command(uint16_t value) { Obey(Scene, {'M', 0, {value}}); }

  Ticks Hear(size_t count) {
    Ticks ticks(count);
    for (int& tick : ticks) {
      Scene.Player.TimerTick();
      tick = Intro.Pc.Sound.Sounding() ? Intro.Pc.Sound.Divisor : 0;
    }
    return ticks;
  }

  // Scene is built from the members of Intro, so Intro has to be declared, and thus constructed,
  // before it.
  IntroOnPc Intro;
  Stage Scene{Intro.Data, Intro.Picture, Intro.Fonts};
  SongBlock Block;
};

TEST(Music, PlaysEventsInTurnAndStartsOver) {
  // A length of 192 lasts four ticks, and the articulation in the low digit silences the end of
  // it. Lengths below one tick, even 0, still take a whole tick.
  const std::pair<SongBlock, Ticks> cases[] = {
      {Song({{3, 0xA2, 192}}), {A4, A4, A4, 0, A4}},
      {Song({Note(C, 1, 2 * Tick, 0), Note(B, 9, 3 * Tick, 10)}), {C1, C1, B9, 0, 0, C1}},
      {Song({Note(A, 4, 47), Rest(2 * Tick), {3, 0xD0, 48}, Note(C, 1, 0)}), {A4, 0, 0, 0, C1, A4}},
      {Song({{9, 0xA0, 96}, {3, 0xAB, 48}, Note(A, 4, Tick)}), {0, 0, 0, A4, 0}},
      {Song({}), {0, 0}},
  };
  for (const auto& [song, ticks] : cases) {
    Listener listener(song);
    EXPECT_EQ(listener.Hear(2), Ticks(2)) << "music is off at first";
    listener.Command(1);
    EXPECT_EQ(listener.Hear(ticks.size()), ticks);
  }
}

TEST(Music, TunesEverySemitone) {
  const std::array hertz{262, 277, 294, 311, 330, 349, 370, 392, 415, 440, 466, 494};
  for (uint8_t semitone = 0; semitone < 12; ++semitone) {
    Listener listener(Song({Note(Pitch(C + semitone), 4, Tick)}));
    listener.Command(1);
    EXPECT_EQ(listener.Hear(1)[0], 1'193'180 / hertz[semitone]);
    EXPECT_EQ(listener.Intro.Pc.Sound.TimerControl, 0xB6);
  }
}

TEST(Music, ALengthOrACountBeyondTheLimitCountsAsTheLimit) {
  SongBlock song = Song({{3, 0xA0, 65535}});
  song.EventCount = 65535;
  song.Events.back() = Note(C, 1, Tick);
  Listener listener(song);
  listener.Command(1);
  EXPECT_EQ(listener.Hear(255), Ticks(255, A4));
  // The song now runs to the end of its storage, and each zeroed event on the way there is a
  // silent tick.
  EXPECT_EQ(listener.Hear(2489), Ticks(2489));
  EXPECT_EQ(listener.Hear(2), (Ticks{C1, A4}));
}

TEST(Music, StoppedOrRestartedItMutesTheEventButKeepsItsLength) {
  Listener listener(Song({Note(A, 4, 3 * Tick, 0), Note(C, 1, 3 * Tick, 0), Note(B, 9, Tick)}));
  listener.Command(7);
  EXPECT_EQ(listener.Hear(1), Ticks{A4});
  // The low byte decides, so 256 stops the song and 258 restarts it. A4 has sounded for one of its
  // three ticks when it is stopped; turned on again, the other two pass in silence before C1.
  listener.Command(256);
  EXPECT_EQ(listener.Hear(9), Ticks(9));
  listener.Command(1);
  EXPECT_EQ(listener.Hear(3), (Ticks{0, 0, C1}));
  listener.Command(258);
  EXPECT_EQ(listener.Hear(3), (Ticks{0, 0, A4}));
}

}  // namespace
