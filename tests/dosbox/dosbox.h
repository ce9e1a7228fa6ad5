// Runs real executables in DOSBox, under the eye of the probe.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/script.h"

namespace dosbox {

using Bytes = std::vector<uint8_t>;
using Files = std::map<std::string, std::string>;

struct Snapshot {
  probe::Status Status;
  Bytes Dac;
  Bytes Screen;  // the pixels or the text page, as the mode has it
};

struct Command {
  std::string Tail;
  unsigned ParentParagraphs;
};

struct Outcome {
  std::vector<Snapshot> Looks;
  std::vector<Snapshot> ModeSets;
  std::vector<uint16_t> Clocks;
  std::vector<Command> Commands;  // those given to the command interpreter with /C
  std::vector<int> ReturnCodes;   // of every program that ends, command interpreters included
  std::vector<Bytes> RomFonts;
  Files FilesAfter;
};

struct Setup {
  Files Disk;                      // the current directory
  std::vector<std::string> Lines;  // as in a batch file; KEY is on the path
  support::Script User;
  std::string Machine = "svga_s3";
  int Cycles = 20'000;
  std::string RealKeystroke{};  // pressed on an X server of its own after the first look
};

// Throws if DOSBox does not come to its end.
Outcome Run(const Setup& setup);

std::string ReadFile(const std::filesystem::path& path);
Files ReadDirectory(const std::filesystem::path& path);

// A path cannot stand in a test as a literal: those are turned into code page 437.
std::filesystem::path InSource(const std::string& name);
std::filesystem::path InBuild(const std::string& name);

// A file of the build directory.
std::string Built(const std::string& name);

}  // namespace dosbox
