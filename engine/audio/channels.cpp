/*
 * Picks the channel a new sound gets and records what each one holds. choose() changes nothing;
 * its index goes to occupy(), and release() frees the channel again.
 */
#include "engine/audio/channels.h"

#include <algorithm>

namespace engine {

ChannelTable::ChannelTable(int count) : channels_(static_cast<std::size_t>(std::max(count, 1))) {}

int ChannelTable::choose(int priority) const {
  int victim = kNone;
  for (int i = 0; i < count(); ++i) {
    const Channel& c = at(i);
    if (c.sound == nullptr) return i;
    if (c.loop) continue;
    // With one-shots of priority 3, 1 and 1 on a full table, the older 1 is the victim, and a
    // newcomer of priority 0 is still refused.
    if (victim == kNone || c.priority < at(victim).priority ||
        (c.priority == at(victim).priority && c.started < at(victim).started)) {
      victim = i;
    }
  }
  if (victim != kNone && at(victim).priority <= priority) return victim;
  return kNone;
}

void ChannelTable::occupy(int i, const Sound& s, int priority, bool loop) {
  channels_[static_cast<std::size_t>(i)] = Channel{&s, priority, loop, next_start_++};
}

int ChannelTable::busy_count() const {
  return static_cast<int>(
      std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.sound != nullptr; }));
}

bool ChannelTable::playing(const Sound& s) const {
  return std::any_of(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.sound == &s; });
}

}  // namespace engine
