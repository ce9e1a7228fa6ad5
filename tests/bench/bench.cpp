// Frames a second in DOSBox, counted against the BIOS tick inside the emulated machine.
#include <cstdio>
#include <future>

#include "tests/dosbox/dosbox.h"

namespace {

// The timer chip's input clock over a full 16-bit count, about 18.2 ticks a second.
constexpr double TicksPerSecond = 1'193'180.0 / 65'536;
constexpr double RefreshesPerSecond = 70.086;
constexpr int Seconds = 10;
// At 8 pixels a frame this scrolls 360 pixels, more than the 320 of a row.
constexpr int FramesToFillTheScreen = 45;
constexpr int CycleStep = 100;

struct Subject {
  const char* Name;
  const char* File;
  int RefreshesPerFrame;

  double FullRate() const { return RefreshesPerSecond / RefreshesPerFrame; }
  int Frames() const { return static_cast<int>(Seconds * FullRate()); }
};

// The second Clock step takes a frame of its own, so Frames() - 1 waits put the two readings
// Frames() apart.
int MeasureTicks(const Subject& subject, int cycles) {
  support::Script user;
  user.Wait(FramesToFillTheScreen).Add(probe::Step::Clock);
  user.Wait(subject.Frames() - 1).Add(probe::Step::Clock).Type(" ");
  const auto run = dosbox::Run({.Disk = {{"BENCH.EXE", dosbox::Built(subject.File)}},
                                .Lines = {"BENCH"},
                                .User = user,
                                .Cycles = cycles});
  // The cast keeps the difference right when the count wraps: from 0xFFF0 to 0x0010 it gives 32.
  return static_cast<uint16_t>(run.Clocks.at(1) - run.Clocks.at(0));
}

// The clock is read to a whole tick.
bool HoldsFullRate(const Subject& subject, int cycles) {
  // For the intro, 350 frames at 35.043 a second last 181.8 ticks, so 182 measured ticks pass and
  // 183 do not.
  return MeasureTicks(subject, cycles) < subject.Frames() / subject.FullRate() * TicksPerSecond + 1;
}

std::string Report(const Subject& subject) {
  const auto rate = [&](int cycles) {
    return subject.Frames() * TicksPerSecond / MeasureTicks(subject, cycles);
  };
  auto at_3000 = std::async(std::launch::async, rate, 3000);
  auto at_6000 = std::async(std::launch::async, rate, 6000);

  // Both ends are assumed, not measured. The first try is at 6500; if that holds, the next is at
  // 3700, since the middle is rounded down to a whole step. The search ends with the two ends one
  // step apart and reports the upper one.
  int fails = 1000;
  int holds = 12'000;
  while (holds - fails > CycleStep) {
    const int middle = (fails + holds) / 2 / CycleStep * CycleStep;
    (HoldsFullRate(subject, middle) ? holds : fails) = middle;
  }

  std::array<char, 80> line{};
  std::snprintf(line.data(), line.size(), "%-8s %9.1f %9.1f %9.1f %16d", subject.Name,
                subject.FullRate(), at_3000.get(), at_6000.get(), holds);
  return line.data();
}

}  // namespace

int main() {
  auto loader = std::async(std::launch::async, Report, Subject{"loader", "dos/LBENCH.EXE", 1});
  auto intro = std::async(std::launch::async, Report, Subject{"intro", "dos/IBENCH.EXE", 2});
  std::puts("Frames a second in emulated time; this takes a minute or two.");
  std::puts("         full rate   at 3000   at 6000   full rate from");
  std::puts(loader.get().c_str());
  std::puts(intro.get().c_str());
}
