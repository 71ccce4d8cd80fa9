#include "areas/file_areas/ftp_path.h"

#include "records/suite_records.h"
#include "shared/line_editor.h"
#include "shared/toolkit.h"

namespace kestov {

Status EditAreaFtpPath(const Suite& suite, int area) {
  auto file = RecordFile<CleanupSettingRecord>::Open(suite.File(kCleanupFile), OpenMode::kUpdate);
  if (!file) return file.error();
  Result<CleanupSettingRecord> settings = file->Read(area);
  if (!settings) return settings.error();

  const Popup box("FTP Server", BoxAt(49, 3, 14, 9), colour::kBlueOnGrey);
  std::string path = settings->ftp_path.text();
  EditLine(path, {{10, 16}, decltype(settings->ftp_path)::kWidth, colour::kBlueOnGrey});
  if (path.empty()) return {};
  settings->ftp_path = StrLowerCase(path);
  return file->Write(area, *settings);
}

}  // namespace kestov
