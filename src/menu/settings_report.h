// The two reports of the View menu. Each first reads the configuration into the suite again.
#pragma once

#include "shared/suite.h"

namespace kestov {

/// The main settings of KESTOV.CFG.
void ViewConfigReport(Suite& suite);
/// The file areas for which clean-up is enabled.
void ViewCleanupReport(Suite& suite);

}  // namespace kestov
