/*
 * Writes the file list of each area in a range that the sysop gives, in a short or a long form.
 * RunFilesBbsTool asks for the range and the form, then walks the areas and opens the headers of
 * each one that can take a list. WriteList creates the list, and WriteEntries fills it from the
 * headers and their descriptions. Esc at the box for a list that cannot be created stops the walk,
 * but the run still ends through Finish.
 */
#include "areas/file_tools/list_writing.h"

#include "shared/files_bbs.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr FileToolLabel kLabels[] = {
    {msg::kFileToolsFieldLabels, 53, 63, {8, 13}}, {msg::kFileToolsRunLabels, 1, 6, {14, 15}},
    {msg::kFileToolsRunLabels, 7, 12, {16, 15}},   {msg::kFileToolsRunLabels, 13, 18, {18, 15}},
    {msg::kFileToolsRunLabels, 25, 29, {20, 15}},  {msg::kFileToolsRunLabels, 42, 54, {6, 55}},
    {msg::kFileToolsRunLabels, 68, 73, {14, 49}},  {msg::kFileToolsRunLabels, 55, 66, {18, 43}},
};

/// The count is only shown, so a table that lacks the area leaves its place empty.
std::string FileCountText(const FileArea& area) {
  const std::string path = Concat(area.file_base_directory, kFileCountsFile);
  if (!FileExists(path)) return "";
  const Result<HostAreaFileCounts> count = LoadRecord<HostAreaFileCounts>(path, area.number);
  // Has to come before Must, which is left with the failures that this function does not expect.
  if (count.code() == DosErrorCode::kInputPastEnd) return "";
  return StrFormatNumber(Must(count, {Unit::kFileutil, 264, 269}), "#####");
}

void WriteEntries(FilesBbsWriter list, const FileToolHeaders& headers, HostFileText& descriptions,
                  FileToolCounters& counters) {
  for (const HostFileHeader& header : Must(headers.ReadAll(), {Unit::kFileutil, 314})) {
    ShowFileToolFile(header, {18, 22});
    // A file without a description shows up in the progress panel, but is neither listed nor
    // counted.
    if (header.description_length == 0) continue;
    ShowFileToolValue(StrFormatNumber(header.description_length, "####"), {18, 57}, 4);
    list.Add(header, Must(descriptions.Description(header), {Unit::kFileutil, 322, 324}));
    counters.Add(1);
  }
  Must(list.Finish(), {Unit::kFileutil, 333});
}

/// False when the sysop ends the run.
bool WriteList(const Suite& suite, const FileArea& area, const FileToolHeaders& headers,
               ListForm form, FileToolCounters& counters) {
  ShowFileToolValue(FileCountText(area), {14, 56}, 5);
  // Without descriptions there is nothing to list. The test stands before Create, so no list is
  // begun for such an area, and true lets the run go on.
  if (!FileExists(area.TextPath())) return true;
  HostFileText descriptions = Must(area.Descriptions(), {Unit::kFileutil, 283});

  ShowFileToolValue(FileListPath(area), {20, 22}, 47);
  Result<FilesBbsWriter> list = FilesBbsWriter::Create(area, form);
  // These two failures concern one area, so the sysop may pass over it. Any other failure is left
  // to Must below.
  const bool denied = list.code() == DosErrorCode::kAccessDenied;
  if (denied || list.code() == DosErrorCode::kPathNotFound) {
    const MessageId reason = denied ? msg::kListAccessDenied : msg::kListPathNotFound;
    return ShowMessageBox(suite.Text(reason)) != key::kEsc;
  }
  WriteEntries(Must(std::move(list), {Unit::kFileutil, 294}), headers, descriptions, counters);
  return true;
}

}  // namespace

AfterFileTool RunFilesBbsTool(const FileToolBoard& board) {
  const Suite& suite = board.suite;
  DrawFileToolScreen(suite, kLabels);
  const std::optional<FileToolRange> range = AskFileToolRange(suite, board.max_areas);
  if (!range) return AfterFileTool::kMenu;
  const std::optional<bool> is_short =
      AskFileToolChoice(suite.Text(msg::kLongDescriptionsHint), FileToolOption(8), "Short", "Long");
  if (!is_short) return AfterFileTool::kMenu;
  const ListForm form = *is_short ? ListForm::kShort : ListForm::kLong;

  // The constructor draws both figures, so it has to run after DrawFileToolScreen has drawn the
  // panel.
  FileToolCounters counters;
  FileToolWalk walk(board, *range);
  for (const FileArea& area : walk.areas()) {
    // Tested first, so that no header file is opened for an area whose list cannot be written.
    if (ListWouldGoToCdRom(area)) {
      ShowFileToolStatus(suite.Text(msg::kListOnCdRom));
      continue;
    }
    ShowFileToolArea(area, {14, 22});
    // Held for writing, so that no node adds a file while the list is made.
    const std::optional<FileToolHeaders> headers = walk.OpenHeaders(area, OpenMode::kUpdate);
    // An area whose headers did not open is passed over; only false from WriteList ends the loop.
    if (headers && !WriteList(suite, area, *headers, form, counters)) break;
  }
  return walk.Finish();
}

}  // namespace kestov
