/*
 * Turns sound parameters into 16-bit PCM in two passes. render() first sizes a float mix with
 * frames() and has render_voice() add each note or repeat into it, sample by sample, from the
 * pitch, oscillator, envelope and filter. Then it measures the loudest window of the whole mix,
 * scales everything by one gain and rounds off the peaks. Nothing depends on the clock or on
 * global state, so equal parameters take the same path each time.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Above this the limiter starts to round peaks off toward kPeakCeiling.
constexpr double kLimiterKnee = 0.8;

// A small, fixed noise source so that a sound renders the same on every machine.
struct Noise {
  std::uint32_t state;
  // Zero is replaced because the shifts and xors below would keep a zero state at zero for ever.
  explicit Noise(std::uint32_t seed) : state(seed == 0 ? 0x9E3779B9u : seed) {}
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state to a value between -1 and 1.
    return static_cast<double>(state) / 2147483648.0 - 1.0;
  }
};

double frac(double x) {
  return x - std::floor(x);
}

// Attack rises linearly; decay falls quickly at first and then eases into the sustain level. With
// sustain 0.7, halfway through the decay gives 1 - 0.3 * 0.75 = 0.775.
double envelope(const Voice& v, double t) {
  auto held = [&](double at) {
    if (at < v.attack) return v.attack > 0 ? at / v.attack : 1.0;
    double u = at - v.attack;
    if (u < v.decay && v.decay > 0) {
      double k = u / v.decay;
      return 1 - (1 - v.sustain) * (1 - (1 - k) * (1 - k));
    }
    return v.sustain;
  };
  if (t < v.length) return held(t);
  if (v.release <= 0) return 0;
  double u = std::min((t - v.length) / v.release, 1.0);
  // The release starts from the level reached at `length`, not from sustain, so a note that ends
  // during its attack fades without a jump.
  return held(v.length) * (1 - u) * (1 - u);
}

double pitch_at(const Voice& v, double t) {
  if (!v.steps.empty()) {
    // With a step of 0.05, t = 0.12 picks index 2; times past the list stay on its last pitch, and
    // a step of 0 stays on the first.
    std::size_t i = v.step > 0 ? static_cast<std::size_t>(std::max(0.0, t / v.step)) : 0;
    return v.steps[std::min(i, v.steps.size() - 1)];
  }
  // A held pitch: the slide below would multiply by exactly 1.
  if (v.pitch_start == v.pitch_end) return std::max(0.0, v.pitch_start);
  double u = v.length > 0 ? std::clamp(t / v.length, 0.0, 1.0) : 1.0;
  // A slide to or from 0 Hz has no usable ratio, so it runs linearly. Otherwise equal times give
  // equal intervals: 440 to 880 passes about 622 halfway.
  if (v.pitch_start <= 0 || v.pitch_end <= 0)
    return std::max(0.0, v.pitch_start + (v.pitch_end - v.pitch_start) * u);
  return v.pitch_start * std::pow(v.pitch_end / v.pitch_start, u);
}

// Adds one voice into `out` from sample `start`; with `wrap`, samples past the end fold
// back onto the start.
void render_voice(const Voice& v, double ratio, std::uint32_t seed, std::vector<float>& out, long start,
                  bool wrap) {
  const long n = std::lround(v.seconds() * kSampleRate);
  const double total = v.seconds();
  const long size = static_cast<long>(out.size());
  if (size == 0) return;
  Noise noise(seed);
  double phase = 0;
  double held = noise.next();
  double y1 = 0, y2 = 0;
  // A filter that does not sweep has one coefficient for the whole voice.
  const double lowpass_end = v.lowpass_end > 0 ? v.lowpass_end : v.lowpass_start;
  const bool sweeps = lowpass_end != v.lowpass_start;
  const double fixed_a = 1 - std::exp(-kTwoPi * std::min(v.lowpass_start, kSampleRate / 2.0) / kSampleRate);
  for (long i = 0; i < n; ++i) {
    long at = start + i;
    if (at >= size) {
      if (!wrap) break;
      at %= size;
    }
    double t = static_cast<double>(i) / kSampleRate;
    double f = pitch_at(v, t) * ratio;
    if (v.vibrato_depth != 0 && v.vibrato_rate > 0) {
      f *= std::pow(2.0, v.vibrato_depth / 12 * std::sin(kTwoPi * v.vibrato_rate * t));
    }
    double before = phase;
    // Phase is accumulated rather than computed from t * f, so the waveform stays continuous while
    // the pitch slides or wobbles.
    phase += f / kSampleRate;
    double osc = 0;
    switch (v.wave) {
      case Wave::square:
        osc = frac(phase) < v.duty ? 1 : -1;
        break;
      case Wave::triangle:
        osc = 1 - 4 * std::abs(frac(phase) - 0.5);
        break;
      case Wave::saw:
        osc = 2 * frac(phase) - 1;
        break;
      case Wave::sine:
        osc = std::sin(kTwoPi * phase);
        break;
      case Wave::noise:
        // A new random level is drawn when the phase enters a new cycle, so f sets how often the
        // noise changes; at 0 Hz it changes every sample.
        if (f <= 0 || std::floor(phase) != std::floor(before)) held = noise.next();
        osc = held;
        break;
    }
    double x = osc * envelope(v, t) * v.level;
    if (v.lowpass_start > 0) {
      double a = fixed_a;
      if (sweeps) {
        double fc = v.lowpass_start * std::pow(lowpass_end / v.lowpass_start, total > 0 ? t / total : 0);
        a = 1 - std::exp(-kTwoPi * std::min(fc, kSampleRate / 2.0) / kSampleRate);
      }
      // Two one-pole stages in series, the second fed by the first, for a steeper cut than one
      // gives.
      y1 += a * (x - y1);
      y2 += a * (y1 - y2);
      x = y2;
    }
    out[static_cast<std::size_t>(at)] += static_cast<float>(x);
  }
}

double voice_end(const Voice& v) {
  return v.delay + (std::max(v.repeat, 1) - 1) * v.interval + v.seconds();
}

double window_loudness(const float* s, std::size_t n) {
  if (n == 0) return 0;
  const auto window = static_cast<std::size_t>(kLoudnessWindowSeconds * kSampleRate);
  // At 44.1 kHz the window is 2205 samples and the hop 441, so neighbouring windows overlap by
  // four fifths.
  const std::size_t hop = window / 5;
  auto rms = [&](std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count));
  };
  if (n <= window) return rms(0, n);
  double best = 0;
  for (std::size_t from = 0; from + window <= n; from += hop) best = std::max(best, rms(from, window));
  // The hops may stop short of the end, so the last full window is measured too: with n = 2500 the
  // loop tries only 0, and this adds 295.
  return std::max(best, rms(n - window, window));
}

// Leaves samples up to the knee alone and bends larger ones toward the ceiling without reaching
// past it: 0.95 becomes 0.8 + 0.15 * tanh(1), about 0.91.
float limit(float x) {
  double a = std::abs(x);
  if (a <= kLimiterKnee) return x;
  double room = kPeakCeiling - kLimiterKnee;
  double y = kLimiterKnee + room * std::tanh((a - kLimiterKnee) / room);
  return static_cast<float>(x < 0 ? -y : y);
}

}  // namespace

double Track::beats() const {
  double b = 0;
  for (const Note& n : notes) b += n.beats;
  return b;
}

double length_seconds(const SoundParams& params) {
  if (params.music) {
    double beats = 0;
    for (const Track& t : params.tracks) beats = std::max(beats, t.beats());
    // The longest track sets the length: 8 beats at tempo 120 last 4 seconds.
    return params.tempo > 0 ? beats * 60 / params.tempo : 0;
  }
  double end = 0;
  for (const Voice& v : params.voices) end = std::max(end, voice_end(v));
  return end;
}

std::size_t frames(const SoundParams& params) {
  return static_cast<std::size_t>(std::lround(std::min(length_seconds(params), kMaxSeconds) * kSampleRate));
}

bool audible(const SoundParams& params) {
  if (params.music) {
    for (const Track& t : params.tracks) {
      if (t.voice.level == 0) continue;
      for (const Note& n : t.notes)
        if (n.hz > 0) return true;
    }
    return false;
  }
  for (const Voice& v : params.voices)
    if (v.level != 0) return true;
  return false;
}

// Measures work, not duration: overlapping repeats add up, so three repeats of a 0.15 s voice
// count 0.45 s. Rests cost nothing, and delays are left out.
double voice_seconds(const SoundParams& params) {
  double total = 0;
  if (params.music) {
    const double beat = params.tempo > 0 ? 60 / params.tempo : 0;
    for (const Track& t : params.tracks) {
      for (const Note& n : t.notes) total += n.hz > 0 ? n.beats * beat * t.gate + t.voice.release : 0;
    }
  } else {
    for (const Voice& v : params.voices) total += std::max(v.repeat, 1) * v.seconds();
  }
  return total;
}

Sound render(const SoundParams& params) {
  Sound sound;
  sound.name = params.name;
  sound.sample_rate = kSampleRate;
  std::vector<float> mix(frames(params), 0.0f);
  // A tempo of 0 gives a length of 0 and so ends here, before the division by tempo below.
  if (mix.empty()) return sound;
  if (params.music) {
    const double beat = 60 / params.tempo;
    std::uint32_t seed = 1;
    for (const Track& track : params.tracks) {
      double t = 0;
      for (const Note& note : track.notes) {
        if (note.hz > 0) {
          Voice v = track.voice;
          v.steps.clear();
          v.pitch_start = v.pitch_end = note.hz;
          v.length = note.beats * beat * track.gate;
          // Each note gets its own seed, so repeated noise notes differ. Wrapping lets a release
          // that outlasts the tune ring on over its beginning.
          render_voice(v, 1, track.voice.seed + seed++, mix, std::lround(t * kSampleRate), true);
        }
        // Time advances by the full beats, not the gated length, and is rounded only when a note
        // starts, so rounding errors do not add up along the track.
        t += note.beats * beat;
      }
    }
  } else {
    for (const Voice& v : params.voices) {
      for (int k = 0; k < std::max(v.repeat, 1); ++k) {
        double ratio = v.ratios.empty() ? 1 : v.ratios[static_cast<std::size_t>(k) % v.ratios.size()];
        long start = std::lround((v.delay + k * v.interval) * kSampleRate);
        render_voice(v, ratio, v.seed + static_cast<std::uint32_t>(k), mix, start, false);
      }
    }
  }
  double loud = window_loudness(mix.data(), mix.size());
  // Written as a negated comparison so that a NaN loudness also returns here, with no samples,
  // instead of reaching the division.
  if (!(loud > 1e-6)) return sound;  // silent: the caller reports it
  const double gain = kTargetLoudness * std::clamp(params.volume, kMinVolume, 1.0) / loud;
  sound.samples.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    float y = limit(static_cast<float>(mix[i] * gain));
    sound.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(y, -1.0f, 1.0f) * 32767.0f));
  }
  return sound;
}

// Going through pcm() means a sound with a recipe is rendered here if it has not been yet.
double loudness(const Sound& s) {
  const std::vector<std::int16_t>& pcm = s.pcm();
  std::vector<float> f(pcm.size());
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = static_cast<float>(pcm[i] / 32768.0);
  return window_loudness(f.data(), f.size());
}

double note_hz(std::string_view name) {
  if (name.size() < 2) return 0;
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return 0;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  // Exactly one digit must remain. The length is tested first, so "A#" is turned down before
  // name[i] could read past its end.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return 0;
  int octave = name[i] - '0';
  // Counts semitones with A4 at 69: "Bb3" gives 4 * 12 + 10 = 58, eleven below, or about 233 Hz.
  int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace engine::synth
