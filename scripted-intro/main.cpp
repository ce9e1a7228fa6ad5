/*
 * Runs the linked intro on a Stage kept off the stack.
 */
#include "pc/program.h"
#include "scripted-intro/scripted_intro.h"

void Main() {
  static intro::Stage stage(intro::BuiltInData, intro::BuiltInPicture, intro::BuiltInFonts);
  intro::RunScriptedIntro(stage);
}
