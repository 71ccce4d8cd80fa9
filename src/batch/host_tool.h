// Runs one of the host's tools for a job.
#pragma once

#include "platform/process.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// Done only when the tool ran and ended with status 0; anything else is shown and logged.
Outcome RunHostToolForJob(const Suite& suite, const Command& command);

}  // namespace kestov
