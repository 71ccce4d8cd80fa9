#include "batch/files/job_file_base.h"

namespace kestov {

FileBase LoadJobFileBase(const JobRequest& request, LoadStatements areas, LoadStatements paths) {
  const auto statement = [&](std::string_view file, LoadStatements statements) {
    return FileExists(request.suite.HostFile(file)) ? statements.unreadable : statements.missing;
  };
  return {request.suite, request.paths.file_base, statement(kFileAreasFile, areas),
          statement(kFilePathsFile, paths)};
}

std::optional<Records<HostAreaFileCounts>> LoadJobFileCounts(const JobRequest& request,
                                                             Statement on_failure) {
  const std::string path = Concat(request.paths.file_base, kFileCountsFile);
  if (!FileExists(path)) return std::nullopt;
  return Must(LoadRecords<HostAreaFileCounts>(path), on_failure);
}

}  // namespace kestov
