/*
 * Play, stop, stop_all and advance go straight to the device once there is one; before that they
 * join waiting_, which open() replays in order and empties. is_playing answers from the same queue
 * until then. The master gain bypasses the queue, since only its latest value counts.
 */
#include "engine/platform/deferred_audio.h"

#include <algorithm>

namespace engine {

DeferredAudio::DeferredAudio(Opener open_device, Opener stand_in)
    : open_device_(std::move(open_device)), stand_in_(std::move(stand_in)) {}

void DeferredAudio::open() {
  if (device_) return;
  if (open_device_) device_ = open_device_();
  if (!device_ && stand_in_) device_ = stand_in_();
  if (!device_) return;
  // Set before the replay, so no queued sound starts at another volume.
  device_->set_master_gain(gain_);
  for (const Request& r : waiting_) {
    switch (r.kind) {
      case Request::Kind::play:
        device_->play(*r.sound, r.priority, r.loop);
        break;
      case Request::Kind::stop:
        device_->stop(*r.sound);
        break;
      case Request::Kind::stop_all:
        device_->stop_all();
        break;
      case Request::Kind::advance:
        device_->advance(r.seconds);
        break;
    }
  }
  waiting_.clear();
}

void DeferredAudio::play(const Sound& s, int priority, bool loop) {
  if (device_) return device_->play(s, priority, loop);
  // Only the address is queued, so the sound must live until open() has replayed it.
  waiting_.push_back({Request::Kind::play, &s, priority, loop, 0});
}

bool DeferredAudio::is_playing(const Sound& s) const {
  if (device_) return device_->is_playing(s);
  // Played and not stopped since: a device would still be playing it this early.
  bool playing = false;
  // The last request that concerns the sound decides: play, stop_all, play gives true.
  for (const Request& r : waiting_) {
    if (r.kind == Request::Kind::stop_all) playing = false;
    if (r.sound == &s && r.kind == Request::Kind::play) playing = true;
    if (r.sound == &s && r.kind == Request::Kind::stop) playing = false;
  }
  return playing;
}

void DeferredAudio::stop(const Sound& s) {
  if (device_) return device_->stop(s);
  waiting_.push_back({Request::Kind::stop, &s, 0, false, 0});
}

void DeferredAudio::stop_all() {
  if (device_) return device_->stop_all();
  waiting_.push_back({Request::Kind::stop_all, nullptr, 0, false, 0});
}

void DeferredAudio::set_master_gain(double gain) {
  gain_ = gain;
  if (device_) device_->set_master_gain(gain);
}

void DeferredAudio::advance(double seconds) {
  if (device_) return device_->advance(seconds);
  waiting_.push_back({Request::Kind::advance, nullptr, 0, false, seconds});
}

}  // namespace engine
