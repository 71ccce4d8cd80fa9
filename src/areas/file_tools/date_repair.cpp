#include "areas/file_tools/date_repair.h"

#include <algorithm>

#include "primitives/dates.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr FileToolLabel kLabels[] = {
    {msg::kFileToolsFieldLabels, 23, 33, {8, 13}}, {msg::kFileToolsRunLabels, 1, 6, {15, 15}},
    {msg::kFileToolsRunLabels, 7, 12, {17, 15}},   {msg::kFileToolsRunLabels, 13, 18, {19, 15}},
    {msg::kFileToolsRunLabels, 19, 23, {19, 43}},  {msg::kFileToolsRunLabels, 30, 40, {6, 56}},
};

constexpr int kTypedWidth = 6;
constexpr int kShownWidth = 8;

std::string TodayAsTyped() { return ZeroPadded(ToDdmmyy(Today()), kTypedWidth); }

/// From DDMMYY, DMMYY or DMYY, with the day brought into its month. Nothing without a real month.
std::optional<Date> ParseTypedDate(std::string digits) {
  if (digits.empty()) digits = TodayAsTyped();
  if (digits.size() < 4) return std::nullopt;
  if (digits.size() == 4) digits.insert(1, "0");
  const int number = WholeValue(digits);
  const int short_year = number % 100;
  const int year = short_year + (short_year > 80 ? 1900 : 2000);
  const int month = number / 100 % 100;
  const int last_day = MonthLength(year, month);
  if (last_day == 0) return std::nullopt;
  return Date{year, month, std::clamp(number / 10000, 1, last_day)};
}

std::optional<Date> AskReplacement(const Suite& suite) {
  constexpr Position kAt = FileToolOption(8);
  constexpr FileToolLimits kLimits{1'01'00, 31'12'99};
  ShowFileToolStatus(suite.Text(msg::kFileToolsDateHint));
  for (std::string text = TodayAsTyped(); EditFileToolNumber(text, kAt, kTypedWidth, kLimits);) {
    if (const std::optional<Date> date = ParseTypedDate(text)) {
      ShowFileToolValue(ShortDate(*date, DateOrder::kDayFirst, '/'), kAt, kShownWidth);
      return date;
    }
    TonePlay(Tune::kRefused);
  }
  return std::nullopt;
}

/// Gives the number of dates that were replaced. Having no date is not a fault.
int RepairDates(HostFileHeader& header, const Date& replacement) {
  int repaired = 0;
  const auto repair = [&](HostPackedDate& date) {
    if (date.empty() || DateToDays(date.date())) return;
    date = replacement;
    ++repaired;
  };
  repair(header.uploaded);
  repair(header.file_date);
  if (header.downloads > 0) repair(header.last_download);
  return repaired;
}

void ShowFile(const HostFileHeader& header, DateOrder order) {
  ShowFileToolFile(header, {19, 27});
  ShowFileToolValue(header.uploaded.empty() ? "" : ShortDate(header.uploaded.date(), order, '/'),
                    {19, 49}, kShownWidth);
}

Status RepairArea(FileToolHeaders& file, const Date& replacement, DateOrder order,
                  FileToolCounters& counters) {
  Result<Records<HostFileHeader>> headers = file.ReadAll();
  if (!headers) return headers.error();
  for (int number = 1; number <= headers->Count(); ++number) {
    HostFileHeader& header = *headers->Find(number);
    ShowFile(header, order);
    const int repaired = RepairDates(header, replacement);
    if (repaired == 0) continue;
    if (Status written = file.Write(number, header); !written) return written;
    counters.Add(repaired);
  }
  return file.Close();
}

}  // namespace

AfterFileTool RunDateRepairTool(const FileToolBoard& board) {
  const Suite& suite = board.suite;
  DrawFileToolScreen(suite, kLabels);
  const std::optional<FileToolRange> range = AskFileToolRange(suite, board.max_areas);
  if (!range) return AfterFileTool::kMenu;
  const std::optional<Date> replacement = AskReplacement(suite);
  if (!replacement) return AfterFileTool::kMenu;

  FileToolCounters counters;
  FileToolWalk walk(board, *range);
  for (const FileArea& area : walk.areas()) {
    if (StrIsBlank(area.record.name.text())) continue;
    ShowFileToolArea(area, {15, 27});
    std::optional<FileToolHeaders> headers = walk.OpenHeaders(area, OpenMode::kUpdate);
    if (!headers) continue;
    const Status status = RepairArea(*headers, *replacement, suite.config.date_order(), counters);
    if (!status && ShowMessageBox(Describe(status.error())) == key::kEsc) break;
  }
  return walk.Finish();
}

}  // namespace kestov
