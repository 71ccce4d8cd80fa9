#include "batch/files/file_jobs.h"
#include "batch/files/job_file_base.h"
#include "primitives/screen.h"
#include "shared/files_bbs.h"

namespace kestov {
namespace {

constexpr Unit kUnit = Unit::kFileutil;

/// A figure that shows how far the job has come, with its label to the left of it.
struct Gauge {
  std::string_view label;
  Position at;
};

constexpr Gauge kFileCount{"Files in area:", {14, 56}};
constexpr Gauge kFileName{"File:", {18, 22}};
constexpr Gauge kTextLength{"Description length:", {18, 57}};
constexpr Gauge kListPath{"List:", {20, 22}};
constexpr int kLastScrollingRow = 12;
constexpr int kRowBelowGauges = 22;

void DrawGaugeLabels() {
  for (const auto& [label, at] : {kFileCount, kFileName, kTextLength, kListPath}) {
    ScreenPrintAt(label, at.row, at.column - StrLength(label) - 1, colour::kGrey);
  }
}

void Show(const Gauge& gauge, std::string_view value) {
  ScreenPrintAt(value, gauge.at, colour::kLightCyan);
}

/// Gives the number of description bytes.
std::int64_t AddEntries(FilesBbsWriter& list, const Records<HostFileHeader>& headers,
                        HostFileText& descriptions) {
  std::int64_t bytes = 0;
  for (const HostFileHeader& header : headers) {
    Show(kFileName, Fit(header.name.text(), 12));
    if (header.description_length == 0) continue;
    Show(kTextLength, StrFormatNumber(header.description_length, "####"));
    const std::string_view text = Must(descriptions.Description(header), {kUnit, 322, 324});
    list.Add(header, text);
    bytes += std::ssize(text);
  }
  return bytes;
}

Outcome ReportUncreatedList(const Suite& suite, const FileArea& area, const FileError& error) {
  const bool denied = error.code == DosErrorCode::kAccessDenied;
  if (!denied && error.code != DosErrorCode::kPathNotFound) ReportFileError(error, {kUnit, 294});
  WriteLog(suite, suite.Text(denied ? msg::kListAccessDenied : msg::kListPathNotFound));
  // An area that names no place for a list is owed none.
  return FileListPath(area).empty() ? Outcome::kDone : LogFailure(suite, error);
}

Outcome WriteList(const Suite& suite, const FileArea& area, const Records<HostFileHeader>& headers,
                  ListForm form) {
  HostFileText descriptions = Must(area.Descriptions(), {kUnit, 283});
  Show(kListPath, Fit(FileListPath(area), 47));
  Result<FilesBbsWriter> list = FilesBbsWriter::Create(area, form);
  if (!list) return ReportUncreatedList(suite, area, list.error());
  const std::int64_t bytes = AddEntries(*list, headers, descriptions);
  Must(list->Finish(), {kUnit, 333});
  WriteLog(suite, StatusText("Wrote ", bytes, " of descriptions for area ", area.number));
  return Outcome::kDone;
}

/// Holding the header file keeps other writers off the area until its list is done. Nothing when
/// the area is passed over. A header file that cannot be opened, as when another writer holds it
/// past the wait, costs the area its new list: that is shown, and fails the job.
std::optional<RecordFile<HostFileHeader>> HoldHeaders(const Suite& suite, const FileArea& area,
                                                      Outcome& outcome) {
  const std::string path = area.HeaderPath();
  if (!FileExists(path)) {
    WriteLog(suite,
             StatusText("FILESBBS: Unable to locate file ", path, " for area ", area.number));
    return std::nullopt;
  }
  auto file = RecordFile<HostFileHeader>::Open(path, OpenMode::kUpdate);
  if (!file) {
    WriteLog(suite, Concat(suite.Text(msg::kHeaderNotOpened), " '", path, "' area skipped"));
    // Under the area's own line, and short enough for one row whatever the path.
    PrintLine(
        StatusText(suite.Text(msg::kHeaderNotOpened), ' ', FileNameOf(path), ", area skipped"));
    outcome = Outcome::kFailed;
    return std::nullopt;
  }
  if (file->Count() == 0) WriteLog(suite, Concat(suite.Text(msg::kHeaderEmpty), ' ', path));
  return *std::move(file);
}

}  // namespace

Outcome WriteFilesBbs(const JobRequest& request) {
  const Suite& suite = request.suite;
  const ListForm form = request.HasOption("LONG") ? ListForm::kShort : ListForm::kLong;
  const FileBase base = LoadJobFileBase(request, {{Unit::kKstvmisc, 856}, {kUnit, 857}},
                                        {{kUnit, 871}, {kUnit, 878}});
  const auto counts = LoadJobFileCounts(request, {kUnit, 264, 269});
  ScreenClear();
  SetViewport(1, kLastScrollingRow);
  DrawGaugeLabels();

  Outcome outcome = Outcome::kDone;
  for (const FileArea& area : base.AreasInUse(1, request.host.max_file_areas)) {
    if (ListWouldGoToCdRom(area)) {
      WriteLog(suite, suite.Text(msg::kListOnCdRom));
      continue;
    }
    PrintLine(StatusText("Processing area ", StrFormatNumber(area.number, "##### "),
                         area.record.name.text()));
    if (OnUnsetDrive(suite, FileListPath(area))) {
      outcome = Outcome::kFailed;
      continue;
    }
    const auto headers = HoldHeaders(suite, area, outcome);
    if (!headers) continue;
    if (counts) Show(kFileCount, StrFormatNumber(counts->OrEmpty(area.number), "#####"));
    if (!FileExists(area.TextPath())) continue;
    outcome |= WriteList(suite, area, Must(headers->ReadAll(), {kUnit, 314}), form);
  }
  SetViewport(1, kStatusRow);
  Locate({kRowBelowGauges, 1});
  WriteLog(suite, suite.Text(msg::kBatchFilesBbsEnded));
  return outcome;
}

}  // namespace kestov
