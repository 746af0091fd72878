// The menu's music on the engine's one music stream, in one place so whichever component owns
// the stream's songs can take it over. Nothing sounds without an audio device.
#pragma once

namespace effects {

// Resumes the menu music where it was paused, or starts its loop.
void PlayMenuMusic();
void PauseMenuMusic();
bool MenuMusicPlaying();

}  // namespace effects
