/*
 * Counts the users by age and draws the counts as horizontal bars in a coloured and a plain
 * screen. GraphUsers() loads the extended user records, CountAges() reduces them to a census, and
 * WriteScreens() turns each count into a percentage of all users. MakeAgeGraph() logs its closing
 * lines after a failure too, and takes its outcome from whether GraphUsers() gave a number.
 */
#include "batch/screens/age_graph.h"

#include <array>

#include "batch/credits.h"
#include "batch/users/user_files.h"
#include "primitives/screen.h"
#include "shared/screen_pair.h"

namespace kestov {
namespace {

struct Bracket {
  int youngest;
  std::string_view label;
};

// Must stay in ascending order, since CountAges() does a binary search on the youngest ages. The
// upper ages are in the labels only: the last bracket takes everyone from 66 up.
constexpr Bracket kBrackets[] = {
    {1, "01 - 15"},  {16, "16 - 20"}, {21, "21 - 25"}, {26, "26 - 30"},
    {31, "31 - 35"}, {36, "36 - 40"}, {41, "41 - 45"}, {46, "46 - 50"},
    {51, "51 - 55"}, {56, "56 - 60"}, {61, "61 - 65"}, {66, "66 - 99"},
};

struct Census {
  int users = 0;  ///< Those in no bracket too.
  std::array<int, std::size(kBrackets)> by_bracket{};
};

Census CountAges(const Records<HostUserExtRecord>& users, int today) {
  Census census{users.Count()};
  for (const HostUserExtRecord& user : users) {
    const int age = user.Age(today).value_or(0);
    // Finds the first bracket that starts above the age; the one before it is the user's. Age 20
    // stops at 21 and counts for "16 - 20". An unknown age has become 0, which stops at the very
    // first bracket and counts for none.
    const auto* older = std::ranges::upper_bound(kBrackets, age, {}, &Bracket::youngest);
    if (older != kBrackets) ++census.by_bracket[older - kBrackets - 1];
  }
  return census;
}

void WriteAxis(ScreenPair& screen) {
  std::string axis = "└"_dos;
  std::string scale;
  // One column stands for one percent, so each step takes ten columns in the axis and in the
  // scale. The eight blanks before the axis match a bar's label and the blank after it.
  for (int percent = 10; percent <= 70; percent += 10) {
    axis += "─────────┴"_dos;
    scale += Concat(Blanks(8), percent);
  }
  screen.Line(ansi::kRed, Blanks(8), axis);
  screen.Line(Either{Blanks(10), Blanks(9)}, ansi::kBrightWhite, scale);
}

Status WriteScreens(const Suite& suite, const Census& census) {
  auto screen =
      ScreenPair::Create(suite.ScreenFile("AGEGRAPH.ANS"), suite.ScreenFile("AGEGRAPH.ASC"));
  if (!screen) return screen.error();
  const std::string rule = Repeat(glyph::kHorizontal, 80);
  const std::string title = "Age Graph for " + suite.config.bbs_name.text();
  const int title_column = Half(80 - StrLength(title));

  screen->Line(ansi::kBrightGreen, ShortDate(Today(), DateOrder::kDayFirst, '/'),
               TabStop{title_column, title_column + 6}, ansi::kBrightYellow, title, TabStop{72, 84},
               ansi::kBrightGreen, LongTime(Now().time));
  screen->Line(ansi::kBrightRed, rule);
  screen->Line(' ');
  screen->Line(ansi::kBrightBlue, "  Age                       Percentage of user base");
  screen->Line(' ');
  for (std::size_t i = 0; i < std::size(kBrackets); ++i) {
    // The 100.0 makes this a floating-point division: 1 user of 3 gives 33.3 and so 33 blocks.
    // Users in no bracket are part of the divisor, so the bars can add up to less than 100.
    const auto percent = Round(Quotient(census.by_bracket[i] * 100.0, census.users));
    screen->Line(ansi::kCyan, kBrackets[i].label, ' ', ansi::kRed, glyph::kVertical,
                 ansi::kBrightCyan, Repeat(glyph::kFullBlock, static_cast<int>(percent)));
  }
  WriteAxis(*screen);
  screen->Line(' ');
  screen->Line(ansi::kBrightRed, rule);
  screen->Line(ansi::kBrightBlack, "Age graph ", suite.Text(msg::kGeneratedBy),
               credit::kAfterGeneratedBy, ansi::kPlain);
  return screen->Close();
}

/// Gives the number of users in the graph.
Result<int> GraphUsers(const Suite& suite, const std::string& path) {
  const auto users = LoadRecords<HostUserExtRecord>(path);
  if (!users) return users.error();
  PrintLine(StatusText(users->Count(), " user records read"));
  PrintLine(StatusText("Writing ANS/ASC age graphs"));
  const Status written = WriteScreens(suite, CountAges(*users, TodayAsDays()));
  if (!written) return written.error();
  PrintLine(StatusText("Finished!"));
  return users->Count();
}

}  // namespace

Outcome MakeAgeGraph(const JobRequest& request) {
  const Suite& suite = request.suite;
  const std::string path = UserFilePaths(request.paths).extended;
  WriteLog(suite, suite.Text(msg::kAgeGraphStarted));

  const Result<int> users = GraphUsers(suite, path);
  // This test only chooses between a notice on the screen and a log entry; the outcome depends on
  // the result above.
  if (!FileExists(path)) {
    PrintLine(StatusText(suite.Text(msg::kNoUserFiles)));
  } else if (!users) {
    LogFailure(suite, users.error());
  }
  WriteLog(suite, StatusText("AGE: ", users ? *users : 0, " user records processed"));
  WriteLog(suite, suite.Text(msg::kAgeGraphEnded));
  return users ? Outcome::kDone : Outcome::kFailed;
}

}  // namespace kestov
