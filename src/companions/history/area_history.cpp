#include "companions/history/area_history.h"

#include <unordered_map>
#include <utility>

#include "records/history.h"
#include "records/host_messages.h"
#include "shared/host.h"
#include "shared/log.h"

namespace kestov {
namespace {

/// What an area is known by, whatever its number.
std::string Identity(const HostMsgArea& area) {
  const std::string_view text = area.IsEcho() ? area.echo_tag.text() : area.name.text();
  return StrUpperCase(TrimRight(StrReplaceChar(text, '\0', ' ')));
}

bool HasHistory(const HostMsgArea& area) {
  return !area.echo_tag.empty() || area.type <= MsgAreaType::kNetMail ||
         area.type == MsgAreaType::kInternet;
}

/// The message base as it is today, read once.
class MessageBase {
 public:
  MessageBase(const Suite& suite, int max_areas, const Records<HostMsgArea>& areas,
              Records<HostAreaMsgCounts> counts, bool recount_today)
      : recount_today_(recount_today),
        areas_(areas),
        counts_(std::move(counts)),
        links_(LoadRecords<HostEchoLink>(suite.HostFile(kEchoLinksFile))),
        day_index_(DayOfYearIndex(today_, suite.Text(msg::kMonthLengths))) {
    for (int number = 1; number <= std::min(areas_.Count(), max_areas); ++number) {
      first_with_identity_.emplace(Identity(*areas_.Find(number)), number);
    }
  }

  MsgAreaHistory Begin(int number) const {
    MsgAreaHistory history{};
    history.area = number;
    history.updated = ToYyyymmdd(today_);
    const HostMsgArea* area = areas_.Find(number);
    if (area == nullptr || !HasHistory(*area)) {
      history.marks.Set(HistoryMark::kGone);
      return history;
    }
    history.identity = Identity(*area);
    if (counts_.Find(number) != nullptr) TakeFigures(history, *area);
    return history;
  }

  /// True for a miss: the area was not under its last number. A record stamped today was counted
  /// today already, by a run cut short before it could store the day; only a forced run counts
  /// the day again.
  bool Continue(MsgAreaHistory& history) const {
    if (history.marks.Has(HistoryMark::kGone)) return false;
    if (!recount_today_ && history.updated == ToYyyymmdd(today_)) return false;
    const int number = NumberOf(history);
    const bool miss = number == 0 || number != history.area;
    // Without a count the record stays as it is, lest a busy area be taken for an empty one.
    if (number != 0 && counts_.Find(number) == nullptr) return miss;

    if (miss) history.previous_area = history.area;
    history.area = number;
    history.updated = ToYyyymmdd(today_);
    if (const HostMsgArea* area = areas_.Find(number)) {
      TakeFigures(history, *area);
      history.export_links = static_cast<std::uint8_t>(std::min(area->exports.Count(), 255));
    } else {
      history.messages = 0;
      history.marks.Set(HistoryMark::kGone);
    }
    return miss;
  }

 private:
  /// 0 when the area is gone.
  int NumberOf(const MsgAreaHistory& history) const {
    const std::string identity = history.identity.text();
    const HostMsgArea* area = areas_.Find(history.area);
    if (area != nullptr && Identity(*area) == identity) return history.area;
    const auto found = first_with_identity_.find(identity);
    return found == first_with_identity_.end() ? 0 : found->second;
  }

  void TakeFigures(MsgAreaHistory& history, const HostMsgArea& area) const {
    const int count = counts_.OrEmpty(history.area);
    history.messages = count;
    history.messages_by_day[day_index_] = count;
    history.most_messages = std::max<int>(history.most_messages, count);
    if (count > 0) {
      history.empty_since = 0;
      history.empty_runs = 0;
    } else {
      if (history.empty_runs == 0) history.empty_since = ToYyyymmdd(today_);
      history.empty_runs += 1;
    }
    if (links_) history.uplink = links_->OrEmpty(area.uplink).address;
  }

  const Date today_ = Today();
  const bool recount_today_;
  const Records<HostMsgArea>& areas_;
  const Records<HostAreaMsgCounts> counts_;
  const Result<Records<HostEchoLink>> links_;
  const int day_index_;
  std::unordered_map<std::string, int> first_with_identity_;
};

/// A shrunk message base is a lasting condition, not a passing fault: the day is still stored.
void CheckSize(const Suite& suite, int records, int max_areas,
               const std::function<void()>& commit) {
  if (records > max_areas) {
    commit();
    WriteLog(suite, StatusText("WARNING: Harbex Message base file has shrunk. Cannot continue"));
    throw ProgramEnd{Outcome::kFailed};
  }
  if (records > 0 && records < max_areas) {
    WriteLog(suite, StatusText("MSGBASE.HST extended by ", max_areas - records, " areas"));
  }
}

/// The old history stays whole until the new one is, for it cannot be made again.
Status UpdateFile(const Suite& suite, int max_areas, const MessageBase& base,
                  const std::function<void()>& commit) {
  const std::string path = suite.File(kMsgHistoryFile);
  // Taken before the old records are read, so that no other writer can come in between.
  Result<File> replacement = FileOpenPatiently(path, OpenMode::kReplace);
  if (!replacement) return replacement.error();
  Result<Records<MsgAreaHistory>> histories = Records<MsgAreaHistory>();
  if (FileExists(path)) histories = LoadRecords<MsgAreaHistory>(path);
  if (!histories) return histories.error();
  CheckSize(suite, histories->Count(), max_areas, commit);

  int misses = 0;
  for (MsgAreaHistory& history : *histories) misses += base.Continue(history) ? 1 : 0;
  while (histories->Count() < max_areas) histories->push_back(base.Begin(histories->Count() + 1));
  WriteLog(suite, StatusText(misses, " message base misses occured"));
  const Status written = replacement->Write(0, BytesOf(std::span(std::as_const(*histories))));
  if (!written) return written;
  if (const Status closed = replacement->Close(); !closed) return closed;
  commit();
  return {};
}

}  // namespace

Result<Outcome> UpdateAreaHistory(const Suite& suite, int max_areas, const std::string& host_config,
                                  const Records<HostMsgArea>& areas, bool recount_today,
                                  const std::function<void()>& commit) {
  const Result<HostPaths> paths = ReadHostPaths(host_config);
  if (!paths) return paths.error();
  auto counts = LoadRecords<HostAreaMsgCounts>(Concat(paths->messages, kMsgCountsFile));
  const Outcome outcome = counts ? Outcome::kDone : LogFailure(suite, counts.error());

  const MessageBase base(suite, max_areas, areas, std::move(counts).ValueOr({}), recount_today);
  const Status written = UpdateFile(suite, max_areas, base, commit);
  if (!written) return written.error();
  return outcome;
}

}  // namespace kestov
