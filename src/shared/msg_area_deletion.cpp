#include "shared/msg_area_deletion.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "primitives/screen.h"
#include "primitives/text_writer.h"
#include "records/area_paths.h"
#include "records/host_messages.h"
#include "shared/host.h"
#include "shared/log.h"

namespace kestov {
namespace {

constexpr std::string_view kReportFile = "MSGAREAS.DEL";
constexpr std::string_view kIndexBackupFile = "MESSAGES.BAK";
constexpr int kReportNameColumn = 49;

constexpr Statement At(int statement) { return {Unit::kMsgdel, statement}; }

/// The host's files, held against other writers from the first look to the last change.
struct OpenMessageBase {
  OpenMessageBase(const Suite& suite, const std::string& message_path)
      : path(message_path),
        areas(Open<HostMsgArea>(suite.HostFile(kMsgAreasFile), OpenMode::kUpdate, 29)),
        counts(Open<HostAreaMsgCounts>(Concat(path, kMsgCountsFile), OpenMode::kRead, 31)),
        exports(Open<HostMsgExportTable>(Concat(path, kMsgExportFile), OpenMode::kUpdate, 33)),
        replies(Open<HostMsgReplyTable>(Concat(path, kMsgReplyFile), OpenMode::kUpdate, 35)) {}

  template <typename Record>
  static RecordFile<Record> Open(const std::string& file, OpenMode mode, int statement) {
    return Must(RecordFile<Record>::Open(file, mode), At(statement));
  }

  void Close() {
    Must(areas.Close(), At(97));
    Must(exports.Close(), At(128));
    Must(replies.Close(), At(136));
  }

  std::string path;
  RecordFile<HostMsgArea> areas;
  RecordFile<HostAreaMsgCounts> counts;
  RecordFile<HostMsgExportTable> exports;
  RecordFile<HostMsgReplyTable> replies;
};

/// What one line of the list comes to.
struct Verdict {
  std::string line;
  int areas_with_messages = 0;
  int area_to_remove = 0;  ///< 0 for none.
  bool not_found = false;
};

/// An empty line would match every local area, for those have no tag.
bool NamesATag(std::string_view line) {
  return !line.empty() && line.front() != ' ' && line.front() != ';';
}

/// Areas that share a tag are in the order of their numbers.
using AreasByTag = std::multimap<std::string, int>;

AreasByTag IndexTags(const OpenMessageBase& base, int max_areas) {
  const Records<HostMsgArea> areas = Must(base.areas.ReadAll(), At(53));
  AreasByTag tags;
  for (int number = 1; number <= std::min(max_areas, areas.Count()); ++number) {
    tags.emplace(StrUpperCase(areas[number - 1].echo_tag.text()), number);
  }
  return tags;
}

/// A line takes the first empty area of its tag, which later lines then no longer find.
Verdict Judge(const std::string& line, AreasByTag& tags, const OpenMessageBase& base) {
  Verdict verdict{line};
  if (!NamesATag(line)) return verdict;
  const auto [first, last] = tags.equal_range(StrUpperCase(line));
  verdict.not_found = first == last;
  for (auto match = first; match != last; ++match) {
    if (Must(base.counts.Read(match->second), At(62)) == 0) {
      verdict.area_to_remove = match->second;
      tags.erase(match);
      break;
    }
    ++verdict.areas_with_messages;
  }
  return verdict;
}

/// The index without the area, ready to take the old one's place in one step. The first of a
/// call also leaves the index as it was before the call in MESSAGES.BAK.
class IndexWithout {
 public:
  IndexWithout(const Suite& suite, int area, bool first) : path_(suite.HostFile(kMsgIndexFile)) {
    entries_ = Must(LoadRecords<HostMsgIndex>(path_), {Unit::kMsgdel, 37, 72});
    std::erase_if(entries_, [area](const HostMsgIndex& entry) { return entry.area == area; });
    index_.emplace(Must(RecordFile<HostMsgIndex>::Open(path_, OpenMode::kReplace), At(67)));
    if (first) Must(FileCopy(path_, suite.HostFile(kIndexBackupFile)), At(87));
  }

  void TakeOver() {
    Must(index_->WriteAll(entries_), At(77));
    Must(index_->Close(), At(89));
  }

 private:
  std::string path_;
  Records<HostMsgIndex> entries_;
  std::optional<RecordFile<HostMsgIndex>> index_;
};

/// Levels, flags and limits stay for the next area of this number.
HostMsgArea Cleared(HostMsgArea area) {
  area.name = "";
  area.echo_tag = "";
  area.short_name = "";
  area.type = MsgAreaType::kLocal;
  area.origin_line = "";
  area.own_address = 0;
  area.seen_by = {};
  area.manager_group = 'A';
  area.group = '0';
  area.uplink = 0;
  area.exports = {};
  area.host_256 = 0;
  return area;
}

/// A node that has the file open is given a few seconds to let go.
Outcome DeleteAreaFile(const Suite& suite, const std::string& path, MessageId deleted,
                       MessageId missing) {
  const bool present = FileExists(path);
  if (present) {
    if (const Status status = FileDeletePatiently(path); !status) {
      return LogFailure(suite, status.error());
    }
  }
  WriteLog(suite, suite.Text(present ? deleted : missing));
  return Outcome::kDone;
}

/// The area's tag goes last, so that until then another run finds the area and can finish it;
/// an area whose message files cannot be deleted therefore keeps everything else.
Outcome RemoveArea(const Suite& suite, OpenMessageBase& base, int number, bool first,
                   TextWriter& report) {
  const HostMsgArea area = Must(base.areas.Read(number), At(53));
  IndexWithout index(suite, number, first);
  for (const auto& [prefix, deleted, missing] :
       {std::tuple{"MH", msg::kDeletionHeadersDeleted, msg::kDeletionNoHeaders},
        {"MT", msg::kDeletionTextsDeleted, msg::kDeletionNoTexts}}) {
    const std::string path = AreaFilePath(base.path, number, prefix);
    if (DeleteAreaFile(suite, path, deleted, missing) != Outcome::kDone) return Outcome::kFailed;
  }

  index.TakeOver();
  WriteLog(suite, suite.Text(msg::kDeletionIndexUpdated));
  report.Write(' ', TrimRight(area.echo_tag.text())).Tab(kReportNameColumn).Line(area.name.text());
  Must(base.exports.Write(number, 0), At(128));
  WriteLog(suite, suite.Text(msg::kDeletionExportReset));
  Must(base.replies.Write(number, 0), At(136));
  WriteLog(suite, suite.Text(msg::kDeletionReplyReset));
  Must(base.areas.Write(number, Cleared(area)), At(97));
  WriteLog(suite, suite.Text(msg::kDeletionRecordCleared));
  return Outcome::kDone;
}

/// Gives the lines whose area could not be removed.
std::vector<std::string> CarryOut(const Suite& suite, const std::vector<Verdict>& verdicts,
                                  OpenMessageBase& base, TextWriter& report) {
  std::vector<std::string> still_to_do;
  int removed = 0;
  int not_empty = 0;
  for (const Verdict& verdict : verdicts) {
    WriteLog(suite, StatusText("Processing ", verdict.line), Echo::kYes);
    for (int area = 0; area < verdict.areas_with_messages; ++area, ++not_empty) {
      WriteLog(suite, suite.Text(msg::kDeletionNotEmpty));
    }
    if (verdict.not_found) WriteLog(suite, suite.Text(msg::kDeletionNotFound));
    if (verdict.area_to_remove == 0) continue;
    const bool first = removed == 0 && still_to_do.empty();
    if (RemoveArea(suite, base, verdict.area_to_remove, first, report) == Outcome::kDone) {
      ++removed;
    } else {
      still_to_do.push_back(verdict.line);
    }
  }
  base.Close();

  WriteLog(suite, Concat(removed, " message areas removed"));
  WriteLog(suite, Concat(not_empty, " message areas not removed because not empty"));
  WriteLog(suite, Concat(std::ranges::count_if(verdicts, &Verdict::not_found),
                         " message areas not found in message base"));
  return still_to_do;
}

/// The list is gone once every area on it is; else it keeps what a later run still has to do.
Status SettleList(const Suite& suite, const std::vector<std::string>& still_to_do) {
  const std::string path = suite.File(kMsgDeletionListFile);
  if (still_to_do.empty()) return FileDeletePatiently(path);
  std::string text;
  for (const std::string& line : still_to_do) text += Concat(line, "\r\n");
  return FileReplace(path, text);
}

void WriteReportHead(TextWriter& report, const Suite& suite) {
  for (const MessageId line : {msg::kDeletionReportTitle, msg::kDeletionReportNote,
                               msg::kDeletionReportColumns, msg::kDeletionReportRule}) {
    report.Line(suite.Text(line));
  }
  report.Line(' ');
}

Outcome ActOnList(const Suite& suite, int max_areas, const std::string& message_path) {
  OpenMessageBase base(suite, message_path);
  const auto lines = LoadTextFile(suite.File(kMsgDeletionListFile));
  if (!lines) return LogFailure(suite, lines.error());
  // Beside the old report, which stays until the run is over.
  auto report = TextWriter::Open(suite.File(kReportFile), OpenMode::kReplace);
  if (!report) return LogFailure(suite, report.error());
  WriteReportHead(*report, suite);
  WriteLog(suite, suite.Text(msg::kDeletionStarted));
  WriteLog(suite, Concat(max_areas, suite.Text(msg::kDeletionAreasSearched)));
  WriteLog(suite, Concat(suite.Text(msg::kDeletionMessagePath), " '", message_path, '\''));

  // Every line is judged before anything changes, so a count that cannot be read harms nothing.
  AreasByTag tags = IndexTags(base, max_areas);
  std::vector<Verdict> verdicts;
  for (const std::string& line : *lines) verdicts.push_back(Judge(line, tags, base));

  const std::vector<std::string> still_to_do = CarryOut(suite, verdicts, base, *report);
  Outcome outcome = Outcome::kDone;
  if (!still_to_do.empty()) {
    outcome = Outcome::kFailed;
    WriteLog(suite, suite.Text(msg::kDeletionListKept));
  }
  WriteLog(suite, suite.Text(msg::kDeletionEnded));
  for (const Status& status : {report->Close(), SettleList(suite, still_to_do)}) {
    if (!status) outcome = LogFailure(suite, status.error());
  }
  return outcome;
}

}  // namespace

Outcome DeleteMsgAreas(const Suite& suite, int max_message_areas, const std::string& message_path) {
  ScreenClear();
  WriteLogHeader(suite, suite.Text(msg::kDeletionTitle));
  if (!FileExists(suite.File(kMsgDeletionListFile))) {
    WriteLog(suite, suite.Text(msg::kDeletionNoList), Echo::kYes);
    return Outcome::kDone;
  }
  if (!FileExists(suite.HostFile(kMsgAreasFile))) {
    WriteLog(suite, suite.Text(msg::kNoMsgAreasFile));
    return Outcome::kFailed;
  }
  // Counts that merely lie in the current directory could pass an area with messages as empty.
  if (message_path.empty() && !FindHostConfig(suite.host_directory)) {
    WriteLog(suite, suite.Text(msg::kNoHostConfig), Echo::kYes);
    return Outcome::kFailed;
  }
  return ActOnList(suite, max_message_areas, message_path);
}

}  // namespace kestov
