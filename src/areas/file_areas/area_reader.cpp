/*
 * Opens the record files once and then reads single records from them by number, keeping the first
 * real failure for the status line.
 */
#include "areas/file_areas/area_reader.h"

namespace kestov {

// Opening a file may already note a failure, so failure_ has to be declared, and thus built, ahead
// of the files.
FileAreaReader::FileAreaReader(const Suite& suite, std::string_view file_base)
    : areas_(Open<HostFileArea>(suite.HostFile(kFileAreasFile))),
      paths_(Open<HostFilePath>(suite.HostFile(kFilePathsFile))),
      groups_(Open<HostFileGroup>(suite.HostFile(kFileGroupsFile))),
      settings_(Open<CleanupSettingRecord>(suite.File(kCleanupFile))),
      counts_(Open<HostAreaFileCounts>(Concat(file_base, kFileCountsFile))) {}

FileAreaDetails FileAreaReader::Details(int number) {
  latest_ = number;
  const HostFileArea area = Record(number).value_or(HostFileArea{});
  return {area, Fetch(paths_, area.path_record), Fetch(counts_, number),
          Fetch(settings_, number).value_or(CleanupSettingRecord{})};
}

std::string FileAreaReader::GroupName(int group) {
  // Groups count from 0 but records from 1, so group 3 is record 4.
  return std::string(Fetch(groups_, group + 1).value_or(HostFileGroup{}).name.text());
}

void FileAreaReader::Note(const FileError& error) {
  if (failure_.empty()) failure_ = Describe(error);
}

}  // namespace kestov
