#include "batch/host_tool.h"

#include "shared/log.h"

namespace kestov {

Outcome RunHostToolForJob(const Suite& suite, const Command& command) {
  const Result<int> status = RunCommand(command);
  if (!status) return LogFailure(suite, status.error());
  if (*status == 0) return Outcome::kDone;
  WriteLog(suite, Concat("? ", command.program, " ended with status ", *status), Echo::kYes);
  return Outcome::kFailed;
}

}  // namespace kestov
