// The game's sound effects, synthesised: each recipe builds its clip from tones and noise.
#include "art/SoundEffects.h"

#include <array>
#include <initializer_list>

#include "art/SoundBuilder.h"

namespace art {

namespace {

// Bell-like overtones: slightly stretched harmonics ring bright without sounding harsh.
const std::vector<std::pair<double, double>> kBell = {
    {1, 1}, {2.01, 0.35}, {3.02, 0.12}, {4.2, 0.05}};
// Brass-like overtones for the fanfare.
const std::vector<std::pair<double, double>> kBrass = {
    {1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.16}, {5, 0.08}};
// Metal rings at inharmonic ratios, which is what makes a coin sound like a coin.
const std::vector<std::pair<double, double>> kCoin = {{1, 1}, {1.48, 0.45}, {2.76, 0.3}};

}  // namespace

// Each bounce pairs a noise burst with a short pitched tone. Noise and Uniform share one
// generator, and a 0.035 s burst uses up about 1,500 draws, so changing a burst's length or the
// order of these calls also changes the later pitches and gaps.
engine::AudioClip MakeDiceSound() {
  SoundBuilder sound(0.46);
  // Bounces come quicker and softer as the die settles.
  double time = 0.005, gap = 0.085, level = 1;
  for (int hit = 0; hit < 9; ++hit) {
    sound.Add(Noise{.start = time,
                    .length = 0.035,
                    .amplitude = 0.8 * level,
                    .decay = 0.007,
                    .lowHz = 900,
                    .highHz = 6000});
    // Drawn once per bounce, so that the glide stays tied to its own start: 2000 Hz would sink to
    // 1880.
    const double pitch = sound.Uniform(1700, 2600);
    sound.Add(Tone{.start = time,
                   .length = 0.045,
                   .startHz = pitch,
                   .endHz = pitch * 0.94,
                   .amplitude = 0.35 * level,
                   .attack = 0.001,
                   .decay = 0.01,
                   .partials = {{1, 1}, {1.59, 0.4}}});
    // Even if each factor came out at 1.15, the ninth hit would start near 0.437 s, inside the
    // 0.46 s clip. Span trims whatever part of a hit runs past the end.
    time += gap * sound.Uniform(0.75, 1.15);
    gap *= 0.82;
    // The ninth hit is left with 0.8^8, about 17% of the first one's level.
    level *= 0.8;
  }
  return sound.Finish("sounds/dice", 0.65);
}

// The falling tone fills the whole clip. With a decay of 0.022 s it has dropped to about 2% by
// 0.09 s, so little is left for the closing fade to remove. The amplitude is not given and stays
// at the default of 1.
engine::AudioClip MakeStepSound() {
  SoundBuilder sound(0.09);
  sound.Add(Tone{.length = 0.09,
                 .startHz = 820,
                 .endHz = 470,
                 .attack = 0.002,
                 .decay = 0.022,
                 .partials = {{1, 1}, {2, 0.12}}});
  // A 12 ms tap at the very start marks the contact. Only its top is cut, because lowHz keeps its
  // default of 0.
  sound.Add(Noise{.length = 0.012, .amplitude = 0.25, .decay = 0.003, .highHz = 3500});
  return sound.Finish("sounds/step", 0.55);
}

// Two falling tones overlap, the second 0.07 s later, lower and at less than half the level. The
// first drops about two octaves, from 440 to 105 Hz. Their sum may pass 1 in the mix, because
// Finish rescales everything.
engine::AudioClip MakeCaptureSound() {
  SoundBuilder sound(0.5);
  sound.Add(Tone{.length = 0.48,
                 .startHz = 440,
                 .endHz = 105,
                 .attack = 0.004,
                 .decay = 0.15,
                 .partials = {{1, 1}, {2, 0.22}, {3, 0.08}}});
  sound.Add(Tone{.start = 0.07,
                 .length = 0.3,
                 .startHz = 300,
                 .endHz = 90,
                 .amplitude = 0.45,
                 .attack = 0.004,
                 .decay = 0.1});
  // Cutting at 700 Hz leaves a dull thud under the start of the first tone.
  sound.Add(Noise{.length = 0.06, .amplitude = 0.5, .decay = 0.015, .highHz = 700});
  return sound.Finish("sounds/capture", 0.7);
}

engine::AudioClip MakeArriveSound() {
  SoundBuilder sound(0.85);
  // G5, C6, E6, G6 rising quickly: the last note rings on.
  const std::array notes = {784.0, 1047.0, 1319.0, 1568.0};
  // Notes start 0.075 s apart but last 0.3 s, so they ring over each other. The last one starts at
  // 0.225 s and ends at 0.825 s, just inside the 0.85 s clip; a longer note or a wider step needs
  // a longer clip.
  for (size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    sound.Add(Tone{.start = 0.075 * static_cast<double>(i),
                   .length = last ? 0.6 : 0.3,
                   .startHz = notes[i],
                   .endHz = notes[i],
                   .amplitude = last ? 1 : 0.75,
                   .attack = 0.003,
                   .decay = last ? 0.22 : 0.09,
                   .partials = kBell});
  }
  return sound.Finish("sounds/arrive", 0.7);
}

engine::AudioClip MakeTurnSound() {
  SoundBuilder sound(0.4);
  // A soft E5 then A5: a gentle nudge, heard every turn, so it stays quiet and short.
  const std::array notes = {659.25, 880.0};
  for (size_t i = 0; i < notes.size(); ++i) {
    // The second note ends at 0.34 s, within the clip. Both share one amplitude, so that value has
    // no bearing on the final loudness, which the peak given to Finish sets.
    sound.Add(Tone{.start = 0.09 * static_cast<double>(i),
                   .length = 0.25,
                   .startHz = notes[i],
                   .endHz = notes[i],
                   .amplitude = 0.6,
                   .attack = 0.005,
                   .decay = 0.1,
                   .partials = kBell});
  }
  // The lowest peak of all the recipes here, which is what keeps this sound quiet.
  return sound.Finish("sounds/turn", 0.45);
}

engine::AudioClip MakeWinSound() {
  SoundBuilder sound(1.4);
  // C5, E5, G5 leading up to a held C major chord.
  const std::initializer_list<double> arpeggio = {523.25, 659.25, 783.99};
  // Carries over from the arpeggio to the chord: after three steps of 0.13 s it stands at 0.39 s,
  // where the chord and the high bell note come in together.
  double start = 0;
  for (double hz : arpeggio) {
    sound.Add(Tone{.start = start,
                   .length = 0.2,
                   .startHz = hz,
                   .endHz = hz,
                   .attack = 0.012,
                   .decay = 0.14,
                   .partials = kBrass});
    start += 0.13;
  }
  for (double hz : {523.25, 659.25, 783.99, 1046.5}) {
    // The length is worked out from `start`, so the chord ends exactly with the 1.4 s clip and its
    // closing fade is kept whole.
    sound.Add(Tone{.start = start,
                   .length = 1.4 - start,
                   .startHz = hz,
                   .endHz = hz,
                   .amplitude = 0.55,
                   .attack = 0.02,
                   .decay = 0.45,
                   .partials = kBrass});
  }
  // One octave above the chord's top note, with bell overtones to stand out from the brass.
  sound.Add(Tone{.start = start,
                 .length = 0.7,
                 .startHz = 2093,
                 .endHz = 2093,
                 .amplitude = 0.2,
                 .attack = 0.004,
                 .decay = 0.2,
                 .partials = kBell});
  return sound.Finish("sounds/win", 0.7);
}

// Both parts begin at once and die within milliseconds: the tone gives the click its pitch, and
// the noise above 2000 Hz its sharp edge.
engine::AudioClip MakeClickSound() {
  SoundBuilder sound(0.06);
  sound.Add(Tone{.length = 0.05,
                 .startHz = 1900,
                 .endHz = 1250,
                 .attack = 0.0008,
                 .decay = 0.009,
                 .partials = {{1, 1}, {2.3, 0.2}}});
  sound.Add(Noise{.length = 0.008, .amplitude = 0.35, .decay = 0.0018, .lowHz = 2000});
  return sound.Finish("sounds/click", 0.5);
}

engine::AudioClip MakeCoinsSound() {
  SoundBuilder sound(0.75);
  // Coins landing one after another, each a pair slightly out of tune with each other.
  for (double start : {0.0, 0.075, 0.16, 0.26}) {
    // Both tones of a coin share this pitch. The second is 4.5% higher and starts 0.009 s later,
    // from (1.045 - 1) x 0.2. The last coin's pair ends near 0.719 s, inside the clip.
    const double pitch = sound.Uniform(2500, 3300);
    for (double detune : {1.0, 1.045}) {
      sound.Add(Tone{.start = start + (detune - 1) * 0.2,
                     .length = 0.45,
                     .startHz = pitch * detune,
                     .endHz = pitch * detune,
                     .amplitude = 0.6,
                     .attack = 0.001,
                     .decay = 0.085,
                     .partials = kCoin});
    }
    sound.Add(
        Noise{.start = start, .length = 0.01, .amplitude = 0.4, .decay = 0.002, .lowHz = 4000});
  }
  return sound.Finish("sounds/coins", 0.6);
}

engine::AudioClip MakeMenuMusic() {
  // A calm bell arpeggio over a soft bass, C major then A minor twice, 16 s; the notes are short,
  // so the loop joins without a seam.
  constexpr double kBeat = 0.25;
  constexpr double kBarBeats = 16;
  const std::array<std::array<double, 4>, 2> chords = {{
      {261.63, 329.63, 392.00, 523.25},  // C major
      {220.00, 261.63, 329.63, 440.00},  // A minor
  }};
  // Two passes over two chords of 16 beats at 0.25 s each: 2 x 16 x 0.25 x 2 = 16 s. Changing the
  // number of chords or passes means changing this too.
  SoundBuilder sound(2 * kBarBeats * kBeat * 2);
  double start = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& chord : chords) {
      // The bass takes the chord's first note an octave down, about 131 Hz and then 110 Hz. It is
      // held for the chord's full 4 s and fades out just as the next one starts.
      sound.Add(Tone{.start = start,
                     .length = kBarBeats * kBeat,
                     .startHz = chord[0] / 2,
                     .endHz = chord[0] / 2,
                     .amplitude = 0.35,
                     .attack = 0.05,
                     .decay = 1.2,
                     .partials = {{1, 1}, {2, 0.2}}});
      for (int beat = 0; beat < kBarBeats; ++beat) {
        // Steps through the four chord notes in order and starts over every four beats, so the
        // louder beats below always fall on the lowest note. Each note lasts 0.6 s and overlaps
        // the next two.
        const double hz = chord[static_cast<size_t>(beat) % chord.size()];
        sound.Add(Tone{.start = start + beat * kBeat,
                       .length = 0.6,
                       .startHz = hz,
                       .endHz = hz,
                       .amplitude = beat % 4 == 0 ? 0.6 : 0.4,
                       .attack = 0.006,
                       .decay = 0.18,
                       .partials = kBell});
      }
      start += kBarBeats * kBeat;
    }
  }
  return sound.Finish("sounds/menu-music", 0.5);
}

}  // namespace art
