/*
 * Copies of a Sound share one Lazy, so whichever calls pcm() first renders for all of them.
 */
#include "engine/audio/audio.h"

namespace engine {

void Sound::set_recipe(Render render, std::size_t frames) {
  lazy_ = std::make_shared<Lazy>();
  lazy_->render = std::move(render);
  lazy_->frames = frames;
}

const std::vector<std::int16_t>& Sound::pcm() const {
  if (!lazy_) return samples;
  std::call_once(lazy_->once, [&] {
    lazy_->pcm = lazy_->render();
    // Frees whatever the recipe captured; call_once never needs it again.
    lazy_->render = nullptr;
  });
  return lazy_->pcm;
}

}  // namespace engine
