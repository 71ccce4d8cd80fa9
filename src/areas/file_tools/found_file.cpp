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

/// An area's headers, held against other writers; none when it has no header file. They are taken
/// before a file is touched: while a node holds them, the file must stay as it is.
class HeldHeaders {
 public:
  explicit HeldHeaders(const std::string& path) {
    if (!FileExists(path)) return;
    file_ = Must(RecordFile<HostFileHeader>::Open(path, OpenMode::kUpdate), kOnHeaders);
    headers_ = Must(file_->ReadAll(), kOnHeaders);
  }

  bool HasLive(std::string_view name) const {
    const HostFileHeader* header = headers_.Find(FindHeader(headers_, name));
    return header != nullptr && !header->IsDeleted();
  }

  /// Does nothing when no header has the name.
  template <typename Change>
  void Update(std::string_view name, Change change) {
    const int number = FindHeader(headers_, name);
    if (file_ && number > 0) Must(file_->Update(number, change), kOnHeaders);
  }

 private:
  std::optional<RecordFile<HostFileHeader>> file_;
  Records<HostFileHeader> headers_;
};

void MarkDeleted(HostFileHeader& header) { header.marks.Set(FileMark::kDeleted); }

/// A directory that cannot be looked into is a failure: the file may well be there.
Result<bool> IsOnDisk(const std::string& path) {
  if (path.empty()) return false;
  const Result<std::int64_t> size = FileSizeByName(path);
  if (size) return true;
  const bool absent =
      size.code() == DosErrorCode::kFileNotFound || size.code() == DosErrorCode::kPathNotFound;
  return absent ? Result<bool>(false) : size.error();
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

Result<bool> FoundFile::Delete() const {
  HeldHeaders headers(area_.HeaderPath());
  Result<bool> is_on_disk = IsOnDisk(Path());
  if (!is_on_disk) return is_on_disk;
  if (*is_on_disk) {
    if (const Status deleted = FileDelete(Path()); !deleted) return deleted.error();
  }
  headers.Update(name_, MarkDeleted);
  return is_on_disk;
}

Status FoundFile::Rename(std::string_view new_name) const {
  HeldHeaders headers(area_.HeaderPath());
  const Result<bool> is_on_disk = IsOnDisk(Path());
  if (!is_on_disk) return is_on_disk.error();

  // Two live headers of one name would offer this file under the other's description, size and
  // privacy. The other header goes only together with its file.
  const std::string target = PathOf(new_name);
  const bool is_listed = headers.HasLive(new_name);
  if (is_listed && !(*is_on_disk && FileExists(target))) {
    return FileError{DosErrorCode::kFileExists, std::string(new_name)};
  }
  if (*is_on_disk) {
    if (Status renamed = FileRenameOver(Path(), target); !renamed) return renamed;
  }
  if (is_listed) headers.Update(new_name, MarkDeleted);
  headers.Update(name_, [new_name](HostFileHeader& header) { header.name = new_name; });
  return {};
}

}  // namespace kestov
