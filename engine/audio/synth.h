#pragma once
// Sound synthesis: short effects and looping tunes rendered from a handful of parameters
// to 44.1 kHz mono PCM, each brought into the game's one loudness range so that no sound
// startles and none is lost.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace engine::synth {

inline constexpr int kSampleRate = 44100;
// Short-term loudness (RMS of the loudest 50 ms, full scale 1) that every sound is brought
// to, before its own volume (kMinVolume..1) scales it down a little.
inline constexpr double kTargetLoudness = 0.2;
inline constexpr double kMinVolume = 0.5;
inline constexpr double kLoudnessWindowSeconds = 0.05;
// No sample goes beyond this (full scale 1); louder peaks are rounded off.
inline constexpr double kPeakCeiling = 0.95;
inline constexpr double kMaxSeconds = 30;        // longest sound
inline constexpr double kMaxVoiceSeconds = 240;  // most synthesis work for one sound

enum class Wave { square, triangle, saw, sine, noise };

// One synthesised note: an oscillator through an envelope, a vibrato and a low-pass filter.
struct Voice {
  Wave wave = Wave::square;
  double duty = 0.5;  // square: share of the cycle spent high
  // Pitch in Hz, sliding from start to end over the held length (noise: how often the
  // random level changes, per second; 0 = every sample).
  double pitch_start = 440, pitch_end = 440;
  // An arpeggio instead: each pitch held `step` seconds, the last one to the end.
  std::vector<double> steps;
  double step = 0.05;
  double length = 0.1;                                                 // seconds held, before the release
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;  // seconds, level, seconds
  double vibrato_rate = 0, vibrato_depth = 0;                          // Hz, semitones
  double lowpass_start = 0, lowpass_end = 0;                           // cut-off in Hz; 0 = none
  double level = 1;                                                    // mix level in its sound
  double delay = 0;                                                    // seconds after the start
  // Played `repeat` times, `interval` seconds apart, the k-th at pitch × ratios[k % n].
  int repeat = 1;
  double interval = 0;
  std::vector<double> ratios;
  std::uint32_t seed = 1;  // noise

  double seconds() const { return length + release; }
};

struct Note {
  double hz = 0;  // 0 = rest
  double beats = 1;
};

// A looping part of a tune: every note is the track's voice at the note's pitch, held for
// `gate` of its length.
struct Track {
  Voice voice;
  double gate = 0.9;
  std::vector<Note> notes;
  double beats() const;
};

struct SoundParams {
  std::string name;
  double volume = 1;  // kMinVolume..1
  std::vector<Voice> voices;
  // A tune instead of voices: its length is a whole number of beats and whatever rings
  // past the end is folded back onto the start, so it loops without a seam.
  bool music = false;
  double tempo = 120;  // beats per minute
  std::vector<Track> tracks;
};

// Renders and normalises; an empty result means the parameters make no sound at all.
Sound render(const SoundParams& params);
// Length in seconds that `params` renders to.
double length_seconds(const SoundParams& params);
// Samples that `params` renders to (its length, capped at kMaxSeconds).
std::size_t frames(const SoundParams& params);
// False when the parameters plainly make no sound (no voice or note at a level above 0);
// true says only that rendering may give a sound.
bool audible(const SoundParams& params);
// Seconds of voices that rendering `params` synthesises, every repeat and note counted: the
// work of rendering it.
double voice_seconds(const SoundParams& params);
// Short-term loudness of rendered PCM: RMS of its loudest window, full scale 1.
double loudness(const Sound& s);
// A note name such as "A4", "C#5" or "Bb3" in Hz (A4 = 440); 0 when it is not one.
double note_hz(std::string_view name);

}  // namespace engine::synth
