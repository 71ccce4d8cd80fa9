// What the three history displays share: loading, labels, stepping and the export.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "records/history.h"
#include "shared/toolkit.h"

namespace kestov {

using DayHistory = Records<DayHistoryRecord>;

/// The records of a file in the suite directory. When there are none, the sysop has been told so.
template <StoredRecord Record>
Records<Record> LoadHistoryOrSay(const Suite& suite, std::string_view file, MessageId when_none,
                                 Statement on_failure) {
  const std::string path = suite.File(file);
  Records<Record> records;
  if (FileExists(path)) records = Must(LoadRecords<Record>(path), on_failure);
  if (records.empty()) ShowMessageBox(suite.Text(when_none));
  return records;
}

/// Messages `first` to `last`, one below the other.
void DrawHistoryLabels(const Suite& suite, MessageId first, MessageId last, Position at,
                       Colour colour);

/// The key line of a display of days: `keys`, or a shorter one when there is nowhere to move.
void ShowDayHistoryKeys(const Suite& suite, const DayHistory& days, MessageId keys);

/// Where Left, Right, Home and End lead among items 1 to `count`. Other keys lead nowhere.
int StepThroughHistory(Key key, int current, int count);

/// A number as the exports have it: after a blank or a minus sign, and before a blank.
std::string ExportedNumber(std::int64_t number);

/// Writes a line for each day into a file of the suite directory, and tells the sysop how it went.
void ExportDayHistory(const Suite& suite, const DayHistory& days, std::string_view file,
                      const std::function<std::string(const DayHistoryRecord&)>& line_of);

}  // namespace kestov
