// Packs the finished lists with the sysop's archiver, and moves the archives to their directory.
#pragma once

#include <string>
#include <vector>

#include "processor/processor_run.h"

namespace kestov {

/// A list is deleted only once it is safely in its archive.
void ArchiveLists(ProcessorRun& run, const std::vector<std::string>& lists);

}  // namespace kestov
