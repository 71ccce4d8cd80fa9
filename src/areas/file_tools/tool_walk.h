// A file-base tool's run over a range of areas: their records, their header files, and its end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "areas/file_tools/tool_screen.h"
#include "shared/file_base.h"

namespace kestov {

/// What the tools work on.
struct FileToolBoard {
  const Suite& suite;
  int max_areas;
  std::string file_base_directory;

  /// As the host's files stand now. It is fatal when they cannot be read.
  FileBase LoadFileBase() const;
};

enum class AfterFileTool { kMenu, kLeave };

using FileToolHeaders = RecordFile<HostFileHeader>;

class FileToolWalk {
 public:
  FileToolWalk(const FileToolBoard& board, FileToolRange range);

  /// The areas of the range that are in use.
  const std::vector<FileArea>& areas() const { return areas_; }
  /// Nothing, and a note on the status line, when the area has to be passed over.
  std::optional<FileToolHeaders> OpenHeaders(const FileArea& area, OpenMode mode);
  /// Says that the run is over, and waits for a key.
  AfterFileTool Finish() const;

 private:
  const Suite& suite_;
  std::vector<FileArea> areas_;
  int areas_not_opened_ = 0;
};

/// The area's number at this place of the Progress panel, and its name two rows below.
void ShowFileToolArea(const FileArea& area, Position at);
void ShowFileToolFile(const HostFileHeader& header, Position at);

}  // namespace kestov
