/*
 * Keeps the timing of playback without producing any audio. An accepted sound takes a channel in
 * table_, and left_, indexed by the same channel number, holds the seconds it has to go. advance()
 * counts those down and releases the channel at zero, which ends is_playing() for it; a looping
 * sound is not counted down.
 */
#include "engine/audio/null_audio.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

NullAudio::NullAudio(int channels, Log log)
    : table_(channels), left_(static_cast<std::size_t>(table_.count()), 0), keep_(log) {}

void NullAudio::play(const Sound& s, int priority, bool loop) {
  int ch = table_.choose(priority);
  // Recorded before the early return, so a refused request is logged too, with `started` false.
  if (keep_ == Log::kept) log_.push_back({s.name, priority, loop, ch != ChannelTable::kNone});
  if (ch == ChannelTable::kNone) return;
  table_.occupy(ch, s, priority, loop);
  left_[static_cast<std::size_t>(ch)] = s.seconds();
}

bool NullAudio::is_playing(const Sound& s) const {
  return table_.playing(s);
}

void NullAudio::stop(const Sound& s) {
  // No early exit: one sound may hold several channels at once.
  for (int i = 0; i < table_.count(); ++i) {
    if (table_.at(i).sound == &s) table_.release(i);
  }
}

void NullAudio::stop_all() {
  for (int i = 0; i < table_.count(); ++i) table_.release(i);
}

void NullAudio::set_master_gain(double gain) {
  gain_ = std::clamp(gain, 0.0, 1.0);
}

void NullAudio::advance(double seconds) {
  for (int i = 0; i < table_.count(); ++i) {
    if (!table_.busy(i) || table_.at(i).loop) continue;
    double& left = left_[static_cast<std::size_t>(i)];
    left -= seconds;
    if (left <= 0) table_.release(i);
  }
}

const std::vector<NullAudio::Play>& NullAudio::log() const {
  if (keep_ != Log::kept) throw std::logic_error("this audio back end keeps no log of what it played");
  return log_;
}

// Goes through log() first, so a back end without a log throws here as well.
std::vector<NullAudio::Play> NullAudio::take_log() {
  (void)log();
  return std::exchange(log_, {});
}

}  // namespace engine
