#include "batch/files/file_jobs.h"
#include "batch/files/upload_list.h"
#include "platform/process.h"
#include "primitives/screen.h"
#include "shared/file_base.h"

namespace kestov {
namespace {

constexpr int kCountColumn = 60;

UploadListRecord UploadOf(const FileArea& area, const HostFileHeader& header) {
  UploadListRecord upload{};
  upload.file_name = header.name.text();
  upload.area_name = area.record.name.text();
  upload.size = header.size;
  upload.date = ToDdmmyyyy(header.uploaded.date());
  upload.downloads = header.downloads;
  return upload;
}

Outcome SearchArea(const Suite& suite, const FileArea& area, UploadList& list) {
  Print(StatusText("Processing : ", area.record.name.text()));
  if (!FileExists(area.HeaderPath())) {
    PrintLine(" path not found");
    return Outcome::kDone;
  }
  const auto headers = area.Files();
  if (!headers) {
    PrintLine();
    return LogFailure(suite, headers.error());
  }
  int matches = 0;
  for (const HostFileHeader& header : *headers) {
    if (!Contains(StrUpperCase(header.uploader.text()), list.user)) continue;
    list.uploads.push_back(UploadOf(area, header));
    ++matches;
  }
  PrintTab(kCountColumn);
  PrintLine(StrFormatNumber(matches, "#### uploads"));
  return Outcome::kDone;
}

}  // namespace

Outcome ListUserUploads(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kUploadsStarted), Echo::kYes);
  const FreeMemory memory = MeasureFreeMemory();
  WriteLog(suite, StatusText("UPLOAD: Memory = ", memory.string_bytes, ", ", memory.far_bytes, ", ",
                             memory.stack_bytes));

  constexpr Statement kOnLoad{Unit::kUploads, 13};
  const FileBase base(suite, request.paths.file_base, kOnLoad, kOnLoad);
  const bool with_cd_roms = Contains(request.line, "CD");
  UploadList list{request.parameter, {}};
  Outcome outcome = Outcome::kDone;
  for (const FileArea& area : base.AreasInUse(1, request.host.max_file_areas)) {
    if (with_cd_roms || !area.path.IsCdRom()) outcome |= SearchArea(suite, area, list);
  }
  if (const Status saved = SaveUploadList(suite, list); !saved) {
    return LogFailure(suite, saved.error());
  }
  WriteLog(suite,
           StatusText("UPLOAD: ", std::ssize(list.uploads), " Files uploaded by ", list.user));
  WriteLog(suite, suite.Text(msg::kUploadsEnded), Echo::kYes);
  return outcome;
}

}  // namespace kestov
