// An area's FILES.BBS: one entry of name and description for each described file.
#pragma once

#include <string>
#include <string_view>

#include "primitives/text_writer.h"
#include "shared/file_base.h"

namespace kestov {

/// The list that the path record names, or FILES.BBS in the download directory.
/// Empty when the record has neither.
std::string FileListPath(const FileArea& area);

/// True when the list would go to the disc that holds the area's files.
bool ListWouldGoToCdRom(const FileArea& area);

/// The short form cuts a description after 60 characters; the long form wraps it.
enum class ListForm { kShort, kLong };

/// The old list stays in place until Finish() has succeeded.
class FilesBbsWriter {
 public:
  /// An area without a place for its list fails with kPathNotFound.
  static Result<FilesBbsWriter> Create(const FileArea& area, ListForm form);

  /// For a header whose stored description length is above 0; the others get no entry.
  void Add(const HostFileHeader& header, std::string_view description);
  Status Finish() { return list_.Close(); }

 private:
  FilesBbsWriter(TextWriter list, ListForm form) : list_(std::move(list)), form_(form) {}

  TextWriter list_;
  ListForm form_;
};

}  // namespace kestov
