#include "runner/death/register_death.h"

namespace runner {

void register_death_types() {}

}  // namespace runner
