#include "batch/messages/empty_area_report.h"

#include "primitives/numbers.h"
#include "primitives/text_writer.h"
#include "records/history.h"
#include "records/host_messages.h"
#include "records/host_system.h"
#include "shared/msg_area_deletion.h"

namespace kestov {
namespace {

constexpr std::string_view kReportFile = "MSGBASE.RPT";
constexpr int kReportWidth = 78;
constexpr int kLabelWidth = 15;
constexpr int kLabelsPerMessage = 5;

constexpr Statement At(int statement) { return {Unit::kMsgReport, statement}; }

struct EmptyArea {
  int history_number;
  const MsgAreaHistory& history;
  const HostMsgArea* record;  ///< Null when the area can no longer be found.
};

/// The names and addresses that the areas refer to. The host need not have either file.
struct Directories {
  Records<HostMsgGroup> groups;
  std::vector<NodeAddress> own_addresses;
};

/// Ends the program when the file is missing.
template <typename Record>
Records<Record> LoadRequired(const Suite& suite, const std::string& path, MessageId when_missing,
                             int statement_of_read) {
  if (!FileExists(path)) {
    WriteLog(suite, suite.Text(when_missing), Echo::kYes);
    throw ProgramEnd{Outcome::kFailed};
  }
  return Must(LoadRecords<Record>(path), {Unit::kMsgReport, 39, statement_of_read});
}

std::vector<EmptyArea> PickEmptyAreas(const Records<MsgAreaHistory>& histories,
                                      const Records<HostMsgArea>& areas, int threshold) {
  std::vector<EmptyArea> picked;
  for (int number = 1; number <= histories.Count(); ++number) {
    const MsgAreaHistory& history = histories[number - 1];
    if (history.identity.empty() || history.empty_runs <= threshold) continue;
    picked.push_back({number, history, areas.Find(history.area)});
  }
  return picked;
}

bool StillExists(const EmptyArea& area) {
  return !area.history.marks.Has(HistoryMark::kGone) && area.record != nullptr &&
         EqualNoCase(area.history.identity.text(), area.record->echo_tag.text());
}

void WriteDeletionList(const Suite& suite, const std::vector<EmptyArea>& picked) {
  // After a failure there is no list at all: an old one or a torn tag could name the wrong area.
  const std::string path = suite.File(kMsgDeletionListFile);
  Must(FileDeleteIfPresent(path), At(44));
  TextWriter list = Must(TextWriter::Open(path, OpenMode::kReplace), At(44));
  int count = 0;
  for (const EmptyArea& area : picked) {
    if (!StillExists(area)) continue;
    // One line for each tag, whatever it holds: a line break inside a tag would give the deletion
    // job a second line, and with it an area that nobody picked. The printable form of a tag that
    // holds control characters is no tag of the area, and the deletion job lets it name none; nor
    // does it remove any area for a line that could stand for more than one.
    list.Line(PrintableText(area.record->echo_tag.text()));
    ++count;
  }
  Must(list.Close(), At(77));
  WriteLog(suite, StatusText(count, ' ', suite.Text(msg::kEmptyAreasTagsListed)), Echo::kYes);
}

Directories LoadDirectories(const Suite& suite) {
  Directories directories;
  if (const std::string path = suite.HostFile(kMsgGroupsFile); FileExists(path)) {
    directories.groups = Must(LoadRecords<HostMsgGroup>(path), At(39));
  }
  if (const std::string path = suite.HostFile(kConstantsFile); FileExists(path)) {
    const auto file = Must(RecordFile<HostConstants>::Open(path), At(39));
    const HostConstants constants = Must(file.Read(1, kHostMaximaLength), At(152));
    directories.own_addresses.assign(constants.own_addresses.begin(),
                                     constants.own_addresses.end());
  }
  return directories;
}

/// Unlike NodeAddress::Text(), with every part unsigned.
std::string AddressText(const NodeAddress& address) {
  const auto zone = static_cast<std::uint16_t>(address.zone);
  const auto point = static_cast<std::uint16_t>(address.point);
  return Concat(zone, ':', address.net, '/', address.node, point > 0 ? Concat('.', point) : "");
}

std::string OwnAddressText(const Directories& directories, int entry) {
  if (entry < 1 || entry > std::ssize(directories.own_addresses)) return "";
  return AddressText(directories.own_addresses[entry - 1]);
}

std::string EmptySince(const MsgAreaHistory& history) {
  return IsoDate(FromYyyymmdd(history.empty_since));
}

std::string SummaryLine(const MsgAreaHistory& history) {
  return Concat(
      StrFormatNumber(history.area, "##### "), Fit(PrintableText(history.identity.text()), 45),
      StrFormatNumber(history.empty_runs, " #####"), StrFormatNumber(history.export_links, " ###"),
      StrFormatNumber(history.most_messages, " ##### "), EmptySince(history));
}

/// What follows each label of a detail block. A subheading has nothing after it. Names and tags
/// may come from other boards, and are made printable like the summary line's identity.
std::vector<std::string> DetailValues(const EmptyArea& area, const Directories& directories) {
  const MsgAreaHistory& history = area.history;
  const HostMsgArea record = area.record != nullptr ? *area.record : HostMsgArea{};
  const HostMsgGroup group = directories.groups.OrEmpty(record.group + 1);
  const auto value = [](const auto&... pieces) { return Concat(' ', pieces...); };
  const auto setting = [&](const auto&... pieces) {
    return area.record != nullptr ? value(pieces...) : value();
  };
  return {value(history.area),
          value(area.history_number),
          setting(PrintableText(record.name.text())),
          setting(PrintableText(record.echo_tag.text())),
          setting(record.group, ' ', PrintableText(group.name.text())),
          value(history.uplink.zone == 0 ? "" : AddressText(history.uplink)),
          value(EmptySince(history)),
          value(history.empty_runs),
          value(history.previous_area),
          setting(OwnAddressText(directories, record.own_address)),
          "",
          value(history.most_messages),
          "",
          setting(record.keep_received_days),
          setting(record.keep_days),
          setting(record.preserved_messages),
          setting(record.max_messages)};
}

std::vector<std::string> DetailLabels(const Suite& suite) {
  std::vector<std::string> labels;
  for (const MessageId id : {msg::kEmptyAreasLabels1, msg::kEmptyAreasLabels2,
                             msg::kEmptyAreasLabels3, msg::kEmptyAreasLabels4}) {
    for (int slot = 0; slot < kLabelsPerMessage; ++slot) {
      labels.push_back(Columns(suite.Text(id), slot * kLabelWidth + 1, (slot + 1) * kLabelWidth));
    }
  }
  return labels;
}

void EndSection(TextWriter& report) {
  report.Line(Repeat(glyph::kHorizontal, kReportWidth));
  report.Line();
}

void WriteDetails(TextWriter& report, const Suite& suite, const std::vector<EmptyArea>& picked) {
  const Directories directories = LoadDirectories(suite);
  const std::vector<std::string> labels = DetailLabels(suite);
  for (const EmptyArea& area : picked) {
    const std::vector<std::string> values = DetailValues(area, directories);
    for (std::size_t i = 0; i < values.size(); ++i) report.Line(labels[i], values[i]);
    EndSection(report);
  }
}

void WriteReport(const Suite& suite, const std::vector<EmptyArea>& picked, bool with_details) {
  TextWriter report = Must(TextWriter::Open(suite.File(kReportFile)), At(54));
  report.Line();
  report.Line(suite.Text(msg::kEmptyAreasColumns));
  report.Line(Repeat(glyph::kHorizontal, kReportWidth));
  for (const EmptyArea& area : picked) report.Line(SummaryLine(area.history));
  EndSection(report);
  if (with_details) WriteDetails(report, suite, picked);
  Must(report.Close(), At(99));
}

}  // namespace

Outcome ReportMsgBaseHistory(const JobRequest& request) {
  const Suite& suite = request.suite;
  const int threshold = suite.config.empty_runs_threshold;
  WriteLog(suite, suite.Text(msg::kEmptyAreasStarted), Echo::kYes);
  WriteLog(suite, Concat(suite.Text(msg::kEmptyAreasThreshold), ' ', threshold));

  const auto histories = LoadRequired<MsgAreaHistory>(suite, suite.File(kMsgHistoryFile),
                                                      msg::kEmptyAreasNoHistory, 65);
  const auto areas =
      LoadRequired<HostMsgArea>(suite, suite.HostFile(kMsgAreasFile), msg::kNoMsgAreasFile, 74);
  const std::vector<EmptyArea> picked = PickEmptyAreas(histories, areas, threshold);

  const bool with_details = !request.HasOption("NOS");
  if (request.HasOption("TAG")) {
    WriteDeletionList(suite, picked);
  } else {
    WriteReport(suite, picked, with_details);
  }
  if (!with_details) WriteLog(suite, suite.Text(msg::kEmptyAreasNoDetails), Echo::kYes);
  return Outcome::kDone;
}

}  // namespace kestov
