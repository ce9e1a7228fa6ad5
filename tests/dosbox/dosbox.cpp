/*
 * Runs programs in DOSBox inside a throwaway directory and turns the log found there into an
 * Outcome. Run writes the disk, the tools, the user's steps and the configuration, launches the
 * emulator, and parses LOG.BIN once it has ended. A run that hangs or fails, or a log that cannot
 * be read to its end, becomes an exception. The results are copies, so they outlive the directory.
 */
#include "tests/dosbox/dosbox.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dosbox {
namespace {

namespace fs = std::filesystem;
using probe::Record;

// Deletes the tree on leaving the scope, also when an exception does so. It cannot be copied, or
// two owners would delete the same tree.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "vud-XXXXXX";
    // mkdtemp writes the real name over the X's, so the string must be writable and holds the path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    Path = pattern;
  }
  ~TemporaryDirectory() { fs::remove_all(Path); }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  fs::path Path;
};

void WriteFile(const fs::path& path, std::string_view content) {
  std::ofstream(path, std::ios::binary) << content;
}

// A normal core at a fixed speed makes emulated time independent of the host's load.
std::string Configuration(const Setup& setup) {
  // The mount of "." relies on Launch having changed into the directory. PROBE starts before the
  // lines under test, and the path lets them find KEY from within DISK. Without the final exit
  // DOSBox would stay open until the time limit.
  std::ostringstream text;
  text << "[sdl]\nusescancodes=false\n[dosbox]\nmachine=" << setup.Machine
       << "\n[cpu]\ncore=normal\ncycles=fixed " << setup.Cycles
       << "\n[mixer]\nnosound=true\n[midi]\nmpu401=none\nmididevice=none\n"
          "[autoexec]\n@echo off\nmount c .\nc:\nPROBE\nset PATH=C:\\;Z:\\\ncd DISK\n";
  for (const std::string& line : setup.Lines) text << line << '\n';
  text << "exit\n";
  return text.str();
}

// After 240 seconds the process is killed, which gives a nonzero status like any other failure.
// The output lands in the temporary directory, so it has to go into the exception before that is
// deleted.
void Launch(const fs::path& root, const Setup& setup) {
  std::string command = "timeout -s KILL 240 dosbox -conf test.conf";
  if (setup.RealKeystroke.empty()) {
    command = "SDL_VIDEODRIVER=dummy " + command;
  } else {
    command = "'" SOURCE_DIR "/tests/dosbox/with-keystroke' " + setup.RealKeystroke + " " + command;
  }
  command = "cd '" + root.string() + "' && SDL_AUDIODRIVER=dummy " + command + " >output 2>&1";
  if (std::system(command.c_str()) != 0) {
    throw std::runtime_error("DOSBox hung or failed:\n" + ReadFile(root / "output"));
  }
}

// Shortens the caller's view by what it takes. The copy is made with memcpy because a value in the
// log may lie at any address.
template <typename T>
T Take(std::string_view& bytes) {
  T value{};
  if (bytes.size() < sizeof value) throw std::runtime_error("the probe's log is cut short");
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return value;
}

std::string_view TakeData(std::string_view& log, Record record) {
  const std::string_view data = log.substr(0, record.Size);
  log.remove_prefix(data.size());
  return data;
}

// The first record holds the status and, in the rest of its data, the palette. The screen is the
// next record, so this moves the log on past what Parse has taken.
Snapshot TakeSnapshot(std::string_view data, std::string_view& log) {
  const auto status = Take<probe::Status>(data);
  const std::string_view screen = TakeData(log, Take<Record>(log));
  return {status, {data.begin(), data.end()}, {screen.begin(), screen.end()}};
}

// The byte between the paragraphs and the tail is passed over.
void TakeCommand(std::string_view data, Outcome& outcome) {
  const auto paragraphs = Take<uint16_t>(data);
  data.remove_prefix(1);
  if (data.starts_with("/C")) outcome.Commands.push_back({std::string(data), paragraphs});
}

// The data is cut from the log before it is looked at, so the next header is found however much of
// it a case reads.
Outcome Parse(std::string_view log) {
  Outcome outcome;
  while (!log.empty()) {
    const auto record = Take<Record>(log);
    std::string_view data = TakeData(log, record);
    switch (record.What) {
      case Record::Look: outcome.Looks.push_back(TakeSnapshot(data, log)); break;
      case Record::ModeSet: outcome.ModeSets.push_back(TakeSnapshot(data, log)); break;
      case Record::Clock: outcome.Clocks.push_back(Take<uint16_t>(data)); break;
      case Record::Command: TakeCommand(data, outcome); break;
      case Record::Exit: outcome.ReturnCodes.push_back(Take<uint8_t>(data)); break;
      case Record::RomFont: outcome.RomFonts.emplace_back(data.begin(), data.end()); break;
      default: throw std::runtime_error("the probe's log is garbled");
    }
  }
  return outcome;
}

}  // namespace

Outcome Run(const Setup& setup) {
  const TemporaryDirectory directory;
  const fs::path& root = directory.Path;
  fs::create_directory(root / "DISK");
  for (const auto& [name, content] : setup.Disk) WriteFile(root / "DISK" / name, content);
  // The tools lie beside DISK and not in it, which keeps them out of FilesAfter.
  for (const std::string tool : {"PROBE.EXE", "KEY.EXE"})
    WriteFile(root / tool, Built("dos/" + tool));
  const auto& steps = setup.User.Steps;
  // The steps are written as they lie in memory, so the layout of probe::Step is the file's
  // format.
  WriteFile(root / "SCRIPT.BIN",
            {reinterpret_cast<const char*>(steps.data()), steps.size() * sizeof(probe::Step)});
  WriteFile(root / "LOG.BIN", "");
  WriteFile(root / "test.conf", Configuration(setup));

  Launch(root, setup);

  Outcome outcome = Parse(ReadFile(root / "LOG.BIN"));
  outcome.FilesAfter = ReadDirectory(root / "DISK");
  return outcome;
}

// An empty file gives an empty string, and for the log that means an Outcome without records.
std::string ReadFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// The keys are bare names, and the map sorts them, so the order of the directory does not matter.
Files ReadDirectory(const fs::path& path) {
  Files files;
  for (const auto& entry : fs::directory_iterator(path)) {
    files[entry.path().filename()] = ReadFile(entry.path());
  }
  return files;
}

fs::path InSource(const std::string& name) { return fs::path(SOURCE_DIR) / name; }

fs::path InBuild(const std::string& name) { return fs::path(BUILD_DIR) / name; }

std::string Built(const std::string& name) { return ReadFile(InBuild(name)); }

}  // namespace dosbox
