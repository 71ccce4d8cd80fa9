/*
 * Builds each report as a list of lines, writes them to a temporary file in the suite directory,
 * shows that file in the text viewer and deletes it. The settings report is drawn from the
 * configuration, while the clean-up report joins two record files by area number. Labels are found
 * by position: a value's place in its list picks the message, so the lists here and the messages
 * must keep the same order.
 */
#include "menu/settings_report.h"

#include <bitset>

#include "primitives/numbers.h"
#include "primitives/text_writer.h"
#include "records/host_files.h"
#include "records/suite_records.h"
#include "shared/log.h"
#include "shared/pickers.h"
#include "shared/toolkit.h"
#include "shared/viewer.h"

namespace kestov {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kReportFile = "KESTOV.TMP";
constexpr int kShortLabelWidth = 16;

constexpr Statement At(int statement) { return {Unit::kSettingsReport, statement}; }

// Replaces the configuration in the caller's own suite, which is why the two entry points take it
// as non-const. It has to run before a report is built, since the builders read suite.config.
void ReloadConfig(Suite& suite) {
  suite.config =
      Must(LoadRecord<KestovConfig>(suite.File(kConfigFile)), {Unit::kSettingsReport, 7, 9});
}

std::string DescribeArchiver(const Suite& suite) {
  const int archiver = suite.config.archiver;
  const std::string name = suite.TextSlot(msg::kArchiveTypes, archiver, 4);
  // Arguments exist only for the numbers 1 to kArchiverCount. For others the line ends after the
  // name, which keeps the index below in range: archiver 1 reads element 0.
  if (archiver < 1 || archiver > kArchiverCount) return name + ' ';
  return Concat(name, Blanks(11), "- Parms ",
                suite.config.archiver_arguments[archiver - 1].padded());
}

/// Each value after its label. The labels are consecutive messages.
void AddSettings(Lines& lines, const Suite& suite, MessageId first_label, const Lines& values) {
  // The first value takes first_label, the third first_label + 2. A value inserted in the middle
  // therefore moves the label of every value after it.
  for (int index = 0; const std::string& value : values) {
    lines.push_back(Concat(suite.Text(first_label + index++), ' ', value));
  }
}

void AddGroupLists(Lines& lines, const Suite& suite) {
  for (int index = 0; index < kGroupListCount; ++index) {
    // One message holds both labels of the line: its first 16 characters go before the list's
    // name, and a later piece goes between the name and the groups.
    const std::string labels = suite.PaddedText(msg::kSettingsGroupLists + index);
    const FileListEntry& list = suite.config.GroupList(index);
    lines.push_back(Concat(Left(labels, kShortLabelWidth), ' ', list.name.padded(),
                           Columns(labels, 31, 40), TrimRight(DescribeFileGroups(list.groups))));
  }
}

void AddFlags(Lines& lines, const Suite& suite) {
  const KestovConfig& config = suite.config;
  // The order of the four flag bytes is that of their labels, from kSettingsFlags on.
  for (int index = 0;
       const std::uint8_t flags : {config.outputs.bits(), config.general.bits(),
                                   config.further.bits(), config.area_and_web.bits()}) {
    std::string line = Fit(suite.Text(msg::kSettingsFlags + index++), kShortLabelWidth);
    // The highest bit comes first, each digit after a blank: flags of 0x05 give 0 0 0 0 0 1 0 1.
    for (const char digit : std::bitset<8>(flags).to_string()) line += {' ', digit};
    lines.push_back(line);
  }
}

Lines ConfigReport(const Suite& suite) {
  const KestovConfig& config = suite.config;
  Lines lines;
  AddSettings(lines, suite, msg::kSettingsNames,
              {
                  config.bbs_name.padded(),
                  config.sysop_name.padded(),
                  config.suite_directory.padded(),
                  config.host_directory.padded(),
                  Concat(config.log_directory.text(), kLogFile),
                  config.list_header_file.padded(),
                  config.screen_directory.padded(),
                  config.archive_directory.padded(),
                  DescribeArchiver(suite),
                  config.header_lines_directory.text() + "KESTOV.HDR",
                  config.offline_text.text(),
                  config.undescribed_text.text(),
                  config.heading_style.text(),
                  config.all_files_list.padded(),
                  config.new_files_list.padded(),
              });
  AddGroupLists(lines, suite);
  AddSettings(
      lines, suite, msg::kSettingsNumbers,
      {Concat(config.highest_level), Concat(config.new_file_days), Concat(config.header_style)});
  AddFlags(lines, suite);
  AddSettings(lines, suite, msg::kLastRunOrLevel, {Concat(config.last_run)});
  return lines;
}

Lines CleanupReport(const Suite& suite) {
  const auto settings = Must(LoadRecords<CleanupSettingRecord>(suite.File(kCleanupFile)), At(76));
  const auto areas = Must(LoadRecords<HostFileArea>(suite.HostFile(kFileAreasFile)), At(68));
  Lines lines;
  // The file areas set the range, so settings beyond the last area are not reported. The settings
  // are asked for by area number, from 1, while areas is indexed from 0.
  for (int area = 1; area <= areas.Count(); ++area) {
    const CleanupValues values = settings.OrEmpty(area).cleanup;
    // Only the value 1 counts as enabled; 0 and any other value leave the area out.
    if (values.enabled != 1) continue;
    lines.push_back(Concat(StrFormatNumber(area, "####"), ' ',
                           PadRight(areas[area - 1].name.text(), 31),
                           "Months: ", StrFormatNumber(values.months, "###"),
                           " D/Loads: ", StrFormatNumber(values.downloads, "###"), ' '));
  }
  return lines;
}

void ViewReport(const Suite& suite, const Lines& lines) {
  constexpr Statement kOnReportFile = At(5);
  // Both reports use this one file name. A report without lines still goes through the file and
  // the viewer.
  const std::string path = suite.File(kReportFile);
  TextWriter report = Must(TextWriter::Open(path), kOnReportFile);
  for (const std::string& line : lines) report.Line(line);
  // The viewer opens the file by its path, so the report must be closed first for all its lines to
  // be there. The file can be deleted only after the viewer has returned.
  Must(report.Close(), kOnReportFile);
  Must(ViewTextFile(path, suite.ScreenColour(4)), kOnReportFile);
  Must(FileDeleteIfPresent(path), kOnReportFile);
}

}  // namespace

void ViewConfigReport(Suite& suite) {
  ReloadConfig(suite);
  ViewReport(suite, ConfigReport(suite));
}

void ViewCleanupReport(Suite& suite) {
  ReloadConfig(suite);
  // A size that cannot be read counts as 0, so a missing file and an empty one both end in the
  // notice, before CleanupReport tries to load the records.
  if (FileSizeByName(suite.File(kCleanupFile)).ValueOr(0) == 0) {
    ShowStatusLine(suite.Text(msg::kSettingsNoCleanupFile));
    WaitKey();
    return;
  }
  ViewReport(suite, CleanupReport(suite));
}

}  // namespace kestov
