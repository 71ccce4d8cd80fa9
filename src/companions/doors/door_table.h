// The table of doors that KSTVDOOR /S shows, a screenful at a time.
#pragma once

#include "records/record_file.h"
#include "records/suite_records.h"

namespace kestov {

/// Returns on Esc.
void ShowDoorTable(const Records<DoorRecord>& doors);

}  // namespace kestov
