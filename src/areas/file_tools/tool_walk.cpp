/*
 * Carries a tool through a range of areas: it loads their records, opens their header files and
 * closes the run with a message. The constructor takes the areas in use once, and the tool then
 * calls OpenHeaders for an area at a time. Failed openings are counted there, and Finish reports
 * them before it waits for a key.
 */
#include "areas/file_tools/tool_walk.h"

namespace kestov {
namespace {

void RequireFile(const std::string& path, Statement where) {
  if (!FileExists(path)) ReportFileError({DosErrorCode::kFileNotFound, path}, where);
}

}  // namespace

FileBase FileToolBoard::LoadFileBase() const {
  // Both files are checked before the file base is built, so that a missing one is reported under
  // its own statement.
  RequireFile(suite.HostFile(kFileAreasFile), {Unit::kFileutil, 856});
  RequireFile(suite.HostFile(kFilePathsFile), {Unit::kFileutil, 871});
  return {suite, file_base_directory, {Unit::kFileutil, 857, 625}, {Unit::kFileutil, 878, 627}};
}

FileToolWalk::FileToolWalk(const FileToolBoard& board, FileToolRange range)
    : suite_(board.suite), areas_(board.LoadFileBase().AreasInUse(range.first, range.last)) {
  // Clears the hint of the last question.
  ShowFileToolStatus("");
}

std::optional<FileToolHeaders> FileToolWalk::OpenHeaders(const FileArea& area, OpenMode mode) {
  const std::string path = area.HeaderPath();
  // A missing header file gets a note but is not counted among the areas that Finish reports.
  if (!FileExists(path)) {
    ShowFileToolStatus(suite_.Text(msg::kFileToolsNoHeaderFile));
    return std::nullopt;
  }
  Result<FileToolHeaders> headers = FileToolHeaders::Open(path, mode);
  if (!headers) {
    ShowFileToolStatus(Concat(suite_.Text(msg::kHeaderNotOpened), " '", path, "' area skipped"));
    ++areas_not_opened_;
    return std::nullopt;
  }
  // An empty header file is only noted: the caller still gets it and finds no records.
  if (headers->Count() == 0) ShowFileToolStatus(Concat(suite_.Text(msg::kHeaderEmpty), ' ', path));
  return *std::move(headers);
}

AfterFileTool FileToolWalk::Finish() const {
  std::string status = suite_.Text(msg::kPressAnyKey);
  // The notes of a run pass too quickly to be read, and these areas still need the work.
  if (areas_not_opened_ > 0) {
    status += Concat("  (areas skipped, headers not opened: ", areas_not_opened_, ')');
  }
  ShowFileToolStatus(status);
  return WaitKey() == key::kEsc ? AfterFileTool::kLeave : AfterFileTool::kMenu;
}

void ShowFileToolArea(const FileArea& area, Position at) {
  ShowFileToolValue(Concat(area.number), at, 5);
  ShowFileToolValue(area.record.name.text(), {at.row + 2, at.column}, area.record.name.kWidth);
}

void ShowFileToolFile(const HostFileHeader& header, Position at) {
  ShowFileToolValue(header.name.text(), at, header.name.kWidth);
}

}  // namespace kestov
