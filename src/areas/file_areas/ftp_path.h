// The FTP path that the web pages use for one file area.
#pragma once

#include "shared/suite.h"

namespace kestov {

/// Whichever key leaves the field, a text that is not empty is stored, in lower case.
Status EditAreaFtpPath(const Suite& suite, int area);

}  // namespace kestov
