/*
 * Turns parsed sprite definitions into frames of palette codes, and those into RGBA. Builder::run
 * first indexes maps and sprites by name and refuses duplicates, then builds the definitions in
 * order, recursing into whichever others they depend on. Results are kept by definition index, so
 * a sprite used by several others is built once, and a state beside each one exposes circular
 * references. Blob descriptions are resolved separately from blob sprites, so a description can be
 * inherited without drawing the parent's frames. to_sprite comes last, when codes are exchanged
 * for colours.
 */
#include <map>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/blob.h"
#include "engine/assets/sprite_text.h"
#include "engine/assets/text_reader.h"

namespace engine::sprite_text {

namespace {

// Derivations deeper than this are surely a mistake, and would only eat the stack.
constexpr int kMaxDepth = 64;

// A description after inheritance. The fill is kept apart as a ready picture, since it may have
// been cut from another sprite; without one the frames start out blank.
struct ResolvedBlob {
  BlobDef parts;
  std::optional<CodeImage> fill;
};

// Good for one run over a library that must outlive it, since only a reference is held.
class Builder {
 public:
  explicit Builder(const Library& lib) : lib_(lib) {}

  std::vector<CodeSprite> run() {
    for (std::size_t i = 0; i < lib_.maps.size(); ++i) {
      const ColorMapDef& m = lib_.maps[i];
      auto [it, fresh] = maps_.emplace(m.name, i);
      if (!fresh) {
        const ColorMapDef& first = lib_.maps[it->second];
        fail(m.path, m.line,
             "colour map '" + m.name + "' is already defined at " + first.path + ":" +
                 std::to_string(first.line));
      }
    }
    for (std::size_t i = 0; i < lib_.defs.size(); ++i) {
      const Definition& d = lib_.defs[i];
      auto [it, fresh] = index_.emplace(d.name, i);
      if (!fresh) {
        const Definition& first = lib_.defs[it->second];
        fail(
            d.path, d.line,
            "sprite '" + d.name + "' is already defined at " + first.path + ":" + std::to_string(first.line));
      }
    }
    // Sized once, before any building: sprite() and blob() return references into these tables,
    // which growth during the recursion would leave dangling.
    built_.resize(lib_.defs.size());
    state_.assign(lib_.defs.size(), 0);
    blobs_.resize(lib_.defs.size());
    blob_state_.assign(lib_.defs.size(), 0);
    std::vector<CodeSprite> out;
    out.reserve(lib_.defs.size());
    for (std::size_t i = 0; i < lib_.defs.size(); ++i) out.push_back(sprite(i, 0));
    return out;
  }

 private:
  const Library& lib_;
  std::map<std::string, std::size_t, std::less<>> index_;
  std::map<std::string, std::size_t, std::less<>> maps_;
  std::vector<std::optional<CodeSprite>> built_;
  std::vector<char> state_;  // 0 not started, 1 being built, 2 built
  std::vector<std::optional<ResolvedBlob>> blobs_;
  // Kept apart from state_, because a blob's sprite is already marked as being built while its
  // description is resolved; a shared mark would look like a cycle.
  std::vector<char> blob_state_;

  [[noreturn]] static void fail(const std::string& path, int line, const std::string& message) {
    throw AssetError(asset_text::located(path, line, message));
  }

  std::size_t lookup(const Definition& from, int line, const std::string& name, std::string_view role) const {
    auto it = index_.find(name);
    if (it == index_.end()) fail(from.path, line, std::string(role) + " unknown sprite '" + name + "'");
    return it->second;
  }

  // Starts from identity, so unlisted codes stay as they are, then lays on the named maps in order
  // and the op's own pairs last. Later pairs override earlier ones but do not chain: a>b followed
  // by a>c gives a>c, while a>b with b>c still turns a into b.
  CodeMap code_map(const Definition& d, const Op& op) const {
    CodeMap m = identity_map();
    for (const std::string& name : op.map.names) {
      auto it = maps_.find(name);
      if (it == maps_.end()) fail(d.path, op.line, "unknown colour map '" + name + "'");
      for (auto [from, to] : lib_.maps[it->second].pairs) m[static_cast<unsigned char>(from)] = to;
    }
    for (auto [from, to] : op.map.pairs) m[static_cast<unsigned char>(from)] = to;
    return m;
  }

  CodeImage apply(const Definition& d, const Op& op, const CodeImage& img) const {
    switch (op.kind) {
      case Op::Kind::mirror:
        return mirrored(img);
      case Op::Kind::flip:
        return flipped(img);
      case Op::Kind::shift:
        return shifted(img, op.dx, op.dy);
      case Op::Kind::map:
        return mapped(img, code_map(d, op));
      case Op::Kind::outline:
        return outlined(img, op.code, op.round);
      case Op::Kind::shadow:
        return shadowed(img, op.code, op.dx, op.dy);
    }
    return img;
  }

  CodeImage apply_all(const Definition& d, const std::vector<Op>& ops, CodeImage img) const {
    for (const Op& op : ops) img = apply(d, op, img);
    return img;
  }

  // Runs after the sprite is filled in, so explicit settings override the defaults or what was
  // taken from a base. Centring wins over a given point, and an odd width of 7 gives 3.5.
  static void place_origin(const Definition& d, CodeSprite& s) {
    if (d.origin_center) {
      s.xorigin = s.width / 2.0;
      s.yorigin = s.height / 2.0;
    } else if (d.origin) {
      s.xorigin = d.origin->first;
      s.yorigin = d.origin->second;
    }
    if (d.mask) s.mask = *d.mask;
  }

  const CodeSprite& sprite(std::size_t i, int depth) {
    const Definition& d = lib_.defs[i];
    // A finished sprite returns before the depth test, so a long chain is refused only when it
    // must be followed in one go; if each base is defined before its user, the depth stays low.
    if (state_[i] == 2) return *built_[i];
    if (state_[i] == 1) fail(d.path, d.line, "sprite '" + d.name + "' is built from itself");
    if (depth > kMaxDepth) fail(d.path, d.line, "sprite '" + d.name + "' is derived too many times over");
    state_[i] = 1;
    CodeSprite s;
    s.name = d.name;
    switch (d.kind) {
      case Definition::Kind::sprite:
        plain(d, s);
        break;
      case Definition::Kind::derive: {
        const CodeSprite& base = sprite(lookup(d, d.line, d.from, "derive from"), depth + 1);
        // The copy leaves the base intact and carries over its size, origin and mask, which the
        // ops do not alter; the name comes with it and has to be set again.
        s = base;
        s.name = d.name;
        for (CodeImage& f : s.frames) f = apply_all(d, d.ops, f);
        break;
      }
      case Definition::Kind::blob: {
        const ResolvedBlob& rb = blob(i, depth);
        s.width = d.width;
        s.height = d.height;
        s.xorigin = d.width / 2.0;
        s.yorigin = d.height / 2.0;
        s.mask = {0, 0, static_cast<double>(d.width), static_cast<double>(d.height)};
        s.frames = blob_frames(d.width, d.height, rb.parts,
                               rb.fill ? *rb.fill : CodeImage::blank(d.width, d.height));
        break;
      }
    }
    place_origin(d, s);
    built_[i] = std::move(s);
    state_[i] = 2;
    return *built_[i];
  }

  void plain(const Definition& d, CodeSprite& s) const {
    s.width = d.width;
    s.height = d.height;
    s.mask = {0, 0, static_cast<double>(d.width), static_cast<double>(d.height)};
    // Steps act on the frames made so far: an ops step changes those before it and not those
    // after, and a copy takes its source as it stands by then, earlier ops included. The source
    // must therefore name a frame already in the list.
    for (const Step& step : d.steps) {
      switch (step.kind) {
        case Step::Kind::frame:
          s.frames.push_back(step.image);
          break;
        case Step::Kind::copy:
          s.frames.push_back(apply_all(d, step.ops, s.frames[static_cast<std::size_t>(step.source)]));
          break;
        case Step::Kind::ops:
          for (CodeImage& f : s.frames) f = apply_all(d, step.ops, f);
          break;
      }
    }
  }

  // A blob description with everything inherited through "like" filled in.
  const ResolvedBlob& blob(std::size_t i, int depth) {
    const Definition& d = lib_.defs[i];
    if (blob_state_[i] == 2) return *blobs_[i];
    if (blob_state_[i] == 1) fail(d.path, d.line, "blob '" + d.name + "' is like itself");
    if (depth > kMaxDepth) fail(d.path, d.line, "blob '" + d.name + "' inherits too many times over");
    blob_state_[i] = 1;
    const BlobDef& own = d.blob;
    ResolvedBlob rb;
    if (!own.like.empty()) {
      std::size_t j = lookup(d, own.like_line, own.like, "like");
      const Definition& parent = lib_.defs[j];
      if (parent.kind != Definition::Kind::blob)
        fail(d.path, own.like_line, "'" + own.like + "' is not a blob");
      if (parent.width != d.width || parent.height != d.height) {
        fail(d.path, own.like_line,
             "'" + own.like + "' is " + std::to_string(parent.width) + "x" + std::to_string(parent.height) +
                 ", this blob " + std::to_string(d.width) + "x" + std::to_string(d.height));
      }
      rb = blob(j, depth + 1);
    }
    // Own settings come after the parent's, so they replace it piece by piece. Mirroring waits
    // until blob_frames: a child that changes only the left side of a parent without a right side
    // gets a matching right side too.
    if (own.fill.set) {
      rb.parts.fill = own.fill;
      if (own.fill_sprite.empty()) {
        rb.fill = own.fill.image;
      } else {
        const CodeSprite& src = sprite(lookup(d, own.fill.line, own.fill_sprite, "fill from"), depth + 1);
        rb.fill = window(src, own.fill_x, own.fill_y, d.width, d.height);
      }
    }
    auto take = [](Part& into, const Part& from) {
      if (from.set) into = from;
    };
    take(rb.parts.top, own.top);
    take(rb.parts.bottom, own.bottom);
    take(rb.parts.left, own.left);
    take(rb.parts.right, own.right);
    for (std::size_t c = 0; c < 4; ++c) {
      take(rb.parts.corner[c], own.corner[c]);
      take(rb.parts.notch[c], own.notch[c]);
    }
    blobs_[i] = std::move(rb);
    blob_state_[i] = 2;
    return *blobs_[i];
  }

  // A w x h window of the first frame of `src` from (x, y), wrapping around its edges so
  // that a seamless sheet gives a seamless window.
  static CodeImage window(const CodeSprite& src, int x, int y, int w, int h) {
    // With a sheet 16 wide, x = 12 and w = 8 takes columns 12 to 15 and then 0 to 3. Offsets are
    // expected not to be negative, as % would give a negative remainder.
    CodeImage out = CodeImage::blank(w, h);
    const CodeImage& f = src.frames.front();
    for (int py = 0; py < h; ++py) {
      for (int px = 0; px < w; ++px) out.set(px, py, f.at((x + px) % f.width, (y + py) % f.height));
    }
    return out;
  }
};

}  // namespace

std::vector<CodeSprite> build(const Library& lib) {
  return Builder(lib).run();
}

Sprite to_sprite(const CodeSprite& cs, const Palette& palette) {
  Sprite s;
  s.name = cs.name;
  s.width = cs.width;
  s.height = cs.height;
  s.xorigin = cs.xorigin;
  s.yorigin = cs.yorigin;
  s.mask = cs.mask;
  s.frames.reserve(cs.frames.size());
  for (const CodeImage& f : cs.frames) {
    Image img;
    img.width = f.width;
    img.height = f.height;
    img.pixels.resize(f.codes.size());
    for (std::size_t p = 0; p < f.codes.size(); ++p) img.pixels[p] = palette.rgba(f.codes[p]);
    s.frames.push_back(std::move(img));
  }
  return s;
}

std::vector<CodeImage> blob_frames(int width, int height, const BlobDef& def, const CodeImage& fill) {
  // A part that is not given takes its mirror image across the frame's middle, where one
  // exists: the right side from the left, the right corners from the left ones.
  auto part = [](const Part& p, const Part& mirror_of) -> std::optional<CodeImage> {
    if (p.set) return p.image;
    if (mirror_of.set) return mirrored(mirror_of.image);
    return std::nullopt;
  };
  // Passed where there is no mirror source. Mirroring goes from left to right only, so a right
  // side given alone leaves the left without one.
  const Part none;
  std::optional<CodeImage> left = part(def.left, none);
  std::optional<CodeImage> right = part(def.right, def.left);
  std::optional<CodeImage> top = part(def.top, none);
  std::optional<CodeImage> bottom = part(def.bottom, none);
  // One index c serves these slots, the notches, kBeside and the bits of shape.corners, so their
  // order has to match.
  std::array<std::optional<CodeImage>, 4> corner = {part(def.corner[kUr], def.corner[kUl]),
                                                    part(def.corner[kDr], def.corner[kDl]),
                                                    part(def.corner[kDl], none), part(def.corner[kUl], none)};
  std::array<std::optional<CodeImage>, 4> notch = {part(def.notch[kUr], def.notch[kUl]),
                                                   part(def.notch[kDr], def.notch[kDl]),
                                                   part(def.notch[kDl], none), part(def.notch[kUl], none)};
  auto at_corner = [&](CodeImage& img, const CodeImage& p, int c) {
    int x = (c == kUr || c == kDr) ? width - p.width : 0;
    int y = (c == kDr || c == kDl) ? height - p.height : 0;
    overlay(img, p, x, y);
  };
  // Which two edges stand beside each corner, in corner-bit order.
  constexpr std::array<std::array<std::uint8_t, 2>, 4> kBeside = {{{blob::kUp, blob::kRight},
                                                                   {blob::kRight, blob::kDown},
                                                                   {blob::kDown, blob::kLeft},
                                                                   {blob::kLeft, blob::kUp}}};
  std::vector<CodeImage> frames;
  frames.reserve(blob::kFrameCount);
  for (const blob::Shape& shape : blob::kFrames) {
    CodeImage img = fill;
    auto solid = [&](std::uint8_t edge) { return (shape.edges & edge) != 0; };
    // Art is drawn only on sides whose edge bit is clear. Where pieces overlap the later one
    // covers the earlier, apart from its keep codes, so the top lies over the sides and the corner
    // pieces over all the edges.
    if (left && !solid(blob::kLeft)) overlay(img, *left, 0, 0);
    if (right && !solid(blob::kRight)) overlay(img, *right, width - right->width, 0);
    if (bottom && !solid(blob::kDown)) overlay(img, *bottom, 0, height - bottom->height);
    if (top && !solid(blob::kUp)) overlay(img, *top, 0, 0);
    // A corner piece needs both sides open, a notch both solid with the diagonal bit clear; with
    // one of each the straight edge runs on. With only up and right solid and no diagonal bits,
    // slot 0 gets a notch, slot 2 a corner, slots 1 and 3 nothing.
    for (int c = 0; c < 4; ++c) {
      auto cu = static_cast<std::size_t>(c);
      bool a = solid(kBeside[cu][0]);
      bool b = solid(kBeside[cu][1]);
      if (!a && !b && corner[cu]) at_corner(img, *corner[cu], c);
      bool diagonal = (shape.corners & (1u << c)) != 0;
      if (a && b && !diagonal && notch[cu]) at_corner(img, *notch[cu], c);
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

}  // namespace engine::sprite_text
