# A data set that breaks a rule does not compile, and the first error names the rule.

function(fails_with program fault error)
  string(MAKE_C_IDENTIFIER "${fault}" name)
  add_test(NAME BadData.${program}.${name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -fmax-errors=1 "-DFAULT=${fault}"
      ${CODE_PAGE_437} -I${PROJECT_SOURCE_DIR} -I${PROJECT_BINARY_DIR}
      ${CMAKE_CURRENT_SOURCE_DIR}/${program}/bad_data.cpp)
  set_tests_properties(BadData.${program}.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${error}")
endfunction()

function(refuses program fault rule)
  fails_with(${program} "${fault}" "static assertion failed: ${rule}")
endfunction()

refuses(picture-loader "settings.LeftSkip1 = 6" "DrawWidth is")
refuses(picture-loader "settings.MaxPosition2 = Rows(180)" "MinPosition and MaxPosition are")
refuses(picture-loader "settings.MinPosition1 = Rows(101)" "MinPosition is at most")
refuses(picture-loader "settings.MotionStep2 = Rows(51)" "MotionStep is")
refuses(picture-loader "settings.FontOffset1 = 5 * 4096" "FontOffset is")
refuses(picture-loader "settings.SpeedLevel2 = 4" "SpeedLevel is")
refuses(picture-loader "settings.ShiftWords1 = 162" "ScrollSpeed and ShiftWords")
refuses(picture-loader "settings.RotationBytes = 771" "the rotation range lies")
refuses(picture-loader "settings.RotationOn = On" "the rotation range is one or more")
refuses(picture-loader
  "settings.RotationOn = On, settings.RotationBytes = 6, settings.RotationFirstIndex = 255"
  "the rotation ends")
refuses(picture-loader "data.Text2.fill(32)" "each ScrollText")
refuses(picture-loader "data.Text1.fill(32), data.Text1[0] = SetMotion, data.Text1[1] = TextEnd"
  "each ScrollText")
refuses(picture-loader "data.Text1 = Text(ScrollText{})" "a text has at most 4095")
fails_with(picture-loader "data.Text1 = Text(\"5 €\")" "error: converting to execution character")
refuses(picture-loader "data.FadeInSteps = 0" "a fade has")
refuses(picture-loader "data.ExitMessage[3] = DosStringEnd + ExitMessageKey" "ExitMessage holds")

refuses(scripted-intro "show.Settings.StartIndex = -1" "StartIndex is")
refuses(scripted-intro "show.Settings.EntryIndex = 10" "EntryIndex is")
refuses(scripted-intro "show.Settings.ExitIndex = 11" "ExitIndex is")
refuses(scripted-intro "show.Script = Script(\"text\")" "the ScrollScript reaches")
refuses(scripted-intro "show.Script = Script(\"[Sw:[END] ]\")" "the ScrollScript reaches")
refuses(scripted-intro "show.Song.EventCount = 2492" "a song has at most")
refuses(scripted-intro "show.Song = Song({Note(C, 0, Tick)})" "a note has")
refuses(scripted-intro "show.Song = Song({Note(C, 4, Tick, 16)})" "a note has")
refuses(scripted-intro "show.Song = Song({Rest(256 * Tick)})" "an event lasts")
refuses(scripted-intro "data.Band.BandY = 166" "BandY is")
refuses(scripted-intro "data.Fonts[2].FontSelector = 0" "a font has")
