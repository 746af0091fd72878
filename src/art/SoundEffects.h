// The game's sound effects, synthesised: each recipe builds its clip from tones and noise.
#pragma once

#include "engine/AudioClip.h"

namespace art {

engine::AudioClip MakeDiceSound();     // a die rattling and settling
engine::AudioClip MakeStepSound();     // a pawn hopping one square
engine::AudioClip MakeCaptureSound();  // a pawn knocked back home
engine::AudioClip MakeArriveSound();   // a pawn reaching the goal
engine::AudioClip MakeWinSound();      // a match won
engine::AudioClip MakeClickSound();    // a button pressed
engine::AudioClip MakeCoinsSound();    // coins paid out
engine::AudioClip MakeTurnSound();     // a seat's turn begins
engine::AudioClip MakeMenuMusic();     // the menu's looping tune

}  // namespace art
