#pragma once
// A crossing of a chunk: the frames of every press and release, counted from the frame the
// runner stands at the start joint (centred over the last column before the chunk, on the
// ground, running right, nothing held) to the frame it stands at the end joint (centred
// over the chunk's last column, the same way). Stored beside the chunk file as
//
//   witness level_480_480_999
//   tolerance 3
//   frames 412
//   press 37
//   release 49
//
// where the tolerance (1 when the line is missing) is how many frames each event may fall
// on: its window has the event's own frame in its middle (proof/tolerance.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "proof/sim.h"

namespace proof {

struct Witness {
  std::string name;
  int frames = 0;
  int tolerance = 1;                          // frames each event may fall on
  std::vector<std::pair<int, Input>> events;  // ascending frames, 1..frames

  // The input of a frame.
  Input at(int frame) const;
};

struct ParsedWitness {
  std::optional<Witness> witness;
  std::string error;
};
ParsedWitness parse_witness(std::string_view text);
std::string format_witness(const Witness& w);

// The stored witness of a chunk, from the embedded texts.
std::optional<Witness> stored_witness(std::string_view chunk);

}  // namespace proof
