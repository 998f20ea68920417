#pragma once

namespace runner {

// Registers the pickups and hazards of the course (coins, pops, spikes, mines, poppers,
// cannons, bullets, leapers, markers and the explosion).
void register_hazard_types();

}  // namespace runner
