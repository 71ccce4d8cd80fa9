// A file that the finder came upon: the file on disk and its header, which change together.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/file_base.h"

namespace kestov {

/// A failure on disk is returned, and leaves the header as it was. One of the header file is fatal.
class FoundFile {
 public:
  FoundFile(FileArea area, std::string name) : area_(std::move(area)), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  /// Empty when the area has no directory, or the name would lead out of it.
  std::string PathOf(std::string_view name) const;
  std::string Path() const { return PathOf(name_); }
  bool HasHeaderFile() const { return FileExists(area_.HeaderPath()); }
  std::optional<HostFileHeader> Header() const;

  /// True when there was a file to remove; the header is marked in either case.
  Result<bool> Delete() const;
  /// A file that has the new name already is replaced, and its header is marked as deleted.
  /// The name of a listed file that would not be replaced on disk fails with kFileExists.
  Status Rename(std::string_view new_name) const;

 private:
  FileArea area_;
  std::string name_;
};

}  // namespace kestov
