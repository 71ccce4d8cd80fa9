// The list of KSTVMISC's jobs, and the questions for those that take a parameter.
#pragma once

#include <string>

#include "shared/suite.h"

namespace kestov {

/// The command tail for the job that the sysop picks. Empty after Esc.
std::string PickMiscCommand(const Suite& suite);

}  // namespace kestov
