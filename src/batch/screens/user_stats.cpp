/*
 * Ranks the users by one of five counters and shows the first rows in a coloured and a plain
 * screen. The first function of the request carries the number of the sort key; LoadStandings()
 * fills the table, Rank() sorts it in place and WriteScreens() prints it from the front. The
 * columns, the counters of a Standing and the sort keys share one order, so a change to one must
 * be made in the others.
 */
#include "batch/screens/user_stats.h"

#include <array>

#include "batch/users/user_files.h"
#include "primitives/screen.h"
#include "shared/screen_pair.h"

namespace kestov {
namespace {

constexpr std::size_t kListedUsers = 15;

struct CounterColumn {
  TabStop start;
  std::string_view mask;
};

/// In the order of the sort keys, 1 to 5.
constexpr CounterColumn kColumns[] = {{{38, 44}, "######"},
                                      {{48, 54}, "######"},
                                      {{57, 63}, "#####"},
                                      {{66, 72}, "#####"},
                                      {{75, 81}, "#####"}};

struct Standing {
  CountedText<35> name;
  std::array<int, std::size(kColumns)> counters{};
};

int SortKey(std::string_view function) {
  constexpr int kDownloadsKey = 2;
  // "STAT3" leaves "3" from column 5 on; plain "STAT" leaves nothing and so ranks by downloads.
  const std::string number = Columns(function, StrLength("STAT") + 1, StrLength(function));
  return StrIsBlank(number) ? kDownloadsKey : WholeValue(number);
}

/// The sysop does not compete: his place is left empty.
std::vector<Standing> LoadStandings(const UserFilePaths& files, std::string_view sysop) {
  const auto users = Must(LoadRecords<HostUserRecord>(files.users), {Unit::kUserStats, 14});
  const auto extended =
      Must(LoadRecords<HostUserExtRecord>(files.extended), {Unit::kUserStats, 78});
  std::vector<Standing> standings(users.size());
  for (int index = 0; index < users.Count(); ++index) {
    // The entry keeps its defaults, no name and zero counters. It still takes part in the sort,
    // where it falls behind everyone whose counter is above zero.
    if (EqualNoCase(users[index].name.text(), sysop)) continue;
    // Record numbers start at 1 here, unlike the index. A user without an extended record takes
    // part with an empty one.
    const HostUserExtRecord user = extended.OrEmpty(index + 1);
    // This order gives the keys their meaning: 1 is uploads, 2 downloads, 3 calls, 4 messages and
    // 5 file points.
    standings[index] = {users[index].name,
                        {user.upload_kilobytes, user.download_kilobytes, user.calls,
                         user.messages_posted, user.file_points}};
  }
  return standings;
}

/// A key that names no counter leaves the order of the file.
void Rank(std::vector<Standing>& standings, int key) {
  // The key comes from the text of a function, so a number such as 0 or 9 can arrive here and must
  // not reach counters[key - 1].
  if (key < 1 || key > std::ssize(kColumns)) return;
  // Highest first. The sort is stable, so users with equal counters stay in the order of the file.
  std::ranges::stable_sort(standings, std::ranges::greater{},
                           [key](const Standing& user) { return user.counters[key - 1]; });
}

Status WriteScreens(const Suite& suite, const std::vector<Standing>& standings) {
  auto screen =
      ScreenPair::Create(suite.ScreenFile("KSTVSTAT.ANS"), suite.ScreenFile("KSTVSTAT.ASC"));
  if (!screen) return screen.error();
  const std::string rule = Repeat(glyph::kHorizontal, 79);
  const std::string board = suite.config.bbs_name.text();
  const int board_column = Half(80 - StrLength(board));

  screen->Line(ansi::kBrightWhite, LongTime(Now().time), TabStop{board_column, board_column + 8},
               board, TabStop{72, 78}, ShortDate(Today()));
  screen->Line(ansi::kBrightRed, rule);
  screen->Line(ansi::kBrightYellow, suite.PaddedText(msg::kUserStatsColumns), ansi::kGreen);
  // A user base of fewer than fifteen gives that many rows, and none when it is empty.
  for (std::size_t row = 0; row < std::min(standings.size(), kListedUsers); ++row) {
    screen->Write(row % 2 == 0 ? ansi::kCyan : ansi::kGreen,
                  PrintableText(standings[row].name.text()));
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      screen->Write(kColumns[i].start,
                    StrFormatNumber(standings[row].counters[i], kColumns[i].mask));
    }
    screen->Line();
  }
  screen->Line(ansi::kBrightRed, rule);
  screen->Line(ansi::kBrightBlack, suite.Text(msg::kUserStatsFooter), ansi::kPlain);
  return screen->Close();
}

}  // namespace

Outcome MakeUserStats(const JobRequest& request) {
  const Suite& suite = request.suite;
  const UserFilePaths files(request.paths);
  WriteLog(suite, StatusText("STAT: Begin creation of user status screens"));
  // LoadStandings() reads both files, so this test has to come before it. The job then ends
  // without the log entry for completion.
  if (!files.BothExist()) {
    PrintLine(suite.Text(msg::kRankingNoUserFiles));
    return Outcome::kFailed;
  }

  PrintLine(StatusText("Loading user files.."));
  std::vector<Standing> standings = LoadStandings(files, suite.config.sysop_name.text());
  PrintLine(StatusText("Sorting user data.."));
  // Only the first function counts. A request without functions passes empty text, which SortKey()
  // treats like plain "STAT".
  Rank(standings, SortKey(request.functions.empty() ? "" : request.functions.front()));
  PrintLine(StatusText("Writing output screens.. "));
  PrintLine("  Output located at: ", suite.config.screen_directory.text());
  if (const Status written = WriteScreens(suite, standings); !written) {
    return LogFailure(suite, written.error());
  }
  WriteLog(suite, StatusText("STAT: Creation of user status screens completed"));
  return Outcome::kDone;
}

}  // namespace kestov
