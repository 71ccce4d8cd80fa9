/*
 * Holds what the history displays have in common: printing labels, the key line, moving through
 * numbered items and exporting days. ExportDayHistory leaves the form of a line to the function it
 * is given, and WriteDays runs that over the days in their stored order. Either an error or the
 * count of days is then reported in a message box.
 */
#include "config/history/history_display.h"

#include "primitives/numbers.h"
#include "primitives/text_writer.h"

namespace kestov {
namespace {

Status WriteDays(const std::string& path, const DayHistory& days,
                 const std::function<std::string(const DayHistoryRecord&)>& line_of) {
  Result<TextWriter> writer = TextWriter::Open(path);
  if (!writer) return writer.error();
  for (const DayHistoryRecord& day : days) writer->Line(line_of(day));
  return writer->Close();
}

}  // namespace

void DrawHistoryLabels(const Suite& suite, MessageId first, MessageId last, Position at,
                       Colour colour) {
  // Takes in `last` as well, and relies on the messages in between being numbered without gaps.
  for (int line = 0; line <= last.number - first.number; ++line) {
    ScreenPrintAt(suite.Text(first + line), at.row + line, at.column, colour);
  }
}

void ShowDayHistoryKeys(const Suite& suite, const DayHistory& days, MessageId keys) {
  ShowStatusLine(suite.Text(days.Count() > 1 ? keys : msg::kHistoryOneDayKeys));
}

int StepThroughHistory(Key key, int current, int count) {
  switch (key) {
    case key::kLeft: return std::max(current - 1, 1);
    case key::kRight: return std::min(current + 1, count);
    case key::kHome: return 1;
    case key::kEnd: return count;
    default: return current;
  }
}

std::string ExportedNumber(std::int64_t number) { return SignedText(number) + ' '; }

void ExportDayHistory(const Suite& suite, const DayHistory& days, std::string_view file,
                      const std::function<std::string(const DayHistoryRecord&)>& line_of) {
  constexpr int kCountColumn = 11;
  const SavedRegion screen(kWholeScreen);
  DrawMessageBox(suite.Text(msg::kHistoryExporting));
  ScreenRefresh();
  if (const Status written = WriteDays(suite.File(file), days, line_of); !written) {
    ShowMessageBox(Describe(written.error()));
    return;
  }
  std::string report = suite.Text(msg::kHistoryExported);
  // The count replaces five characters of the message from column 11, so the text has to keep room
  // there: 42 days give 00042.
  Overlay(report, kCountColumn, ZeroPadded(days.Count(), 5));
  ShowMessageBox(report);
}

}  // namespace kestov
