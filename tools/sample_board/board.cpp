/*
 * Works out the board's dates and does its writing. Directories and files go through one stored
 * status, so after a failure the later calls do nothing and the first error is kept.
 */
#include "sample_board/board.h"

#include <algorithm>
#include <chrono>

namespace kestov::sample {
namespace {

Status WriteWholeFile(std::string_view path, std::string_view bytes) {
  Result<File> file = FileOpenShared(path, OpenMode::kCreate);
  if (!file) return file.error();
  if (Status written = file->Write(0, bytes); !written) return written;
  return file->Close();
}

}  // namespace

// Counting in whole days carries over month ends and leap years: one day before 1 March 2024 is 29
// February.
Date Board::DaysAgo(int days) const {
  namespace chrono = std::chrono;
  const chrono::sys_days today = chrono::year(today_.year) / today_.month / today_.day;
  const chrono::year_month_day then = today - chrono::days(days);
  return {int{then.year()}, static_cast<int>(unsigned{then.month()}),
          static_cast<int>(unsigned{then.day()})};
}

void Board::MakeDirectory(std::string_view path) {
  // The directory constants end in a backslash, which is taken off before the directory is
  // created.
  if (path.ends_with('\\')) path.remove_suffix(1);
  if (status_) status_ = DirectoryCreate(path);
}

void Board::Write(std::string_view path, std::string_view bytes) {
  if (status_) status_ = WriteWholeFile(path, bytes);
}

void Board::WriteLines(std::string_view path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(kCrLf);
  Write(path, text);
}

NodeAddress Address(int zone, int net, int node, int point) {
  NodeAddress address;
  address.zone = zone;
  address.net = net;
  address.node = node;
  address.point = point;
  return address;
}

TimeOfDay TimeAtMinute(int minute_of_day) { return {minute_of_day / 60, minute_of_day % 60, 0}; }

// Every thirteenth area is a gap, and a tenth of the areas, at most five, are free at the end. Of
// 40 areas, 13, 26 and 37 to 40 are free.
bool IsAreaInUse(int area, int area_count) {
  const int free_tail = std::min(area_count / 10, 5);
  return area % 13 != 0 && area <= area_count - free_tail;
}

}  // namespace kestov::sample
