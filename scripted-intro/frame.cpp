#include "scripted-intro/frame.h"

#include "scripted-intro/commands.h"
#include "scripted-intro/palette_cycling.h"

namespace intro {
namespace {

// The end of the text shows as one blank, and the reading starts over.
uint8_t NextCharacter(Stage& stage) {
  ScriptReader& reader = stage.Reader;
  const int character = reader.RunTextCommands(
      reader.NextTextChar(), [&stage](const Command& command) { Obey(stage, command); });
  if (character != ScriptReader::EndOfText) return character;
  reader.Rewind();
  return ' ';
}

void ScrollStep(Stage& stage) {
  if (stage.Band.GlyphIsDue()) stage.Band.EnterGlyph(NextCharacter(stage));
  stage.Band.Shift();
}

}  // namespace

void RunFrame(Stage& stage) {
  PaletteCycleStep(stage.Slots);
  ScrollStep(stage);
  stage.Band.BounceStep();
  stage.Band.ComposeBand(stage.Picture.Image, stage.Compose);
}

}  // namespace intro
