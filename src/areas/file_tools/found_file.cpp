#include "areas/file_tools/found_file.h"

namespace kestov {
namespace {

constexpr Statement kOnHeaders{Unit::kFileutil, 1089, 1092};

/// The number of the header with this name, or 0. A name that was deleted and uploaded again has
/// two, and the file on disk is the live one's.
int FindHeader(const Records<HostFileHeader>& headers, std::string_view name) {
  int deleted = 0;
  for (int number = 1; number <= headers.Count(); ++number) {
    const HostFileHeader& header = *headers.Find(number);
    if (!EqualNoCase(TrimRight(header.name.text()), name)) continue;
    if (!header.IsDeleted()) return number;
    if (deleted == 0) deleted = number;
  }
  return deleted;
}

}  // namespace

std::string FoundFile::PathOf(std::string_view name) const {
  const std::string directory = area_.DownloadDirectory();
  return directory.empty() || !IsPlainFileName(name) ? "" : Concat(directory, name);
}

std::optional<HostFileHeader> FoundFile::Header() const {
  if (!HasHeaderFile()) return std::nullopt;
  const Records<HostFileHeader> headers = Must(area_.Files(), kOnHeaders);
  const HostFileHeader* header = headers.Find(FindHeader(headers, name_));
  return header == nullptr ? std::nullopt : std::optional(*header);
}

/// A directory that cannot be looked into is a failure: the file may well be there.
Result<bool> FoundFile::IsOnDisk() const {
  if (Path().empty()) return false;
  const Result<std::int64_t> size = FileSizeByName(Path());
  if (size) return true;
  const bool absent =
      size.code() == DosErrorCode::kFileNotFound || size.code() == DosErrorCode::kPathNotFound;
  return absent ? Result<bool>(false) : size.error();
}

/// Gives whether the file was on disk.
template <typename OnDisk, typename InHeader>
Result<bool> FoundFile::Change(OnDisk on_disk, InHeader in_header) const {
  // The headers are taken first: while a node holds them, the file must stay as it is.
  std::optional<RecordFile<HostFileHeader>> headers;
  int number = 0;
  if (HasHeaderFile()) {
    headers =
        Must(RecordFile<HostFileHeader>::Open(area_.HeaderPath(), OpenMode::kUpdate), kOnHeaders);
    number = FindHeader(Must(headers->ReadAll(), kOnHeaders), name_);
  }
  Result<bool> is_on_disk = IsOnDisk();
  if (!is_on_disk) return is_on_disk;
  if (*is_on_disk) {
    if (const Status changed = on_disk(); !changed) return changed.error();
  }
  if (headers && number > 0) Must(headers->Update(number, in_header), kOnHeaders);
  return is_on_disk;
}

Result<bool> FoundFile::Delete() const {
  return Change([this] { return FileDelete(Path()); },
                [](HostFileHeader& header) { header.marks.Set(FileMark::kDeleted); });
}

Status FoundFile::Rename(std::string_view new_name) const {
  const Result<bool> renamed = Change([&] { return FileRenameOver(Path(), PathOf(new_name)); },
                                      [&](HostFileHeader& header) { header.name = new_name; });
  return renamed ? Status() : renamed.error();
}

}  // namespace kestov
