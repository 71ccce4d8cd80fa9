// KSTVMISC: runs the jobs that the command line names, in its order.
#pragma once

#include <string>

#include "shared/program.h"

namespace kestov {

Outcome RunBatch(const std::string& tail);

}  // namespace kestov
