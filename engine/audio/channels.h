#pragma once
// The mixing channels and who may take one: a free channel first; when all are busy,
// the playing sound of the lowest priority gives way if that priority is not above the
// newcomer's; looping music is never displaced while it plays.

#include <cstdint>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class ChannelTable {
 public:
  static constexpr int kNone = -1;

  struct Channel {
    const Sound* sound = nullptr;  // nullptr: free
    int priority = 0;
    bool loop = false;
    std::uint64_t started = 0;  // order of starting, so the oldest of equals gives way first
  };

  explicit ChannelTable(int count);

  // The channel a new sound of `priority` gets, or kNone; the channel is not claimed yet.
  int choose(int priority) const;
  // Claims channel `i` for the sound (whatever played there is replaced).
  void occupy(int i, const Sound& s, int priority, bool loop);
  void release(int i) { channels_[static_cast<std::size_t>(i)] = Channel{}; }

  int count() const { return static_cast<int>(channels_.size()); }
  const Channel& at(int i) const { return channels_[static_cast<std::size_t>(i)]; }
  bool busy(int i) const { return at(i).sound != nullptr; }
  int busy_count() const;
  bool playing(const Sound& s) const;

 private:
  std::vector<Channel> channels_;
  std::uint64_t next_start_ = 1;
};

}  // namespace engine
