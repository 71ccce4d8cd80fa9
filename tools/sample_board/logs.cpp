// The suite's log and the mailers' logs, reaching back further than trimming keeps.
#include "sample_board/pieces.h"

namespace kestov::sample {
namespace {

using Lines = std::vector<std::string>;

// Oldest first, so that both kinds of log run forward in time. The newest entry is yesterday's.
constexpr std::array kLoggedDaysAgo{60, 45, 30, 20, 14, 7, 3, 2, 1};

/// The two mailers differ in where they write a file's size.
enum class SizePlace { kNextLine, kSameLine };

/// "Mon 21 Dec 2026".
std::string HeaderDate(const Date& date) {
  // A date that DateToDays cannot convert takes the weekday of day 1, so a heading is still
  // written.
  return Concat(WeekdayAbbrev(WeekdayOfDays(DateToDays(date).value_or(1))), ' ',
                ZeroPadded(date.day, 2), ' ', MonthAbbrev(date.month), ' ', date.year);
}

Lines SuiteLog(const Board& board) {
  Lines lines;
  for (const int days_ago : kLoggedDaysAgo) {
    lines.insert(lines.end(),
                 {" ", Concat("-------- ", HeaderDate(board.DaysAgo(days_ago)), ", KESTOV"),
                  "* 00:10  ■ Nightly run started"_dos, "* 00:11  ■ File lists written"_dos});
  }
  return lines;
}

/// The text of an event begins in column 13, where the analysis looks for it.
std::string Event(int minute, std::string_view text) {
  // Two blanks, an eight-character time and two more blanks fill columns 1 to 12. Changing either
  // gap moves the text off column 13.
  return Concat("  ", LongTime(TimeAtMinute(minute)), "  ", text);
}

// The name and the size are drawn in statements of their own, which fixes the order of the draws.
// A drawn 4321 gives 00004321.PKT.
void AddTransfer(Lines& lines, Random& random, SizePlace place, int minute, std::string_view verb) {
  const std::string file = Concat(verb, ' ', ZeroPadded(random.Between(0, 999999), 8), ".PKT");
  const int bytes = 2000 + random.Skewed(400000);
  if (place == SizePlace::kSameLine) {
    lines.push_back(Event(minute, Concat(file, "; ", bytes, "b, 3100 CPS")));
  } else {
    lines.push_back(Event(minute, file));
    lines.push_back(Event(minute, Concat("     (", bytes, " bytes) at 3100 cps")));
  }
}

// One file goes out in the starting minute, one to three come in a minute later, and the closing
// line follows at minute + 4.
void AddSession(Lines& lines, Random& random, SizePlace place, int minute, std::string_view address,
                std::string_view system, std::string_view sysop) {
  lines.push_back(Event(minute, Concat("Calling ", system, ", ", address)));
  lines.push_back(Event(minute, "CONNECT 28800"));
  lines.push_back(Event(minute, Concat(system, ", ", address)));
  lines.push_back(Event(minute, "Session is password protected"));
  lines.push_back(Event(minute, Concat("SysOp: ", sysop)));
  AddTransfer(lines, random, place, minute, "Sent");
  for (int files = random.Between(1, 3); files > 0; --files)
    AddTransfer(lines, random, place, minute + 1, "Rcvd");
  // The length runs from 1:05 to 3:55, so it fits in the four minutes before the closing line. For
  // example, 125 seconds are written as 2:05.
  const int seconds = random.Between(65, 235);
  lines.push_back(Event(minute + 4, Concat("To ", address, ", ", seconds / 60, ':',
                                           ZeroPadded(seconds % 60, 2), ", 0.")));
}

Lines MailerLog(Board& board, SizePlace place) {
  Lines lines;
  for (const int days_ago : kLoggedDaysAgo) {
    lines.insert(lines.end(),
                 {"", Concat("----------  ", HeaderDate(board.DaysAgo(days_ago)), ", Mailer")});
    // The starting times rise through the day and lie further apart than a session lasts, so the
    // lines stay in order.
    AddSession(lines, board.random, place, 3 * 60, "2:250/14", "Sallow Junction", "Edric Pallowby");
    AddSession(lines, board.random, place, 4 * 60, "2:251/23", "The Tin Wherry", "Nessa Crale");
    AddSession(lines, board.random, place, 22 * 60, "2:250/14", "Sallow Junction",
               "Edric Pallowby");
  }
  return lines;
}

}  // namespace

void WriteLogs(Board& board) {
  board.WriteLines(InSuite("KESTOV.LOG"), SuiteLog(board));
  // Kept in a variable because two files receive it: calling MailerLog again would draw other
  // names and sizes, and the copies would differ. FD.LOG has its own call and therefore its own
  // transfers.
  const Lines mailer_log = MailerLog(board, SizePlace::kNextLine);
  board.WriteLines(InSuite("IM.LOG"), mailer_log);
  board.WriteLines(Concat(kMailerLogDirectory, "IM.LOG"), mailer_log);
  board.WriteLines(InSuite("FD.LOG"), MailerLog(board, SizePlace::kSameLine));
}

}  // namespace kestov::sample
