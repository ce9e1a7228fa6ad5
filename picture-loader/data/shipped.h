// What TITLE and PICTURE have in common: everything but the picture.
#pragma once

#include "generated/ScrollerFont.h"
#include "picture-loader/authoring.h"

namespace loader {

// Some values depend on each other and must change together, or Checked stops the build. Each
// scroller's skips and width make 320, as in 5 + 310 + 5, and speed level 1 means a ScrollSpeed of
// 2 with the ShiftWords to match. The exit message must keep its 37 characters. Both scrollers and
// the rotation are off here, yet their positions and ranges still have to pass the checks, and the
// positions are still used in every frame.
inline constexpr LoaderDataSet Shipped{
    .ExitMessage = Scrambled("Made by VUD, who leave the lamp on..."),
    .RowColours1 = ColoursFrom(10),
    .RowColours2 = ColoursFrom(30),
    .FadeOutSteps = 64,
    .FadeInSteps = 64,
    .Text1 = Text(" "),
    .Text2 = Text(" "),
    .Settings =
        {
            .LeftSkip2 = 0,
            .RightSkip2 = 0,
            .DrawWidth2 = 320,
            .LeftSkip1 = 5,
            .RightSkip1 = 5,
            .DrawWidth1 = 310,
            .MinPosition2 = Rows(50),
            .MaxPosition2 = Rows(100),
            .MinPosition1 = Rows(50),
            .MaxPosition1 = Rows(100),
            .MotionState1 = MoveDown,
            .MotionState2 = MoveDown,
            .MotionStep2 = Rows(1),
            .MotionStep1 = Rows(2),
            .RotationFirstIndex = 0,
            .RotationPaletteOffset = 0,
            .RotationBytes = 0,
            .RotationOn = Off,
            .ScrollerOn1 = Off,
            .ScrollerOn2 = Off,
            .FontOffset2 = 0,
            .FontOffset1 = 0,
            .EntryEffect = Fade,
            .ExitEffect = Fade,
            .SpeedLevel1 = 1,
            .SpeedLevel2 = 1,
            .ScrollSpeed2 = 2,
            .ShiftWords2 = 163,
            .ShiftWords1 = 163,
            .ScrollSpeed1 = 2,
        },
    .Fonts = {art::ScrollerFont},
};

}  // namespace loader
