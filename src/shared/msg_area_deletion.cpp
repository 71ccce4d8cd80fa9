#include "shared/msg_area_deletion.h"

#include <algorithm>
#include <map>
#include <set>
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

/// One rewrite serves all the areas, and the new index takes the old one's place in one step.
void DropFromIndex(const Suite& suite, const std::vector<Verdict>& verdicts) {
  std::set<int> removed;
  for (const Verdict& verdict : verdicts) {
    if (verdict.area_to_remove != 0) removed.insert(verdict.area_to_remove);
  }
  if (removed.empty()) return;

  const std::string path = suite.HostFile(kMsgIndexFile);
  auto entries = Must(LoadRecords<HostMsgIndex>(path), {Unit::kMsgdel, 37, 72});
  std::erase_if(entries, [&](const HostMsgIndex& entry) { return removed.contains(entry.area); });
  auto index = Must(RecordFile<HostMsgIndex>::Open(path, OpenMode::kReplace), At(67));
  Must(index.WriteAll(entries), At(77));
  Must(FileCopy(path, suite.HostFile(kIndexBackupFile)), At(87));
  Must(index.Close(), At(89));
}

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

Outcome DeleteAreaFile(const Suite& suite, const std::string& path, MessageId deleted,
                       MessageId missing) {
  const bool present = FileExists(path);
  if (present) {
    if (const Status status = FileDeletePatiently(path); !status)
      return LogFailure(suite, status.error());
  }
  WriteLog(suite, suite.Text(present ? deleted : missing));
  return Outcome::kDone;
}

Outcome RemoveArea(const Suite& suite, OpenMessageBase& base, int number, TextWriter& report) {
  const HostMsgArea area = Must(base.areas.Read(number), At(53));
  WriteLog(suite, suite.Text(msg::kDeletionIndexUpdated));
  report.Write(' ', TrimRight(area.echo_tag.text())).Tab(kReportNameColumn).Line(area.name.text());
  Must(base.areas.Write(number, Cleared(area)), At(97));
  WriteLog(suite, suite.Text(msg::kDeletionRecordCleared));

  Outcome outcome = DeleteAreaFile(suite, AreaFilePath(base.path, number, "MH"),
                                   msg::kDeletionHeadersDeleted, msg::kDeletionNoHeaders);
  outcome |= DeleteAreaFile(suite, AreaFilePath(base.path, number, "MT"),
                            msg::kDeletionTextsDeleted, msg::kDeletionNoTexts);

  Must(base.exports.Write(number, 0), At(128));
  Must(base.replies.Write(number, 0), At(136));
  WriteLog(suite, suite.Text(msg::kDeletionExportReset));
  WriteLog(suite, suite.Text(msg::kDeletionReplyReset));
  return outcome;
}

Outcome CarryOut(const Suite& suite, const std::vector<Verdict>& verdicts, OpenMessageBase& base,
                 TextWriter& report) {
  // The index goes first: while an area still has its tag, another run can finish the work.
  DropFromIndex(suite, verdicts);

  Outcome outcome = Outcome::kDone;
  int removed = 0;
  int not_empty = 0;
  for (const Verdict& verdict : verdicts) {
    WriteLog(suite, StatusText("Processing ", verdict.line), Echo::kYes);
    for (int area = 0; area < verdict.areas_with_messages; ++area, ++not_empty) {
      WriteLog(suite, suite.Text(msg::kDeletionNotEmpty));
    }
    if (verdict.not_found) WriteLog(suite, suite.Text(msg::kDeletionNotFound));
    if (verdict.area_to_remove == 0) continue;
    outcome |= RemoveArea(suite, base, verdict.area_to_remove, report);
    ++removed;
  }
  base.Close();

  WriteLog(suite, Concat(removed, " message areas removed"));
  WriteLog(suite, Concat(not_empty, " message areas not removed because not empty"));
  WriteLog(suite, Concat(std::ranges::count_if(verdicts, &Verdict::not_found),
                         " message areas not found in message base"));
  return outcome;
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
  auto report = TextWriter::Open(suite.File(kReportFile));
  if (!report) return LogFailure(suite, report.error());
  WriteReportHead(*report, suite);
  WriteLog(suite, suite.Text(msg::kDeletionStarted));
  WriteLog(suite, Concat(max_areas, suite.Text(msg::kDeletionAreasSearched)));
  WriteLog(suite, Concat(suite.Text(msg::kDeletionMessagePath), " '", message_path, '\''));

  // Every line is judged before anything changes, so a count that cannot be read harms nothing.
  AreasByTag tags = IndexTags(base, max_areas);
  std::vector<Verdict> verdicts;
  for (const std::string& line : *lines) verdicts.push_back(Judge(line, tags, base));

  Outcome outcome = CarryOut(suite, verdicts, base, *report);
  WriteLog(suite, suite.Text(msg::kDeletionEnded));
  for (const Status& status :
       {report->Close(), FileDeletePatiently(suite.File(kMsgDeletionListFile))}) {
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
