#include "batch/files/file_jobs.h"
#include "batch/files/upload_list.h"
#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "primitives/text_writer.h"

namespace kestov {
namespace {

Status WriteReport(const std::string& path, const UploadList& list) {
  Result<TextWriter> report = TextWriter::Open(path);
  if (!report) return report.error();
  report->Line('[', std::ssize(list.uploads), " files uploaded by: ", list.user, ']');
  report->Line(' ');
  report->Line(kUploadListHeading);
  for (const UploadListRecord& upload : list.uploads) report->Line(UploadListLine(upload));
  report->Line(' ');
  report->Line("Total Size of all uploads = ",
               StrFormatNumber(static_cast<double>(list.TotalBytes()) / 1024, "########"),
               " Kbytes");
  report->Line(' ');
  report->Line("[END OF LIST]");
  return report->Close();
}

}  // namespace

Outcome ExportUploads(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, StatusText("UPEXPORT: Starting export of uploads list"), Echo::kYes);
  if (!FileExists(suite.File(kUploadListFile))) {
    PrintLine(StatusText("User uploads data file does not exist."));
    PrintLine("  To create a list of files uploaded by a particular user");
    PrintLine("  type KSTVMISC /U=<user_name>");
    return Outcome::kFailed;
  }
  const Result<UploadList> list = LoadUploadList(suite);
  if (!list) return LogFailure(suite, list.error());
  if (const Status written = WriteReport(suite.File("UPLDLIST.TXT"), *list); !written) {
    return LogFailure(suite, written.error());
  }
  WriteLog(suite,
           StatusText("UPEXPORT: ", std::ssize(list->uploads), " record(s) written for user ",
                      PadRight(list->user, 35)),
           Echo::kYes);
  WriteLog(suite, StatusText("UPEXPORT: Completed export of uploads list"), Echo::kYes);
  return Outcome::kDone;
}

}  // namespace kestov
