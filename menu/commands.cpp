/*
 * Runs DOS command lines by starting the command interpreter as a child. RunCommandLine lends the
 * PC out, RunInterpreter builds the tail and executes, and the PC is taken back before the outcome
 * is examined. LaunchByRename chains three such runs: rename to an executable name, run, rename
 * back.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "menu/shell.h"

namespace menu {
namespace {

constexpr std::string_view RunAndReturn = "/C ";
constexpr size_t LongestLine = 124;
constexpr size_t LongestFileName = 12;

// Keeps the literal's terminating zero, which DOS needs at the end of a path.
constexpr auto DefaultInterpreter = std::to_array("\\COMMAND.COM");

// The buffer must have room for all the pieces.
std::string_view Join(std::span<char> buffer, std::initializer_list<std::string_view> pieces) {
  char* end = buffer.data();
  for (const std::string_view piece : pieces) end = std::copy(piece.begin(), piece.end(), end);
  return {buffer.data(), end};
}

bool StartsWith(far::Address text, std::string_view prefix) {
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (static_cast<char>(far::Peek(text + i)) != prefix[i]) return false;
  }
  return true;
}

// The environment is a series of zero-terminated strings closed by an empty one. The inner loop
// stops on a string's zero and the outer step passes it, so a zero met there is the end.
far::Address FindInterpreter() {
  constexpr std::string_view Name = "COMSPEC=";
  for (far::Address entry = dos::Environment(); far::Peek(entry) != 0; entry = entry + 1) {
    if (StartsWith(entry, Name)) return entry + Name.size();
    while (far::Peek(entry) != 0) entry = entry + 1;
  }
  return far::Of(DefaultInterpreter);
}

dos::Error RunInterpreter(Runtime& system, std::string_view line) {
  const std::string_view option = line.empty() ? std::string_view() : RunAndReturn;
  dos::CommandTail tail{};
  // The return is stored but not counted: TITLE gives 9 characters and a Length of 8.
  tail.Length = Join(tail.Text, {option, line, "\r"}).size() - 1;

  // The first item is the command itself; the child is handed the two that follow it.
  dos::FileControlBlock first{};
  dos::FileControlBlock second{};
  const char* items = &tail.Text[option.size()];
  uint8_t control = dos::SkipLeadingSeparators;
  for (auto* block : {&first, &first, &second}) {
    control = dos::ParseFileName(items, control, *block);
  }
  return system.Execute(FindInterpreter(), tail, first, second);
}

}  // namespace

void Shell::RunCommandLine(std::string_view line) {
  System.CheckBreak();
  if (line.size() > LongestLine) System.ReportFatal(failure::IllegalFunctionCall);
  System.HandOver();
  const dos::Error error = RunInterpreter(System, line);
  System.TakeBack();
  // The error is that of starting the interpreter, not the result of the command it ran.
  if (error == dos::Error::OutOfMemory) System.ReportFatal(failure::OutOfMemory);
  if (error != dos::Error::None) System.ReportFatal(failure::IllegalFunctionCall);
}

void Shell::LaunchByRename(const StoredProgram& program) {
  Rename(program.StoredName, program.RunFileName);
  RunCommandLine(program.RunLine);
  Rename(program.RunFileName, program.StoredName);
}

void Shell::Rename(std::string_view from, std::string_view to) {
  constexpr std::string_view Command = "REN ";
  // Room for 4 + 2 x 12 + 1 = 29 characters, an exact fit for two 8.3 names.
  std::array<char, Command.size() + 2 * LongestFileName + 1> line{};
  RunCommandLine(Join(line, {Command, from, " ", to}));
}

}  // namespace menu
