// Reports the message areas that have stayed empty, or lists them for deletion.
#pragma once

#include "batch/job.h"

namespace kestov {

/// Writes MSGBASE.RPT, without details after NOS; or with TAG, MSGDEL.TXT.
Outcome ReportMsgBaseHistory(const JobRequest& request);

}  // namespace kestov
