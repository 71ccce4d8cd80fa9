// The one walk over the areas and their files, which feeds every writer of the pass.
#pragma once

#include "processor/area_headers.h"
#include "processor/area_reports.h"
#include "processor/file_lists.h"
#include "processor/side_lists.h"

namespace kestov {

struct Writers {
  FileLists& lists;
  SideLists& side_lists;
  AreaReports& reports;
  const AreaHeaders& headers;
};

RunFigures WalkAreas(ProcessorRun& run, const FileBase& file_base, int area_count,
                     const Writers& writers);

}  // namespace kestov
