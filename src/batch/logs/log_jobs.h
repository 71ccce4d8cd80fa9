// KSTVMISC's jobs on the suite's log and on the mailer's.
#pragma once

#include "batch/job.h"

namespace kestov {

/// /TR and /STR: drop what lies before the first header of the days that are kept.
Outcome TrimLog(const JobRequest& request);
Outcome TrimMailerLogs(const JobRequest& request);

/// /IM and /FD: the sessions held with one address, in MailNode.TXT and MailSum.txt.
Outcome AnalyseInterMailLog(const JobRequest& request);
Outcome AnalyseFrontDoorLog(const JobRequest& request);

}  // namespace kestov
