#include "batch/switch_table.h"

#include "batch/files/file_jobs.h"
#include "batch/logs/log_jobs.h"
#include "primitives/screen.h"

namespace kestov {
namespace {

constexpr HostNeeds kConstantsAndPaths{.constants = true, .paths = true};

Outcome SayNoLongerSupported(const JobRequest& /*request*/) {
  PrintLine("This function no longer supported");
  return Outcome::kDone;
}

/// Of two rows that begin alike, the narrower one comes first.
constexpr BatchSwitch kSwitches[] = {
    {"TR", TrimLog},
    {"FBC", nullptr},
    {"FB", WriteFilesBbs, kConstantsAndPaths},
    {"HT", MakeHtmlPages, kConstantsAndPaths},
    {"IN", SayNoLongerSupported},
    {"CL", CleanFileBase, kConstantsAndPaths},
    {"SC", AnalyseFileBase, kConstantsAndPaths},
    {"U=", ListUserUploads, kConstantsAndPaths},
    {"STR", TrimMailerLogs},
    {"DI", WriteDirsList},
    {"NOS", nullptr},
    {"UP", ExportUploads},
    {"IM", AnalyseInterMailLog},
    {"FD", AnalyseFrontDoorLog},
    {"VI", ViewUploads},
};

}  // namespace

std::span<const BatchSwitch> BatchSwitches() { return kSwitches; }

const BatchSwitch* FindBatchSwitch(std::span<const BatchSwitch> table, std::string_view function,
                                   std::string_view line) {
  for (const BatchSwitch& row : table) {
    if (StrFindNoCase(1, function, row.letters) == 1 && Contains(line, row.line_word)) return &row;
  }
  return nullptr;
}

}  // namespace kestov
