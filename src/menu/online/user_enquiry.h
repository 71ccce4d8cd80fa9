// The selective user-base enquiry: the sysop puts a query together and sees whom it selects.
#pragma once

#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

/// Takes the whole screen until Esc. Changes no file.
void QueryUsers(const Suite& suite, const HostPaths& paths);

}  // namespace kestov
