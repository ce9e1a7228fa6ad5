// What the menus work with: the console, the pack's screens and the pack's programs.
#pragma once

#include <string_view>

#include "menu/console.h"
#include "menu/runtime.h"

namespace menu {

// A program is kept under a name that DOS will not run, and renamed for the length of its run.
struct StoredProgram {
  std::string_view StoredName;
  std::string_view RunFileName;
  std::string_view RunLine;
};

constexpr StoredProgram TextViewer(std::string_view document_line) {
  return {"TEXT.VUD", "TEXT.COM", document_line};
}

// None of these returns from a failure.
class Shell {
 public:
  Runtime System;
  Console Terminal{System};

  // Clears the screen and shows a ScreenImage file.
  void ShowScreenImage(const char* file_name);

  // A screen image until a key is pressed.
  void ShowPage(const char* file_name, Checking checking);

  // Has the command interpreter run a line. What becomes of it there is never asked.
  void RunCommandLine(std::string_view line);

  // Renames, runs and renames back, each whatever became of the one before.
  void LaunchByRename(const StoredProgram& program);

 private:
  const Failure& DiagnoseOpen(dos::Error error) const;
  void Rename(std::string_view from, std::string_view to);
};

}  // namespace menu
