// The pass: sets the writers up, walks the areas, and closes the run's books.
#pragma once

#include "processor/processor_run.h"

namespace kestov {

/// False when it wrote nothing, since the set-up keeps the board out of its reach.
bool ProcessFileAreas(ProcessorRun& run);

}  // namespace kestov
