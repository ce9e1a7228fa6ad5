#pragma once

#include "scripted-intro/authoring.h"

namespace intro {

// The picture fades in and out, with no text, no cycling and no music.
inline constexpr IntroDataSet Shipped{
    .Content = {
        .Settings = {.StartIndex = 0, .EntryIndex = 9, .ExitIndex = 10},
        .ScrambledExitLine =
            Scrambled("The boat is out and the sun is up. Thank you for calling. -- VUD"),
        .Script = Script("[END]"),
        .Song = Song({}),
    }};

}  // namespace intro
