/*
 * Reads the text of a sound file into synthesis parameters, one Parsed for each closed block.
 * Parser::run looks only at opening lines and hands each to block, which consumes lines up to the
 * matching end. Parameter lines go through voice_line, which writes into the latest voice of a
 * sound or the voice of the latest music track, so the order of lines decides what they apply to.
 * Limits on single values are enforced as each line is read; limits on the block as a whole wait
 * for check. Errors leave through the reader's fail, which is relied on not to return.
 */
#include <cmath>

#include "engine/assets/sound_text.h"
#include "engine/assets/text_reader.h"

namespace engine::sound_text {

namespace {

using asset_text::Line;
using asset_text::quoted;
using asset_text::Reader;
using synth::Voice;

constexpr double kMaxPitchHz = 20000;
constexpr double kMaxNoiseRateHz = synth::kSampleRate;
constexpr double kMaxVibratoHz = 50;
constexpr double kMaxVibratoSemitones = 12;
constexpr double kMinCutoffHz = 20;
// Half the sampling rate is the highest frequency that sampled sound can carry.
constexpr double kMaxCutoffHz = synth::kSampleRate / 2.0;
constexpr int kMaxRepeat = 64;
constexpr double kMaxInterval = 10;  // seconds
constexpr double kMinRatio = 0.05, kMaxRatio = 16;
constexpr double kMinTempo = 20, kMaxTempo = 400;  // beats per minute
constexpr double kMinBeats = 1.0 / 64, kMaxBeats = 64;
constexpr std::size_t kMaxNotes = 4096;
constexpr std::size_t kMaxSteps = 64;
constexpr std::size_t kMaxVoices = 32;

class Parser {
 public:
  Parser(const std::string& path, std::string_view text) : in_(path, text) {}

  std::vector<Parsed> run() {
    while (!in_.done()) {
      const Line& line = in_.next();
      const std::string& kw = line.tokens[0];
      if (kw == "sound" || kw == "music") {
        block(line, kw == "music");
      } else {
        in_.fail(line, "unknown directive " + quoted(kw) + " (expected sound or music)");
      }
    }
    // Moves the results out, so a Parser is good for one run.
    return std::move(out_);
  }

 private:
  Reader in_;
  std::vector<Parsed> out_;

  double seconds(const Line& line, std::size_t i, std::string_view what) {
    return in_.number(line, i, what, 0, synth::kMaxSeconds);
  }

  // A note name is tried first, and a result of 0 or less means that it was not one, so the token
  // is then read as a number. The range depends on the wave known so far: for noise 0.5 is
  // accepted, for the others the least is 1. A wave line therefore has to come before the pitches
  // that rely on it.
  double pitch(const Line& line, std::size_t i, const Voice& v) {
    if (i < line.tokens.size()) {
      double hz = synth::note_hz(line.tokens[i]);
      if (hz > 0) return hz;
    }
    if (v.wave == synth::Wave::noise) return in_.number(line, i, "noise rate", 0, kMaxNoiseRateHz);
    return in_.number(line, i, "pitch", 1, kMaxPitchHz);
  }

  // A line that sets a parameter of a voice; false when `kw` is not one.
  bool voice_line(const Line& line, Voice& v, bool in_track) {
    const std::string& kw = line.tokens[0];
    // Called before the token count is checked, so in a track the message says that the directive
    // has no place there rather than that it is malformed.
    auto only_effects = [&] {
      if (in_track) in_.fail(line, quoted(kw) + " is not used in a track (notes set the pitch and length)");
    };
    if (kw == "wave") {
      in_.expect_tokens(line, 2, 3, "wave square|triangle|saw|sine|noise [DUTY]");
      const std::string& w = line.tokens[1];
      if (w == "square") {
        v.wave = synth::Wave::square;
        if (line.tokens.size() == 3) v.duty = in_.number(line, 2, "duty", 0.01, 0.99);
      } else if (w == "triangle" || w == "saw" || w == "sine" || w == "noise") {
        if (line.tokens.size() == 3) in_.fail(line, "only the square wave takes a duty");
        v.wave = w == "triangle" ? synth::Wave::triangle
                 : w == "saw"    ? synth::Wave::saw
                 : w == "sine"   ? synth::Wave::sine
                                 : synth::Wave::noise;
      } else {
        in_.fail(line, "unknown wave " + quoted(w) + " (expected square, triangle, saw, sine or noise)");
      }
    } else if (kw == "pitch") {
      only_effects();
      in_.expect_tokens(line, 2, 3, "pitch START [END]  (Hz or a note such as C5)");
      // A pitch line discards steps read before it, whereas a steps line leaves the start and end
      // pitch as they were.
      v.steps.clear();
      v.pitch_start = pitch(line, 1, v);
      // A lone value is copied to the end as well, so an end set by an earlier line cannot linger.
      v.pitch_end = line.tokens.size() == 3 ? pitch(line, 2, v) : v.pitch_start;
    } else if (kw == "steps") {
      only_effects();
      // The keyword is a token too, so 64 pitches make 65 tokens.
      if (line.tokens.size() < 2 || line.tokens.size() > kMaxSteps + 1) {
        in_.fail(line, "expected: steps PITCH... (1 to " + std::to_string(kMaxSteps) + ")");
      }
      v.steps.clear();
      for (std::size_t i = 1; i < line.tokens.size(); ++i) v.steps.push_back(pitch(line, i, v));
    } else if (kw == "step") {
      only_effects();
      in_.expect_tokens(line, 2, 2, "step SECONDS");
      v.step = in_.number(line, 1, "step", 0.001, synth::kMaxSeconds);
    } else if (kw == "length") {
      only_effects();
      in_.expect_tokens(line, 2, 2, "length SECONDS");
      v.length = seconds(line, 1, "length");
    } else if (kw == "envelope") {
      in_.expect_tokens(line, 5, 5, "envelope ATTACK DECAY SUSTAIN RELEASE");
      v.attack = seconds(line, 1, "attack");
      v.decay = seconds(line, 2, "decay");
      v.sustain = in_.number(line, 3, "sustain", 0, 1);
      v.release = seconds(line, 4, "release");
    } else if (kw == "vibrato") {
      in_.expect_tokens(line, 3, 3, "vibrato RATE DEPTH  (Hz, semitones)");
      v.vibrato_rate = in_.number(line, 1, "vibrato rate", 0, kMaxVibratoHz);
      v.vibrato_depth = in_.number(line, 2, "vibrato depth", 0, kMaxVibratoSemitones);
    } else if (kw == "lowpass") {
      in_.expect_tokens(line, 2, 3, "lowpass START [END]  (Hz)");
      v.lowpass_start = in_.number(line, 1, "cut-off", kMinCutoffHz, kMaxCutoffHz);
      v.lowpass_end = line.tokens.size() == 3 ? in_.number(line, 2, "cut-off", kMinCutoffHz, kMaxCutoffHz)
                                              : v.lowpass_start;
    } else if (kw == "level") {
      in_.expect_tokens(line, 2, 2, "level LEVEL");
      v.level = in_.number(line, 1, "level", 0, 1);
    } else if (kw == "delay") {
      only_effects();
      in_.expect_tokens(line, 2, 2, "delay SECONDS");
      v.delay = seconds(line, 1, "delay");
    } else if (kw == "repeat") {
      only_effects();
      if (line.tokens.size() < 3) in_.fail(line, "expected: repeat COUNT INTERVAL [PITCH_RATIO...]");
      v.repeat = in_.integer(line, 1, "repeat count", 1, kMaxRepeat);
      v.interval = in_.number(line, 2, "repeat interval", 0, kMaxInterval);
      // A second repeat line replaces the ratios of the first instead of adding to them.
      v.ratios.clear();
      for (std::size_t i = 3; i < line.tokens.size(); ++i) {
        v.ratios.push_back(in_.number(line, i, "pitch ratio", kMinRatio, kMaxRatio));
      }
    } else if (kw == "seed") {
      in_.expect_tokens(line, 2, 2, "seed NUMBER");
      v.seed = static_cast<std::uint32_t>(in_.integer(line, 1, "seed", 0, 1 << 30));
    } else {
      return false;
    }
    return true;
  }

  // Splits each token at the colon: C5:0.5 gives the name C5 and the length 0.5, r:2 a rest of two
  // beats. Without a colon the whole token is the name and the length stays at Note's default.
  // Notes are appended, so several lines continue the same track.
  void notes(const Line& line, synth::Track& track) {
    if (line.tokens.size() < 2) in_.fail(line, "expected: notes NOTE[:BEATS]...  (r is a rest)");
    for (std::size_t i = 1; i < line.tokens.size(); ++i) {
      if (track.notes.size() >= kMaxNotes)
        in_.fail(line, "more than " + std::to_string(kMaxNotes) + " notes");
      const std::string& t = line.tokens[i];
      std::size_t colon = t.find(':');
      std::string name = t.substr(0, colon);
      synth::Note note;
      if (name != "r") {
        note.hz = synth::note_hz(name);
        if (note.hz <= 0) in_.fail(line, "bad note " + quoted(t) + " (expected e.g. C5, F#4, Bb3 or r)");
      }
      if (colon != std::string::npos) {
        // Wraps the length in a one-token line so that the reader's number check can be reused;
        // the copied number keeps errors pointing at the right line.
        Line beats{line.number, {t.substr(colon + 1)}};
        note.beats = in_.number(beats, 0, "note length in beats", kMinBeats, kMaxBeats);
      }
      track.notes.push_back(note);
    }
  }

  // Keywords are tried from the general to the specific: volume, then those of the block's kind,
  // and what is left goes to voice_line. A voice line in music or a track line in a sound thus
  // ends up as an unknown directive.
  void block(const Line& head, bool music) {
    in_.expect_tokens(head, 2, 2, music ? "music NAME" : "sound NAME");
    Parsed p;
    p.params.name = head.tokens[1];
    p.params.music = music;
    p.path = in_.path();
    p.line = head.number;
    if (!asset_text::is_name(p.params.name)) in_.fail(head, "bad sound name " + quoted(p.params.name));
    auto& voices = p.params.voices;
    auto& tracks = p.params.tracks;
    for (;;) {
      if (in_.done()) in_.fail(head, "'" + p.params.name + "' is not closed by end");
      const Line& line = in_.next();
      const std::string& kw = line.tokens[0];
      if (kw == "end") {
        in_.expect_tokens(line, 1, 1, "end");
        break;
      }
      if (kw == "volume") {
        in_.expect_tokens(line, 2, 2, "volume LEVEL");
        p.params.volume = in_.number(line, 1, "volume", synth::kMinVolume, 1);
      } else if (!music && kw == "voice") {
        in_.expect_tokens(line, 1, 1, "voice");
        if (voices.size() >= kMaxVoices)
          in_.fail(line, "more than " + std::to_string(kMaxVoices) + " voices");
        voices.emplace_back();
      } else if (music && kw == "tempo") {
        in_.expect_tokens(line, 2, 2, "tempo BEATS_PER_MINUTE");
        p.params.tempo = in_.number(line, 1, "tempo", kMinTempo, kMaxTempo);
      } else if (music && kw == "track") {
        in_.expect_tokens(line, 1, 1, "track");
        if (tracks.size() >= kMaxVoices)
          in_.fail(line, "more than " + std::to_string(kMaxVoices) + " tracks");
        tracks.emplace_back();
      } else if (music && (kw == "notes" || kw == "gate")) {
        if (tracks.empty()) in_.fail(line, quoted(kw) + " needs a track above it");
        if (kw == "notes") {
          notes(line, tracks.back());
        } else {
          in_.expect_tokens(line, 2, 2, "gate SHARE");
          tracks.back().gate = in_.number(line, 1, "gate", 0.05, 1);
        }
      } else {
        if (music && tracks.empty()) {
          // A voice line in music belongs to a track; nothing else may stand before the first.
          if (kw == "wave" || kw == "envelope" || kw == "vibrato" || kw == "lowpass" || kw == "level" ||
              kw == "seed") {
            in_.fail(line, quoted(kw) + " needs a track above it");
          }
          in_.fail(line, "unknown directive " + quoted(kw) + " in music");
        }
        // A parameter before the first voice line opens a voice by itself, so a sound with one
        // voice needs no voice line. Writing voice after such parameters starts a second one.
        if (!music && voices.empty()) voices.emplace_back();
        // Looked up afresh for each line, since adding a voice or track may move the others in
        // memory.
        Voice& v = music ? tracks.back().voice : voices.back();
        if (!voice_line(line, v, music)) {
          in_.fail(line, "unknown directive " + quoted(kw) + " in " + (music ? "music" : "sound"));
        }
      }
    }
    check(p);
    out_.push_back(std::move(p));
  }

  // Holds the rules that can be judged only once the block is closed; errors point at its opening
  // line. Two track lines in a row, for example, leave the first without notes and are refused.
  void check(const Parsed& p) {
    const synth::SoundParams& s = p.params;
    if (s.music) {
      if (s.tracks.empty()) in_.fail(p.line, "music '" + s.name + "' has no tracks");
      for (const synth::Track& t : s.tracks) {
        if (t.notes.empty()) in_.fail(p.line, "music '" + s.name + "' has a track without notes");
      }
    } else if (s.voices.empty()) {
      in_.fail(p.line, "sound '" + s.name + "' has no voices");
    }
    if (synth::voice_seconds(s) > synth::kMaxVoiceSeconds) {
      in_.fail(p.line, "'" + s.name + "' asks for more than " +
                           std::to_string(static_cast<int>(synth::kMaxVoiceSeconds)) + " s of voices");
    }
    double len = synth::length_seconds(s);
    if (len > synth::kMaxSeconds) {
      // Rounded up, because with a limit of 12 a length of 12.2 would otherwise be reported as 12,
      // longer than 12.
      in_.fail(p.line, "'" + s.name + "' lasts " + std::to_string(static_cast<int>(std::ceil(len))) +
                           " s, longer than " + std::to_string(static_cast<int>(synth::kMaxSeconds)));
    }
  }
};

}  // namespace

std::vector<Parsed> parse(const std::string& path, std::string_view text) {
  return Parser(path, text).run();
}

}  // namespace engine::sound_text
