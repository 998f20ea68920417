#pragma once

namespace runner {

// Registers the death sequence's objects (ghost, accessories, fortune cookie and paper).
void register_death_types();

}  // namespace runner
