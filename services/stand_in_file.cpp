/*
 * Loads and saves small maps through the engine's store, turning every failed load into an empty
 * map.
 */
#include "services/stand_in_file.h"

#include "engine/data/store.h"

namespace services {

engine::ds::Map load_stand_in(const std::filesystem::path& path) {
  auto loaded = engine::ds::load_map(path);
  // Only a corrupt file is moved.
  if (loaded.status == engine::ds::LoadStatus::corrupt) engine::ds::move_aside(path);
  return loaded.ok() ? std::move(loaded.map) : engine::ds::Map{};
}

bool save_stand_in(const std::filesystem::path& path, const engine::ds::Map& map) {
  return engine::ds::save_map(path, map);
}

}  // namespace services
