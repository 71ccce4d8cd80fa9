#include "areas/file_tools/file_finder.h"

#include <tuple>

#include "areas/file_tools/search_results.h"
#include "records/suite_records.h"

namespace kestov {
namespace {

constexpr std::string_view kResultsFile = "FILEFIND.TMP";

constexpr FileToolLabel kLabels[] = {
    {msg::kFileToolsFieldLabels, 64, 74, {8, 13}},
    {msg::kFileToolsRunLabels, 42, 54, {6, 55}},
};

/// In capitals. Nothing after Esc.
std::optional<std::string> AskSearchText(const Suite& suite) {
  constexpr LineField kField{FileToolOption(8), 8, colour::kWhite};
  ShowFileToolStatus(suite.Text(msg::kFileToolsSearchHint));
  for (std::string text; EditUntilEnterOrEsc(text, kField) == key::kEnter;) {
    if (text.size() < 2) continue;
    if (FileNameValid(text) && !Contains(text, ".")) {
      ShowFileToolValue(text, kField.at, kField.width);
      return StrUpperCase(text);
    }
    TonePlay(Tune::kRefused);
  }
  return std::nullopt;
}

FileFindRecord MatchOf(const HostFileHeader& header, int area) {
  FileFindRecord match;
  match.name = header.name.text();
  match.kilobytes = Round(header.size / 1024.0);
  match.downloads = header.downloads;
  match.area = area;
  match.offline_mark = header.IsOffline() ? "Offline" : "";
  match.private_mark = header.IsPrivate() ? "Private" : "";
  match.deleted_mark = header.IsDeleted() ? "Deleted" : "";
  return match;
}

void ShowMatch(const FileFindRecord& match, int count) {
  constexpr Rect kLines{14, 13, 20, 70};
  ScreenPrintAt(StrFormatNumber(count, " ##### "), 7, 58, colour::kWhiteOnBlue);
  std::string line = Concat(match.name.padded(), ' ', StrFormatNumber(match.kilobytes, "#####kb "),
                            StrFormatNumber(match.downloads, "#####"));
  for (const auto& mark : {match.offline_mark, match.private_mark, match.deleted_mark}) {
    if (!mark.empty()) line += ' ' + mark.text();
  }
  ScreenScrollUp(kLines);
  ScreenPrintAt(line, kLines.bottom, kLines.left, colour::kGrey);
}

void Search(const FileToolBoard& board, FileToolRange range, std::string_view text,
            const std::string& results_path) {
  constexpr Statement kOnWrite{Unit::kFileutil, 669};
  FileToolWalk walk(board, range);
  auto results = Must(RecordFile<FileFindRecord>::Open(results_path, OpenMode::kCreate),
                      {Unit::kFileutil, 620});
  int count = 0;
  ScreenPrintAt(Blanks(7), 7, 58, colour::kWhiteOnBlue);
  for (const FileArea& area : walk.areas()) {
    if (StrIsBlank(area.record.name.text())) continue;
    const std::optional<FileToolHeaders> headers = walk.OpenHeaders(area, OpenMode::kRead);
    if (!headers) continue;
    for (const HostFileHeader& header : Must(headers->ReadAll(), {Unit::kFileutil, 638})) {
      if (!Contains(StrUpperCase(BaseName(header.name.text())), text)) continue;
      const FileFindRecord match = MatchOf(header, area.number);
      Must(results.Write(++count, match), kOnWrite);
      ShowMatch(match, count);
    }
  }
  Must(results.Close(), kOnWrite);
}

}  // namespace

AfterFileTool RunFileFinderTool(const FileToolBoard& board) {
  DrawFileToolScreen(board.suite, kLabels);
  const std::optional<FileToolRange> range = AskFileToolRange(board.suite, board.max_areas);
  if (!range) return AfterFileTool::kMenu;
  const std::optional<std::string> text = AskSearchText(board.suite);
  if (!text) return AfterFileTool::kMenu;

  const std::string path = board.suite.File(kResultsFile);
  Search(board, *range, *text, path);
  const AfterFileTool after = BrowseSearchResults(
      board, Must(LoadRecords<FileFindRecord>(path), {Unit::kFileutil, 699, 1013}));
  // One that stays behind does no harm: the next search starts it afresh.
  std::ignore = FileDelete(path);
  return after;
}

}  // namespace kestov
