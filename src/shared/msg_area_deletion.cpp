#include "shared/msg_area_deletion.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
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
  bool holds_messages = false;
  int area_to_remove = 0;  ///< 0 for none.
  bool not_found = false;
  /// When the line names more than one area: their numbers. A line cannot tell them apart, so
  /// none of them is removed.
  std::vector<int> several = {};
};

/// An empty line would match every local area, for those have no tag.
bool NamesATag(std::string_view line) {
  return !line.empty() && line.front() != ' ' && line.front() != ';';
}

/// The areas by their tags in upper case, as they were when the run began.
struct AreaTags {
  std::multimap<std::string, int> areas;
  /// The areas whose tags hold control characters, by the printable forms of those tags. The list
  /// holds a tag only in its printable form, so such a line may stand for the area as well as for
  /// any area whose own tag it is; on its own it names none, since it is not the area's tag.
  std::multimap<std::string, int> printable;
  /// Found by no later line.
  std::set<int> removed;
};

AreaTags IndexTags(const OpenMessageBase& base, int max_areas) {
  const Records<HostMsgArea> areas = Must(base.areas.ReadAll(), At(53));
  AreaTags tags;
  for (int number = 1; number <= std::min(max_areas, areas.Count()); ++number) {
    const std::string tag = StrUpperCase(areas[number - 1].echo_tag.text());
    if (std::string printable = PrintableText(tag); printable != tag) {
      tags.printable.emplace(std::move(printable), number);
    }
    tags.areas.emplace(tag, number);
  }
  return tags;
}

/// A line takes the area of its tag when that area is empty and the only one that the line could
/// stand for. Which areas it could stand for is judged on the message base as the list found it,
/// so that a line that named several areas does not come to name one as others go.
Verdict Judge(const std::string& line, AreaTags& tags, const OpenMessageBase& base) {
  Verdict verdict{line};
  if (!NamesATag(line)) return verdict;
  const std::string tag = StrUpperCase(line);
  std::vector<int> named;
  for (const auto* index : {&tags.areas, &tags.printable}) {
    const auto [first, last] = index->equal_range(tag);
    for (auto match = first; match != last; ++match) named.push_back(match->second);
  }
  if (named.size() > 1) {
    std::ranges::sort(named);
    verdict.several = std::move(named);
    return verdict;
  }
  const auto match = tags.areas.find(tag);
  verdict.not_found = match == tags.areas.end() || tags.removed.contains(match->second);
  if (verdict.not_found) return verdict;
  const int number = match->second;
  if (Must(base.counts.Read(number), At(62)) != 0) {
    verdict.holds_messages = true;
    return verdict;
  }
  verdict.area_to_remove = number;
  tags.removed.insert(number);
  return verdict;
}

/// The index without the removed areas, ready before anything is deleted to take the old one's
/// place in one step; MESSAGES.BAK keeps the index as it was before the call.
class IndexWithout {
 public:
  explicit IndexWithout(const Suite& suite) : path_(suite.HostFile(kMsgIndexFile)) {
    entries_ = Must(LoadRecords<HostMsgIndex>(path_), {Unit::kMsgdel, 37, 72});
    index_.emplace(Must(RecordFile<HostMsgIndex>::Open(path_, OpenMode::kReplace), At(67)));
    Must(FileCopy(path_, suite.HostFile(kIndexBackupFile)), At(87));
  }

  void TakeOver(const std::vector<int>& removed) {
    std::erase_if(entries_, [&removed](const HostMsgIndex& entry) {
      return std::ranges::find(removed, entry.area) != removed.end();
    });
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

/// What deleting an area's message files came to, logged later in the area's own lines.
struct FilesDeleted {
  std::vector<MessageId> lines;
  std::optional<FileError> failure;
};

/// A node that has a file open is given a few seconds to let go. The text file is left alone
/// when the header file cannot go.
FilesDeleted DeleteAreaFiles(const std::string& message_path, int number) {
  FilesDeleted result;
  for (const auto& [prefix, deleted, missing] :
       {std::tuple{"MH", msg::kDeletionHeadersDeleted, msg::kDeletionNoHeaders},
        {"MT", msg::kDeletionTextsDeleted, msg::kDeletionNoTexts}}) {
    const std::string path = AreaFilePath(message_path, number, prefix);
    const bool present = FileExists(path);
    if (present) {
      if (const Status status = FileDeletePatiently(path); !status) {
        result.failure = status.error();
        return result;
      }
    }
    result.lines.push_back(present ? deleted : missing);
  }
  return result;
}

/// An area's message files go first, then the index entries of every area whose files went, and
/// the record last: until its tag is cleared another run finds the area and can finish it, and
/// an area whose message files cannot be deleted keeps everything else. Gives the lines whose
/// area could not be removed.
std::vector<std::string> CarryOut(const Suite& suite, const std::vector<Verdict>& verdicts,
                                  OpenMessageBase& base, TextWriter& report) {
  std::vector<FilesDeleted> files(verdicts.size());
  std::vector<int> removed;
  std::optional<IndexWithout> index;
  if (std::ranges::any_of(verdicts, &Verdict::area_to_remove)) index.emplace(suite);
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    if (const int area = verdicts[i].area_to_remove; area != 0) {
      files[i] = DeleteAreaFiles(base.path, area);
      if (!files[i].failure) removed.push_back(area);
    }
  }
  // One new index for the whole list, since each new index is written whole and to the disk.
  if (!removed.empty()) index->TakeOver(removed);

  std::vector<std::string> still_to_do;
  int not_empty = 0;
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    const Verdict& verdict = verdicts[i];
    WriteLog(suite, StatusText("Processing ", verdict.line), Echo::kYes);
    if (verdict.holds_messages) {
      WriteLog(suite, suite.Text(msg::kDeletionNotEmpty));
      ++not_empty;
    }
    if (verdict.not_found) WriteLog(suite, suite.Text(msg::kDeletionNotFound));
    if (!verdict.several.empty()) {
      std::string numbers;
      for (const int area : verdict.several) numbers += Concat(numbers.empty() ? " " : ", ", area);
      WriteLog(suite, Concat(suite.Text(msg::kDeletionSeveralAreas), numbers));
    }
    const int number = verdict.area_to_remove;
    if (number == 0) continue;
    if (files[i].failure) {
      for (const MessageId line : files[i].lines) WriteLog(suite, suite.Text(line));
      LogFailure(suite, *files[i].failure);
      still_to_do.push_back(verdict.line);
      continue;
    }
    const HostMsgArea area = Must(base.areas.Read(number), At(53));
    Must(base.exports.Write(number, 0), At(128));
    Must(base.replies.Write(number, 0), At(136));
    Must(base.areas.Write(number, Cleared(area)), At(97));
    report.Write(' ', TrimRight(PrintableText(area.echo_tag.text())))
        .Tab(kReportNameColumn)
        .Line(PrintableText(area.name.text()));
    // The area's lines come in their usual order, now that all of it is done.
    WriteLog(suite, suite.Text(msg::kDeletionIndexUpdated));
    WriteLog(suite, suite.Text(msg::kDeletionRecordCleared));
    for (const MessageId line : files[i].lines) WriteLog(suite, suite.Text(line));
    WriteLog(suite, suite.Text(msg::kDeletionExportReset));
    WriteLog(suite, suite.Text(msg::kDeletionReplyReset));
  }
  base.Close();

  WriteLog(suite, Concat(std::ssize(removed), " message areas removed"));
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
  AreaTags tags = IndexTags(base, max_areas);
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
