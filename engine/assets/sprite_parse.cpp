/*
 * Reads the text of sprite files into definitions: sprites with their frames, derived sprites,
 * blob sets and colour maps. The parser walks the lines once, picks a method by the first word of
 * each top-level line, and that method consumes everything up to the matching "end". Picture rows
 * are checked against the palette as they are read, so the palette must be filled beforehand.
 * References to other sprites and colour maps are only stored by name, and finished definitions
 * are appended to the caller's library. The first error throws and ends the parse.
 */
#include <algorithm>
#include <array>

#include "engine/assets/sprite_text.h"
#include "engine/assets/text_reader.h"

namespace engine::sprite_text {

namespace {

using asset_text::Line;
using asset_text::quoted;
using asset_text::Reader;

// Words that rows() takes as a sign that a picture ended too early. A new directive belongs here
// too, or a picture that is short of rows would report it as a bad row. The array size is written
// out and has to grow with the list.
constexpr std::array<std::string_view, 24> kKeywords = {
    "sprite", "derive", "blob",   "colormap", "size",  "origin", "mask",    "frame",
    "frames", "end",    "mirror", "flip",     "shift", "map",    "outline", "shadow",
    "like",   "fill",   "top",    "bottom",   "left",  "right",  "corner",  "notch"};

std::string rows_of(int n) {
  return std::to_string(n) + (n == 1 ? " row" : " rows");
}

bool is_keyword(std::string_view token) {
  return std::find(kKeywords.begin(), kKeywords.end(), token) != kKeywords.end();
}

// Holds references to the palette and the library, so it must not outlive the call that supplied
// them.
class Parser {
 public:
  Parser(const std::string& path, std::string_view text, const Palette& palette, Library& out)
      : in_(path, text), palette_(palette), out_(out) {}

  void run() {
    while (!in_.done()) {
      const Line& line = in_.next();
      // The first token is read without a check here and in the other methods, which relies on the
      // reader handing out no line without tokens.
      const std::string& kw = line.tokens[0];
      if (kw == "sprite") {
        sprite(line);
      } else if (kw == "derive") {
        derive(line);
      } else if (kw == "blob") {
        blob(line);
      } else if (kw == "colormap") {
        colormap(line);
      } else {
        unknown(line, "sprite, derive, blob or colormap");
      }
    }
  }

 private:
  Reader in_;
  const Palette& palette_;
  Library& out_;

  // Never returns. A lone token made up of palette codes is most likely one picture row too many,
  // so it gets a message of its own; the price is that a mistyped word whose letters are all
  // palette codes is reported as a row as well.
  [[noreturn]] void unknown(const Line& line, std::string_view expected) {
    const std::string& kw = line.tokens[0];
    if (line.tokens.size() == 1 && looks_like_row(kw)) {
      in_.fail(line, "row " + quoted(kw) + " outside a frame (the frame above already has all its rows)");
    }
    in_.fail(line, "unknown directive " + quoted(kw) + " (expected " + std::string(expected) + ")");
  }

  // Accepts '-' everywhere, even where a picture may not use it: this only guesses what a token
  // was meant to be, and check_row does the strict test.
  bool looks_like_row(std::string_view token) const {
    return std::all_of(token.begin(), token.end(), [&](char c) {
      return c == Palette::kTransparent || c == Palette::kKeep || palette_.has(c);
    });
  }

  bool is_code(char c, bool allow_keep) const {
    return c == Palette::kTransparent || (allow_keep && c == Palette::kKeep) || palette_.has(c);
  }

  // The width is tested first because callers copy the whole row into an image of exactly that
  // width; a longer row would run into the next one.
  void check_row(const Line& line, const std::string& row, int width, bool allow_keep) {
    if (static_cast<int>(row.size()) != width) {
      in_.fail(line, "row has " + std::to_string(row.size()) + " pixels, expected " + std::to_string(width));
    }
    for (char c : row) {
      if (!is_code(c, allow_keep)) {
        // Only reached when allow_keep is false, since is_code accepts '-' otherwise.
        if (c == Palette::kKeep) in_.fail(line, "'-' (keep) is only allowed in blob edge and corner parts");
        in_.fail(line, "unknown palette code " + quoted(std::string(1, c)) + " in row");
      }
    }
  }

  // The next `count` lines as rows of `width` pixels; `what` names the picture for
  // messages about missing rows.
  CodeImage rows(int count, int width, bool allow_keep, const std::string& what) {
    CodeImage img = CodeImage::blank(width, count);
    for (int r = 0; r < count; ++r) {
      if (in_.done()) {
        in_.fail(in_.last_line(),
                 what + " needs " + rows_of(count) + ", the file ends after " + std::to_string(r));
      }
      const Line& line = in_.peek();
      const std::string& tok = line.tokens[0];
      // A keyword may also be a valid row. It counts as one only if it has the exact width and
      // consists of palette codes: with width 3, "end" is a row when e, n and d are all colours,
      // but with width 8 it means the picture is short. Any other lone token is taken as a row, so
      // that check_row can name the wrong width or code.
      bool row_like = line.tokens.size() == 1 &&
                      !(is_keyword(tok) && (static_cast<int>(tok.size()) != width || !looks_like_row(tok)));
      if (!row_like) {
        in_.fail(line, what + " needs " + rows_of(count) + ", got " + std::to_string(r));
      }
      // `line` is still used after this step, so the reader's lines have to stay in place while it
      // advances.
      in_.next();
      check_row(line, tok, width, allow_keep);
      std::copy(tok.begin(), tok.end(), img.codes.begin() + static_cast<std::ptrdiff_t>(r) * width);
    }
    return img;
  }

  // Checks the name for every kind of definition, and for derive this is the only check of the new
  // name. Duplicate names are not looked for here; both definitions are stored.
  void add(Definition def) {
    if (!asset_text::is_name(def.name)) in_.fail(def.line, "bad sprite name " + quoted(def.name));
    out_.defs.push_back(std::move(def));
  }

  // Both sides are at least 1, which lets a width of 0 stand for "no size given yet" in sprite()
  // and blob(). A second size line before any picture replaces the first.
  void size(const Line& line, Definition& def) {
    in_.expect_tokens(line, 3, 3, "size WIDTH HEIGHT");
    def.width = in_.integer(line, 1, "width", 1, kMaxSide);
    def.height = in_.integer(line, 2, "height", 1, kMaxSide);
  }

  // The last origin line wins, so each form clears what the other one set. The point may lie
  // outside the picture, from -kMaxSide to 2 * kMaxSide.
  void origin(const Line& line, Definition& def) {
    if (line.tokens.size() == 2 && line.tokens[1] == "center") {
      def.origin_center = true;
      def.origin.reset();
      return;
    }
    in_.expect_tokens(line, 3, 3, "origin X Y, or origin center");
    def.origin_center = false;
    def.origin = {in_.number(line, 1, "origin x", -kMaxSide, 2 * kMaxSide),
                  in_.number(line, 2, "origin y", -kMaxSide, 2 * kMaxSide)};
  }

  void mask(const Line& line, Definition& def) {
    in_.expect_tokens(line, 5, 5, "mask LEFT TOP RIGHT BOTTOM");
    MaskRect m;
    m.left = in_.number(line, 1, "mask left", -kMaxSide, 2 * kMaxSide);
    m.top = in_.number(line, 2, "mask top", -kMaxSide, 2 * kMaxSide);
    m.right = in_.number(line, 3, "mask right", -kMaxSide, 2 * kMaxSide);
    m.bottom = in_.number(line, 4, "mask bottom", -kMaxSide, 2 * kMaxSide);
    // Equal sides are refused too: left 4 with right 4 counts as empty.
    if (m.right <= m.left || m.bottom <= m.top)
      in_.fail(line, "mask is empty: right must exceed left, bottom top");
    def.mask = m;
  }

  // Stricter than is_code: "." gets no exception here, so an outline or shadow has to name a
  // colour of the palette.
  char code_token(const Line& line, std::size_t index, std::string_view what) {
    if (index >= line.tokens.size()) in_.fail(line, "missing " + std::string(what));
    const std::string& t = line.tokens[index];
    if (t.size() != 1 || !palette_.has(t[0]))
      in_.fail(line, std::string(what) + " " + quoted(t) + " is not a palette code");
    return t[0];
  }

  // Takes exactly three characters, so "a>b" gives {a, b}. "." is allowed on either side, which
  // lets "a>." make a colour transparent; '-' is refused.
  std::pair<char, char> map_pair(const Line& line, const std::string& t) {
    if (t.size() != 3 || t[1] != '>') in_.fail(line, "bad colour pair " + quoted(t) + ", expected FROM>TO");
    for (char c : {t[0], t[2]}) {
      if (!is_code(c, false))
        in_.fail(line, "unknown palette code " + quoted(std::string(1, c)) + " in " + quoted(t));
    }
    return {t[0], t[2]};
  }

  // Transforms from token `i` to the end of the line.
  std::vector<Op> ops(const Line& line, std::size_t i) {
    std::vector<Op> out;
    const auto& t = line.tokens;
    while (i < t.size()) {
      Op op;
      op.line = line.number;
      const std::string& kw = t[i];
      if (kw == "mirror") {
        op.kind = Op::Kind::mirror;
        ++i;
      } else if (kw == "flip") {
        op.kind = Op::Kind::flip;
        ++i;
      } else if (kw == "shift") {
        op.kind = Op::Kind::shift;
        op.dx = in_.integer(line, i + 1, "shift x", -kMaxSide, kMaxSide);
        op.dy = in_.integer(line, i + 2, "shift y", -kMaxSide, kMaxSide);
        i += 3;
      } else if (kw == "outline") {
        op.kind = Op::Kind::outline;
        op.code = code_token(line, i + 1, "outline colour");
        i += 2;
        // Optional, so it has to be consumed here; left behind, it would be read as an unknown
        // transform.
        if (i < t.size() && t[i] == "round") {
          op.round = true;
          ++i;
        }
      } else if (kw == "shadow") {
        op.kind = Op::Kind::shadow;
        op.code = code_token(line, i + 1, "shadow colour");
        op.dx = in_.integer(line, i + 2, "shadow x", -kMaxSide, kMaxSide);
        op.dy = in_.integer(line, i + 3, "shadow y", -kMaxSide, kMaxSide);
        i += 4;
      } else if (kw == "map") {
        op.kind = Op::Kind::map;
        if (i + 1 >= t.size()) in_.fail(line, "map needs colour pairs FROM>TO or colour map names");
        // Runs to the end of the line, so map has to be the last transform on it: a later "mirror"
        // would be taken as the name of a colour map. Pairs and names go into separate lists, so
        // their order relative to each other is not kept.
        for (++i; i < t.size(); ++i) {
          if (t[i].find('>') != std::string::npos) {
            op.map.pairs.push_back(map_pair(line, t[i]));
          } else if (asset_text::is_name(t[i])) {
            op.map.names.push_back(t[i]);
          } else {
            in_.fail(line, "bad colour pair " + quoted(t[i]) + ", expected FROM>TO");
          }
        }
      } else {
        in_.fail(line, "unknown transform " + quoted(kw) +
                           " (expected mirror, flip, shift, outline, shadow or map)");
      }
      out.push_back(std::move(op));
    }
    return out;
  }

  // Has to list the same words as ops(). A word missing here could not start a line, and one
  // missing there would pass this test and then fail as an unknown transform.
  bool is_op(const std::string& kw) const {
    return kw == "mirror" || kw == "flip" || kw == "shift" || kw == "outline" || kw == "shadow" ||
           kw == "map";
  }

  void expect_name_line(const Line& line, std::string_view usage) {
    in_.expect_tokens(line, 2, 2, usage);
    if (!asset_text::is_name(line.tokens[1])) in_.fail(line, "bad sprite name " + quoted(line.tokens[1]));
  }

  // Reports the opening line, since the end of the file would not show which definition was left
  // open.
  [[noreturn]] void not_closed(const Definition& def) {
    in_.fail(def.line, "'" + def.name + "' is not closed by end");
  }

  // A definition of `kind` opened by the line `head` under `name`.
  Definition open(Definition::Kind kind, const std::string& name, const Line& head) {
    Definition def;
    def.kind = kind;
    def.name = name;
    def.path = in_.path();
    def.line = head.number;
    return def;
  }

  // Reads the lines of a definition up to its "end": every kind takes "origin" and "mask",
  // and `body` every other line it knows, returning false for one it does not; `expected`
  // lists what may stand there, for the message about any other line.
  template <class Body>
  void block(Definition& def, std::string_view expected, Body&& body) {
    for (;;) {
      if (in_.done()) not_closed(def);
      const Line& line = in_.next();
      const std::string& kw = line.tokens[0];
      if (kw == "end") {
        in_.expect_tokens(line, 1, 1, "end");
        return;
      }
      if (kw == "origin") {
        origin(line, def);
      } else if (kw == "mask") {
        mask(line, def);
      } else if (!body(line, kw)) {
        unknown(line, expected);
      }
    }
  }

  void sprite(const Line& head) {
    expect_name_line(head, "sprite NAME");
    Definition def = open(Definition::Kind::sprite, head.tokens[1], head);
    // Number of frames so far, and so also the number of the next one, counting from 0. Copies
    // count like drawn frames.
    int frames = 0;
    block(def, "size, origin, mask, frame, frames, a transform or end",
          [&](const Line& line, const std::string& kw) {
            if (kw == "size") {
              // Frames already read were cut to the old size, so it can no longer change.
              if (frames > 0) in_.fail(line, "size must come before the frames");
              size(line, def);
            } else if (kw == "frame" || kw == "frames") {
              if (def.width == 0) in_.fail(line, "size must come before the frames");
              int count = 1;
              if (kw == "frames") {
                in_.expect_tokens(line, 2, 2, "frames COUNT, then rows of COUNT pictures side by side");
                count = in_.integer(line, 1, "frame count", 1, kMaxFrames);
              }
              // Both limits are tested before any row is read or image allocated. With 3 frames of
              // 16 by 16, "frames 2" asks for (3 + 2) * 16 * 16 = 1280 pixels in total.
              if (frames + count > kMaxFrames) {
                in_.fail(line, "more than " + std::to_string(kMaxFrames) + " frames");
              }
              if (static_cast<long>(frames + count) * def.width * def.height > kMaxPixels) {
                in_.fail(line, "more than " + std::to_string(kMaxPixels) + " pixels in one sprite");
              }
              if (kw == "frame" && line.tokens.size() > 1) {
                Step step;
                step.kind = Step::Kind::copy;
                step.line = line.number;
                step.source = in_.integer(line, 1, "frame to copy", 0, kMaxFrames);
                // A copy may only refer to a frame above it, which rules out cycles. After "frames
                // 4", "frame 3 mirror" is accepted and becomes frame 4 itself.
                if (step.source >= frames) {
                  in_.fail(line, "frame " + std::to_string(step.source) + " does not exist yet (" +
                                     std::to_string(frames) + " so far)");
                }
                // Without further tokens the list stays empty and the frame is a plain copy.
                step.ops = ops(line, 2);
                def.steps.push_back(std::move(step));
                ++frames;
              } else if (kw == "frame") {
                Step step;
                step.kind = Step::Kind::frame;
                step.line = line.number;
                step.image = rows(def.height, def.width, false, "frame " + std::to_string(frames));
                def.steps.push_back(std::move(step));
                ++frames;
              } else {
                side_by_side(def, count, line.number);
                frames += count;
              }
            } else if (is_op(kw)) {
              if (frames == 0) in_.fail(line, "a transform of every frame needs frames above it");
              Step step;
              // Stored in sequence with the frame steps, so its place among them is kept. It adds
              // no frame, hence `frames` stays as it is.
              step.kind = Step::Kind::ops;
              step.line = line.number;
              step.ops = ops(line, 0);
              def.steps.push_back(std::move(step));
            } else {
              return false;
            }
            return true;
          });
    if (frames == 0) in_.fail(def.line, "sprite '" + def.name + "' has no frames");
    add(std::move(def));
  }

  // "frames N": each of the next `height` lines holds one row of each of N frames.
  void side_by_side(Definition& def, int count, int line_number) {
    std::vector<CodeImage> imgs(static_cast<std::size_t>(count), CodeImage::blank(def.width, def.height));
    for (int r = 0; r < def.height; ++r) {
      if (in_.done()) {
        in_.fail(in_.last_line(), "frames need " + std::to_string(def.height) +
                                      " rows, the file ends after " + std::to_string(r));
      }
      const Line& line = in_.peek();
      // With a count of 1 a lone keyword passes this test, and check_row judges it instead.
      if (static_cast<int>(line.tokens.size()) != count) {
        if (line.tokens.size() == 1 && is_keyword(line.tokens[0])) {
          in_.fail(line, "frames need " + rows_of(def.height) + ", got " + std::to_string(r));
        }
        in_.fail(line, "row line has " + std::to_string(line.tokens.size()) + " pictures, expected " +
                           std::to_string(count));
      }
      in_.next();
      for (int f = 0; f < count; ++f) {
        const std::string& tok = line.tokens[static_cast<std::size_t>(f)];
        check_row(line, tok, def.width, false);
        std::copy(
            tok.begin(), tok.end(),
            imgs[static_cast<std::size_t>(f)].codes.begin() + static_cast<std::ptrdiff_t>(r) * def.width);
      }
    }
    for (int f = 0; f < count; ++f) {
      Step step;
      step.kind = Step::Kind::frame;
      step.line = line_number;
      step.image = std::move(imgs[static_cast<std::size_t>(f)]);
      def.steps.push_back(std::move(step));
    }
  }

  // The old sprite is not looked up, so it may be defined further down or in another file.
  void derive(const Line& head) {
    in_.expect_tokens(head, 4, 4, "derive NEW from OLD");
    if (head.tokens[2] != "from") in_.fail(head, "expected: derive NEW from OLD");
    if (!asset_text::is_name(head.tokens[3])) in_.fail(head, "bad sprite name " + quoted(head.tokens[3]));
    Definition def = open(Definition::Kind::derive, head.tokens[1], head);
    def.from = head.tokens[3];
    block(def, "origin, mask, a transform or end", [&](const Line& line, const std::string& kw) {
      if (!is_op(kw)) return false;
      auto more = ops(line, 0);
      // Transforms from several lines join one list in file order, so "mirror" followed by "shift
      // 1 0" on the next line gives the same sequence as "mirror shift 1 0" on one line.
      def.ops.insert(def.ops.end(), more.begin(), more.end());
      return true;
    });
    add(std::move(def));
  }

  // Gives the index into the corner and notch arrays, or -1 for any other word, which the caller
  // has to reject before indexing.
  static int corner_index(std::string_view s) {
    if (s == "ur") return kUr;
    if (s == "dr") return kDr;
    if (s == "dl") return kDl;
    if (s == "ul") return kUl;
    return -1;
  }

  // Called after the rows have been read, so an error inside a repeated part is reported before
  // the repetition itself.
  void set_part(Part& part, const Line& line, CodeImage img) {
    if (part.set)
      in_.fail(line, "this part is given twice (first at line " + std::to_string(part.line) + ")");
    part.set = true;
    part.line = line.number;
    part.image = std::move(img);
  }

  void blob(const Line& head) {
    expect_name_line(head, "blob NAME");
    Definition def = open(Definition::Kind::blob, head.tokens[1], head);
    BlobDef& b = def.blob;
    bool parts = false;
    // Has to run before a part uses the size. It settles on 8 by 8 if none was given, and from
    // then on a size line is an error, because parts already read would no longer fit. "like"
    // locks the size as well.
    auto lock_size = [&] {
      if (def.width == 0) {
        def.width = 8;
        def.height = 8;
      }
      parts = true;
    };
    constexpr std::string_view kExpected =
        "size, origin, mask, like, fill, top, bottom, left, right, corner, notch or end";
    block(def, kExpected, [&](const Line& line, const std::string& kw) {
      if (kw == "size") {
        if (parts) in_.fail(line, "size must come before the parts");
        size(line, def);
      } else if (kw == "like") {
        expect_name_line(line, "like BLOB");
        if (!b.like.empty()) in_.fail(line, "like is given twice");
        b.like = line.tokens[1];
        b.like_line = line.number;
        lock_size();
      } else if (kw == "fill") {
        lock_size();
        if (line.tokens.size() == 1) {
          // The fill may not contain '-', unlike the edges and corners below.
          set_part(b.fill, line, rows(def.height, def.width, false, "fill"));
        } else {
          in_.expect_tokens(line, 5, 5, "fill, then rows; or fill from SPRITE X Y");
          if (line.tokens[1] != "from" || !asset_text::is_name(line.tokens[2])) {
            in_.fail(line, "expected: fill from SPRITE X Y");
          }
          // The part is marked as given with an empty image; the sprite name and offset stored
          // next tell where its pixels come from. Whether the offset lies within that sprite
          // cannot be checked at this point.
          set_part(b.fill, line, {});
          b.fill_sprite = line.tokens[2];
          b.fill_x = in_.integer(line, 3, "fill x", 0, kMaxSide);
          b.fill_y = in_.integer(line, 4, "fill y", 0, kMaxSide);
        }
      } else if (kw == "top" || kw == "bottom" || kw == "left" || kw == "right") {
        lock_size();
        in_.expect_tokens(line, 2, 2, kw + " DEPTH, then rows");
        bool across = kw == "top" || kw == "bottom";
        int depth = in_.integer(line, 1, "depth", 1, across ? def.height : def.width);
        // Depth is measured inward from the edge. In a blob of 16 by 8, "top 3" takes 3 rows of 16
        // pixels, while "left 3" takes 8 rows of 3.
        CodeImage img = across ? rows(depth, def.width, true, kw) : rows(def.height, depth, true, kw);
        Part& part = kw == "top" ? b.top : kw == "bottom" ? b.bottom : kw == "left" ? b.left : b.right;
        set_part(part, line, std::move(img));
      } else if (kw == "corner" || kw == "notch") {
        lock_size();
        in_.expect_tokens(line, 3, 3, kw + " ul|ur|dl|dr SIZE, then rows");
        int c = corner_index(line.tokens[1]);
        if (c < 0) in_.fail(line, "bad corner " + quoted(line.tokens[1]) + " (expected ul, ur, dl or dr)");
        // Corner pieces are square, so the shorter side limits them: at most 8 in a blob of 16 by
        // 8.
        int n = in_.integer(line, 2, "corner size", 1, std::min(def.width, def.height));
        Part& part =
            kw == "corner" ? b.corner[static_cast<std::size_t>(c)] : b.notch[static_cast<std::size_t>(c)];
        set_part(part, line, rows(n, n, true, kw + " " + line.tokens[1]));
      } else {
        return false;
      }
      return true;
    });
    // Reached without a size when the blob has no parts at all, since lock_size never ran.
    if (def.width == 0) {
      def.width = 8;
      def.height = 8;
    }
    add(std::move(def));
  }

  // Fits on one line and has no "end". The minimum of three tokens guarantees at least one pair,
  // and unlike the map transform it takes no names of other colour maps.
  void colormap(const Line& line) {
    if (line.tokens.size() < 3) in_.fail(line, "expected: colormap NAME FROM>TO ...");
    ColorMapDef m;
    m.name = line.tokens[1];
    m.path = in_.path();
    m.line = line.number;
    if (!asset_text::is_name(m.name)) in_.fail(line, "bad colour map name " + quoted(m.name));
    for (std::size_t i = 2; i < line.tokens.size(); ++i) m.pairs.push_back(map_pair(line, line.tokens[i]));
    out_.maps.push_back(std::move(m));
  }
};

}  // namespace

// Appends to `out`, so several files can share one library. If it throws, the definitions
// completed before the bad line remain in there.
void parse(const std::string& path, std::string_view text, const Palette& palette, Library& out) {
  Parser(path, text, palette, out).run();
}

}  // namespace engine::sprite_text
