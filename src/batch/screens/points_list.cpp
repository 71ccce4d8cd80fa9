/*
 * Ranks the users by file points and lists the top of the ranking in a coloured and a plain
 * screen. ListPoints() first makes sure that both user files exist; LoadScores() then joins their
 * records by position, SortPointsTable() puts the scores in ascending order, and WriteScreens()
 * reads them from the back. MakePointsList() logs the closing message for a failed outcome too.
 */
#include "batch/screens/points_list.h"

#include "batch/users/user_files.h"
#include "primitives/screen.h"
#include "shared/screen_pair.h"

namespace kestov {
namespace {

constexpr std::size_t kListedUsers = 15;

struct Score {
  CountedText<35> name;
  int points;
  int upload_kilobytes;
};

std::vector<Score> LoadScores(const UserFilePaths& files) {
  const auto users = Must(LoadRecords<HostUserRecord>(files.users), {Unit::kKstvmisc, 308, 322});
  constexpr Statement kOnExtended{Unit::kKstvmisc, 310, 324};
  const auto extended = Must(LoadRecords<HostUserExtRecord>(files.extended), kOnExtended);
  // Record i of each file belongs to the same user. The extended file may be longer, but a shorter
  // one is reported as a read past its end before the loop indexes it.
  if (extended.size() < users.size()) {
    ReportFileError({DosErrorCode::kInputPastEnd, files.extended}, kOnExtended);
  }
  std::vector<Score> scores;
  scores.reserve(users.size());
  for (std::size_t i = 0; i < users.size(); ++i) {
    scores.push_back({users[i].name, extended[i].file_points, extended[i].upload_kilobytes});
  }
  return scores;
}

/// Ascending. The halving gaps decide the order of users with equal points; each chain of users one
/// gap apart is merge-sorted, so that no user base can make the sort slow.
void SortPointsTable(std::vector<Score>& scores) {
  std::vector<Score> chain;
  // Four users give the gaps 2 and 1. If A, B, C and D have 7, 5, 5 and 9 points, the first pass
  // swaps A and C, and the second leaves C, B, A, D; a single stable sort would have put B before
  // C. With no user or one, the gap starts at 0 and nothing is done.
  for (std::size_t gap = scores.size() / 2; gap > 0; gap /= 2) {
    for (std::size_t first = 0; first < gap; ++first) {
      chain.clear();
      for (std::size_t i = first; i < scores.size(); i += gap) chain.push_back(scores[i]);
      std::ranges::stable_sort(chain, {}, &Score::points);
      for (std::size_t link = 0; link < chain.size(); ++link) {
        scores[first + link * gap] = chain[link];
      }
    }
  }
}

std::string Heading(const KestovConfig& config) {
  const std::string board = config.bbs_name.text();
  // The name and its two gaps share 62 columns between the time and the date: a name of 20
  // characters has 21 blanks on either side.
  const std::string gap = Blanks(Half(62 - StrLength(board)));
  return Concat(LongTime(Now().time), gap, board, gap, ShortDate(Today(), config.date_order()));
}

Status WriteScreens(const Suite& suite, const std::vector<Score>& ascending) {
  auto screen =
      ScreenPair::Create(suite.ScreenFile("FPOINTS.ANS"), suite.ScreenFile("FPOINTS.ASC"));
  if (!screen) return screen.error();
  const std::string rule = Repeat(glyph::kHorizontal, 79);

  screen->Line(ansi::kBrightYellow, Heading(suite.config));
  screen->Line(' ', ansi::kBrightMagenta);
  screen->Line("User Name                                        FilePoints      Uploads(Kb)");
  screen->Line(ansi::kBrightBlue, rule);
  // Ranks start at 1 because the best score is at size - 1: of 40 users, places 39 down to 25 are
  // shown. Among equal scores, the one later in the table is listed first.
  for (std::size_t rank = 1; rank <= std::min(ascending.size(), kListedUsers); ++rank) {
    const Score& user = ascending[ascending.size() - rank];
    screen->Line(ansi::kBrightGreen, PrintableText(user.name.text()), ansi::kBrightRed,
                 TabStop{47, 61}, StrFormatNumber(user.points, "########"), ansi::kBrightCyan,
                 TabStop{65, 83}, StrFormatNumber(user.upload_kilobytes, "########"));
  }
  screen->Line(ansi::kBrightBlue, rule);
  screen->Line(TabStop{50, 54}, ansi::kBrightWhite, suite.Text(msg::kGeneratedBy), ansi::kPlain);
  return screen->Close();
}

Outcome ListPoints(const Suite& suite, const UserFilePaths& files) {
  if (!files.BothExist()) {
    SetTextColour(colour::kYellowOnRed);
    Print(suite.Text(msg::kRankingNoUserFiles), ' ');
    // The colour changes back before the line ends, so that the red background does not carry over
    // into later output.
    SetTextColour(colour::kGrey);
    PrintLine();
    return Outcome::kFailed;
  }
  std::vector<Score> scores = LoadScores(files);
  WriteLog(suite,
           StatusText("POINT: Loaded user base: ", SignedText(std::ssize(scores)), " users read"),
           Echo::kYes);
  WriteLog(suite, suite.Text(msg::kPointsSorting), Echo::kYes);
  SortPointsTable(scores);
  WriteLog(suite, StatusText("POINT: Writing output files.."), Echo::kYes);
  const Status written = WriteScreens(suite, scores);
  return written ? Outcome::kDone : LogFailure(suite, written.error());
}

}  // namespace

Outcome MakePointsList(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kPointsStarted), Echo::kYes);
  WriteLog(suite, suite.Text(msg::kPointsLoading), Echo::kYes);
  const Outcome outcome = ListPoints(suite, UserFilePaths(request.paths));
  WriteLog(suite, suite.Text(msg::kPointsEnded), Echo::kYes);
  return outcome;
}

}  // namespace kestov
