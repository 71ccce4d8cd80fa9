// The pass: sets the writers up, walks the areas, and closes the run's books.
#pragma once

#include "processor/processor_run.h"

namespace kestov {

void ProcessFileAreas(ProcessorRun& run);

}  // namespace kestov
