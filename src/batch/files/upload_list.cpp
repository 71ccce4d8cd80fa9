#include "batch/files/upload_list.h"

#include "primitives/numbers.h"

namespace kestov {
namespace {

std::string DateText(int ddmmyyyy) {
  const std::string digits = ddmmyyyy == 0 ? "??????" : ZeroPadded(ddmmyyyy, 8);
  return Concat(Columns(digits, 1, 2), '/', Columns(digits, 3, 4), '/', Right(digits, 2));
}

}  // namespace

std::int64_t UploadList::TotalBytes() const {
  std::int64_t bytes = 0;
  for (const UploadListRecord& upload : uploads) bytes += upload.size;
  return bytes;
}

Result<UploadList> LoadUploadList(const Suite& suite) {
  const auto records = LoadRecords<UploadListRecord>(suite.File(kUploadListFile));
  if (!records) return records.error();
  if (records->empty()) return UploadList{};
  return UploadList{records->front().area_name.text(), {records->begin() + 1, records->end()}};
}

Status SaveUploadList(const Suite& suite, const UploadList& list) {
  UploadListRecord head{};
  head.file_name = "";
  head.area_name = list.user;
  head.size = list.TotalBytes();
  head.downloads = std::ssize(list.uploads);
  return FileReplace(suite.File(kUploadListFile),
                     Concat(BytesOf(head), BytesOf(std::span(list.uploads))));
}

std::string UploadListLine(const UploadListRecord& upload) {
  return Concat(PrintableText(upload.file_name.padded()), "  ", upload.area_name.padded(), "  ",
                StrFormatNumber(upload.downloads, "#####  "),
                StrFormatNumber(upload.size, "#,###,###  "), DateText(upload.date));
}

}  // namespace kestov
