// Systems, types and emitters and their handles.
#include "engine/particles/particles.h"

#include <algorithm>

namespace engine {

namespace {

// The built-in square: a white 8 x 8 sprite about its centre, drawn eight times larger.
constexpr int kSquarePixels = 8;

Sprite make_square() {
  Sprite s;
  s.name = "pt_square";
  s.width = s.height = kSquarePixels;
  // With 8 pixels a side the origin is 4, the corner shared by the four middle pixels, so scaling
  // and turning keep the square centred.
  s.xorigin = s.yorigin = kSquarePixels / 2.0;
  Image img;
  img.width = img.height = kSquarePixels;
  img.pixels.assign(static_cast<std::size_t>(kSquarePixels * kSquarePixels), Image::pack(255, 255, 255, 255));
  s.frames.push_back(std::move(img));
  s.mask = MaskRect{0, 0, kSquarePixels, kSquarePixels};
  return s;
}

}  // namespace

ParticleWorld::ParticleWorld() : square_(make_square()) {}
ParticleWorld::~ParticleWorld() = default;

// The pointer leads into a std::map node, so it stays good while other systems come and go, until
// this one is destroyed or clear() runs. kNoParticles is -1 and handles start at 1, so it finds
// nothing here.
ParticleWorld::System* ParticleWorld::find(ParticleHandle system) {
  auto it = systems_.find(system);
  return it == systems_.end() ? nullptr : &it->second;
}

const ParticleWorld::System* ParticleWorld::find(ParticleHandle system) const {
  auto it = systems_.find(system);
  return it == systems_.end() ? nullptr : &it->second;
}

ParticleHandle ParticleWorld::create_system(double x, double y, int depth) {
  // One counter numbers systems, types and emitters alike, so a handle can never name two things,
  // even of different kinds.
  const ParticleHandle h = next_handle_++;
  System& s = systems_[h];
  s.x = x;
  s.y = y;
  s.depth = depth;
  return h;
}

void ParticleWorld::destroy_system(ParticleHandle system) {
  auto it = systems_.find(system);
  if (it == systems_.end()) return;
  // The types and emitters are listed inside the system, so their owner_ entries have to go before
  // the system is erased. Left behind, they would keep naming a dead system in owner().
  for (const auto& t : it->second.types) owner_.erase(t.first);
  for (const auto& e : it->second.emitters) owner_.erase(e.handle);
  systems_.erase(it);
}

bool ParticleWorld::system_exists(ParticleHandle system) const {
  return find(system) != nullptr;
}

void ParticleWorld::move_system(ParticleHandle system, double x, double y) {
  if (System* s = find(system)) {
    s->x = x;
    s->y = y;
  }
}

void ParticleWorld::set_system_depth(ParticleHandle system, int depth) {
  if (System* s = find(system)) s->depth = depth;
}

std::optional<ParticleSystemInfo> ParticleWorld::system(ParticleHandle system) const {
  const System* s = find(system);
  if (!s) return std::nullopt;
  return ParticleSystemInfo{s->x, s->y, s->depth, static_cast<int>(s->particles.size())};
}

// Systems have no entry in owner_, so a system handle yields kNoParticles just as an unknown one
// does.
ParticleHandle ParticleWorld::owner(ParticleHandle type_or_emitter) const {
  auto it = owner_.find(type_or_emitter);
  return it == owner_.end() ? kNoParticles : it->second;
}

ParticleHandle ParticleWorld::create_type(ParticleHandle system, const ParticleType& type) {
  System* s = find(system);
  if (!s) return kNoParticles;
  const ParticleHandle h = next_handle_++;
  // Particles and emitters hold positions in this list, not handles. Appending keeps those
  // positions right; removing or reordering entries would turn live particles into another type.
  // Growth may also move the stored types, so a pointer from type() must not be kept across this
  // call.
  s->types.emplace_back(h, type);
  owner_[h] = system;
  return h;
}

int ParticleWorld::type_index(const System& s, ParticleHandle type) const {
  for (std::size_t i = 0; i < s.types.size(); ++i)
    if (s.types[i].first == type) return static_cast<int>(i);
  return -1;
}

// Types and emitters share owner_, so an emitter's handle does reach a system here; the search by
// type_index() then fails and the result is null.
ParticleType* ParticleWorld::type(ParticleHandle type) {
  System* s = find(owner(type));
  if (!s) return nullptr;
  const int i = type_index(*s, type);
  return i < 0 ? nullptr : &s->types[static_cast<std::size_t>(i)].second;
}

const ParticleType* ParticleWorld::type(ParticleHandle type) const {
  const System* s = find(owner(type));
  if (!s) return nullptr;
  const int i = type_index(*s, type);
  return i < 0 ? nullptr : &s->types[static_cast<std::size_t>(i)].second;
}

ParticleHandle ParticleWorld::create_emitter(ParticleHandle system) {
  System* s = find(system);
  if (!s) return kNoParticles;
  const ParticleHandle h = next_handle_++;
  Emitter e;
  e.handle = h;
  s->emitters.push_back(e);
  owner_[h] = system;
  return h;
}

// Writes `owner_out`, which may be null, only when the emitter is found. The pointer leads into
// the system's vector, so adding an emitter to that system may invalidate it.
ParticleWorld::Emitter* ParticleWorld::find_emitter(ParticleHandle emitter, System** owner_out) {
  System* s = find(owner(emitter));
  if (!s) return nullptr;
  for (Emitter& e : s->emitters) {
    if (e.handle != emitter) continue;
    if (owner_out) *owner_out = s;
    return &e;
  }
  return nullptr;
}

const ParticleWorld::Emitter* ParticleWorld::find_emitter(ParticleHandle emitter) const {
  const System* s = find(owner(emitter));
  if (!s) return nullptr;
  for (const Emitter& e : s->emitters)
    if (e.handle == emitter) return &e;
  return nullptr;
}

void ParticleWorld::set_region(ParticleHandle emitter, const EmitterRegion& region) {
  if (Emitter* e = find_emitter(emitter, nullptr)) e->region = region;
}

const EmitterRegion* ParticleWorld::region(ParticleHandle emitter) const {
  const Emitter* e = find_emitter(emitter);
  return e ? &e->region : nullptr;
}

// An emitter holds one stream: each call replaces the last. The type is stored as an index into
// the system's list, and a negative rate counts as 0.
void ParticleWorld::stream(ParticleHandle emitter, ParticleHandle type, int per_frame) {
  System* s = nullptr;
  Emitter* e = find_emitter(emitter, &s);
  if (!e) return;
  const int t = type_index(*s, type);
  // A type of another system cannot be streamed here.
  if (t < 0) {
    e->stream_type = -1;
    e->stream_count = 0;
    return;
  }
  e->stream_type = t;
  e->stream_count = std::max(0, per_frame);
}

int ParticleWorld::stream_count(ParticleHandle emitter) const {
  const Emitter* e = find_emitter(emitter);
  return e && e->stream_type >= 0 ? e->stream_count : 0;
}

// Leaves the emitter's stream as it is, even when the type belongs to another system. The
// generator is not advanced when nothing is emitted.
void ParticleWorld::burst(ParticleHandle emitter, ParticleHandle type, int count, Random& rng) {
  System* s = nullptr;
  Emitter* e = find_emitter(emitter, &s);
  if (!e || count <= 0) return;
  const int t = type_index(*s, type);
  if (t < 0) return;
  emit(*s, *e, t, count, rng);
}

std::vector<ParticleHandle> ParticleWorld::draw_order() const {
  std::vector<std::pair<ParticleHandle, int>> order;
  order.reserve(systems_.size());
  // The map runs in rising handle order, which is creation order, and the stable sort keeps it
  // among equal depths. Handles 1, 2 and 3 at depths 10, 50 and 10 come out as 2, 1, 3.
  for (const auto& [h, s] : systems_) order.emplace_back(h, s.depth);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<ParticleHandle> out;
  out.reserve(order.size());
  for (const auto& o : order) out.push_back(o.first);
  return out;
}

int ParticleWorld::particle_count(ParticleHandle system) const {
  const System* s = find(system);
  return s ? static_cast<int>(s->particles.size()) : 0;
}

std::vector<ParticleView> ParticleWorld::particles(ParticleHandle system) const {
  std::vector<ParticleView> out;
  const System* s = find(system);
  if (!s) return out;
  out.reserve(s->particles.size());
  for (const Particle& p : s->particles) out.push_back(view_of(*s, p));
  return out;
}

// next_handle_ runs on, so handles kept from before the clear cannot match systems made after it.
void ParticleWorld::clear() {
  systems_.clear();
  owner_.clear();
}

}  // namespace engine
