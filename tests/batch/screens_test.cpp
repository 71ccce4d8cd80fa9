/*
 * Tests the jobs that draw bulletin screens from door and user records: door usage, user
 * statistics, the age graph and the points list. Records with chosen counters go into the data
 * files, a job is called directly, and the plain .Asc screen and the coloured .Ans screen are
 * compared as lines of text. Many expectations cover whole screens, so column widths count as much
 * as figures. Where users tie, the order of the rows is part of what is expected, and two tests
 * exist mainly to pin it down.
 */
#include "batch/screens/age_graph.h"
#include "batch/screens/door_graph.h"
#include "batch/screens/points_list.h"
#include "batch/screens/user_stats.h"
#include "job_fixture.h"

namespace kestov {
namespace {

class JobScreensTest : public JobFixture {
 protected:
  // Writes records of 50 bytes, with the count in the name too, so that a row can be recognised by
  // its label.
  void PutDoors(std::initializer_list<int> counts) const {
    std::string doors;
    for (const int count : counts) {
      doors += Bytes(50).Text(2, Concat("Door ", count), 30).Long(32, count).str();
    }
    Put("KESTOV/HRBDOOR.DAT", doors);
  }

  /// The names in a screen's rows, between its head and its two closing lines.
  std::vector<std::string> Names(std::string_view path, int head_lines) const {
    const std::vector<std::string> lines = Lines(path);
    std::vector<std::string> names;
    for (auto line = lines.begin() + head_lines; line != lines.end() - 2; ++line) {
      names.push_back(TrimRight(Left(*line, 35)));
    }
    return names;
  }
};

TEST_F(JobScreensTest, DoorGraph) {
  PutDoors({5, 40, 100, 12});
  Configure([](Bytes& b) { b.Byte(306, 0); });
  EXPECT_EQ(Do(MakeDoorGraph), Outcome::kDone);
  // The bar of 40 blocks stands for 100 uses, so a block is worth 2.5 and 40 uses give 16 blocks.
  // The rows keep the order of the file.
  EXPECT_THAT(
      Lines("KESTOV/DoorGrph.Asc"),
      ElementsAre("09:05:30" + Blanks(22) + "Door Usage Graph" + Blanks(23) + "KSTVMISC v1.05",
                  Times(79, "─"), Blanks(31) + "┌┬" + Times(9, "───┬") + "───┐",
                  "Door 5                         ├██▌┤",
                  "Door 40                        ├" + Times(16, "█") + "┤",
                  "Door 100                       ├" + Times(40, "█") + "┤",
                  "Door 12                        ├████▌┤",
                  Blanks(31) + "└┼" + Times(9, "───┼") + "───┤",
                  Blanks(34) + " 10     30     50     70     90     110    "));
  const std::vector<std::string> coloured = Lines("KESTOV/DoorGrph.Ans");
  EXPECT_EQ(coloured[0],
            "←[1;37m09:05:30" + Blanks(14) + "Door Usage Graph" + Blanks(24) + "KSTVMISC v1.05");
  // The arrow is how code page 437 draws the escape character that starts a colour sequence.
  EXPECT_EQ(coloured[3], "←[1;32mDoor 5                        ←[1;31m ├←[1;33m██▌←[1;31m┤");
  EXPECT_THAT(coloured.back(), EndsWith("←[0;37m"));
  EXPECT_THAT(Logged(), testing::Contains("■ 4 door records processed"));
}

TEST_F(JobScreensTest, DoorGraphOfLargeCountsAndOfNone) {
  // The axis grows with the largest count: 100000 still fills 40 blocks, so 50000 takes 20. A
  // negative count gives an empty bar.
  PutDoors({100000, 50000, -7});
  EXPECT_EQ(Do(MakeDoorGraph), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/DoorGrph.Asc"),
              IsSupersetOf({EndsWith("├" + Times(40, "■") + "┤"),
                            EndsWith("├" + Times(20, "■") + "┤"), EndsWith("├┤"),
                            EndsWith(" 10000   30000   50000   70000   90000   110000  ")}));
  PutDoors({0, 0});
  EXPECT_EQ(Do(MakeDoorGraph), Outcome::kDone);
  EXPECT_EQ(Lines("KESTOV/DoorGrph.Asc").at(4), Blanks(20) + "There are no door stats to display");
}

TEST_F(JobScreensTest, UserStatsRankByTheChosenCounterWithoutTheSysop) {
  // The configured name is "Sam Sysop", so the match must ignore case. These counters would put
  // the sysop at the top of nearly any ranking.
  AddUser(User("SAM SYSOP"), Bytes(320).Long(46, 9).Long(50, 999999).Word(60, 65000));
  AddUser(User("Ann"), Bytes(320).Long(46, 1).Long(50, 20).Word(36, 3).Word(34, 4).Word(60, 40000));
  AddUser(User("Bob"), Bytes(320).Long(46, 2).Long(50, 123456).Word(36, 3).Word(34, 5).Word(60, 7));
  EXPECT_EQ(Do(MakeUserStats, {"STAT ", "AGE"}), Outcome::kDone);
  // The sysop's record is blanked rather than removed: it remains as a row of zeros, which sinks
  // to the end in a ranking.
  EXPECT_THAT(
      Lines("KESTOV/KSTVSTAT.ASC"),
      ElementsAre("09:05:30" + Blanks(26) + "Test Board" + Blanks(27) + "21-12-26", Times(79, "─"),
                  SizeIs(79), "Bob" + Blanks(34) + "     2    123456       3        5        7",
                  "Ann" + Blanks(34) + "     1        20       3        4    40000",
                  Blanks(37) + "     0         0       0        0        0", Times(79, "─"),
                  HasSubstr("top users")));
  EXPECT_THAT(
      Lines("KESTOV/KSTVSTAT.ANS"),
      IsSupersetOf({"←[1;37m09:05:30" + Blanks(27) + "Test Board" + Blanks(25) + "21-12-26",
                    "←[0;36mBob" + Blanks(33) + "     2    123456       3        5        7",
                    "←[0;32mAnn" + Blanks(33) + "     1        20       3        4    40000"}));

  // A digit from 1 to 5 picks the column to rank by. STAT6 and STATS pick none, so the rows keep
  // the order of the file, with the sysop's blank row first. Under STAT3 Ann and Bob are level,
  // and the file's order decides.
  const std::pair<const char*, std::vector<std::string>> orders[] = {
      {"STAT1", {"Bob", "Ann", ""}}, {"STAT3", {"Ann", "Bob", ""}}, {"STAT4", {"Bob", "Ann", ""}},
      {"STAT5", {"Ann", "Bob", ""}}, {"STAT6", {"", "Ann", "Bob"}}, {"STATS", {"", "Ann", "Bob"}}};
  for (const auto& [function, names] : orders) {
    EXPECT_EQ(Do(MakeUserStats, {function}), Outcome::kDone);
    EXPECT_EQ(Names("KESTOV/KSTVSTAT.ASC", 3), names) << function;
  }

  // Forty equal users outrank the three earlier ones. The screen has room for 15, and a tie must
  // leave them in the order of the file.
  for (int n = 0; n < 40; ++n) AddUser(User(Concat('U', n)), Bytes(320).Word(36, 100));
  EXPECT_EQ(Do(MakeUserStats, {"STAT3"}), Outcome::kDone);
  EXPECT_THAT(Names("KESTOV/KSTVSTAT.ASC", 3),
              ElementsAre("U0", "U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "U9", "U10", "U11",
                          "U12", "U13", "U14"));
}

TEST_F(JobScreensTest, AgeGraph) {
  // The birthdays fall on the day of the test, so the ages are exact, and 15, 16, 65 and 66 sit on
  // the edges of their brackets. Age 0 belongs to no bracket.
  for (const int age : {1, 15, 16, 16, 16, 65, 66, 0}) {
    AddUser(User("U"), Bytes(320).Word(122, 2026 - age).Byte(124, 12).Byte(125, 21));
  }
  AddUser(User("No date"), Bytes(320));
  // Month 13 makes the date unusable, so this user has no age either.
  AddUser(User("No such month"), Bytes(320).Word(122, 1950).Byte(124, 13).Byte(125, 1));
  EXPECT_EQ(Do(MakeAgeGraph), Outcome::kDone);

  // A block is one per cent of all 10 records, including the three without a bracket: two users
  // give 20 blocks and three give 30, and the bars add up to 70.
  EXPECT_THAT(
      Lines("KESTOV/AGEGRAPH.ASC"),
      ElementsAre("21/12/26" + Blanks(19) + "Age Graph for Test Board" + Blanks(20) + "09:05:30",
                  Times(80, "─"), " ", "  Age" + Blanks(23) + "Percentage of user base", " ",
                  "01 - 15 │" + Times(20, "█"), "16 - 20 │" + Times(30, "█"), "21 - 25 │",
                  "26 - 30 │", "31 - 35 │", "36 - 40 │", "41 - 45 │", "46 - 50 │", "51 - 55 │",
                  "56 - 60 │", "61 - 65 │" + Times(10, "█"), "66 - 99 │" + Times(10, "█"),
                  Blanks(8) + "└" + Times(7, "─────────┴"),
                  Blanks(17) + "10        20        30        40        50        60        70",
                  " ", Times(80, "─"), StartsWith("Age graph Generated by KESTOV")));
  EXPECT_THAT(Lines("KESTOV/AGEGRAPH.ANS"),
              IsSupersetOf({"←[1;32m21/12/26" + Blanks(18) + "←[1;33mAge Graph for Test Board" +
                                Blanks(19) + "←[1;32m09:05:30",
                            "←[0;36m66 - 99 ←[0;31m│←[1;36m" + Times(10, "█")}));
  EXPECT_THAT(Logged(), testing::Contains("■ AGE: 10 user records processed"));
}

TEST_F(JobScreensTest, PointsList) {
  AddUser(User("Ann"), Bytes(320).Word(60, 40000).Long(46, 12));
  AddUser(User("Bob"), Bytes(320).Word(60, 5).Long(46, 12345678));
  // With this value the date comes out with the month first, 12-21-26.
  Configure([](Bytes& b) { b.Byte(306, 32); });
  EXPECT_EQ(Do(MakePointsList), Outcome::kDone);
  // The points are listed from the highest down, and 40000 shows that the word is read as
  // unsigned.
  EXPECT_THAT(Lines("KESTOV/FPOINTS.ASC"),
              ElementsAre("09:05:30" + Blanks(26) + "Test Board" + Blanks(26) + "12-21-26", " ",
                          "User Name" + Blanks(40) + "FilePoints      Uploads(Kb)", Times(79, "─"),
                          "Ann" + Blanks(43) + "   40000                12",
                          "Bob" + Blanks(43) + "       5          12345678", Times(79, "─"),
                          Blanks(49) + "Generated by KESTOV v1.05"));
  EXPECT_EQ(Lines("KESTOV/FPOINTS.ANS").at(4),
            "←[1;32mAnn←[1;31m" + Blanks(43) + "   40000←[1;36m             12");
  EXPECT_THAT(Logged(), testing::Contains("■ POINT: Loaded user base:  2 users read"));
}

// Exchanges over a distance do not keep equal entries in order, so the order of a tie depends on
// the exact steps of the sort. The test repeats those steps on its own table; a different sort in
// the job, even a correct one, would fail here.
TEST_F(JobScreensTest, EqualPointsComeInTheOrderOfAShrinkingGapExchangeSort) {
  std::vector<std::pair<int, std::string>> table;
  for (int n = 0; n < 101; ++n) {
    // The formula yields the values 0 to 4 only, so 101 users are bound to tie: n = 6 gives 36 %
    // 13 = 10 and 10 % 5 = 0.
    table.emplace_back(n * n % 13 % 5, Concat('U', n));
    AddUser(User(table.back().second), Bytes(320).Word(60, table.back().first));
  }
  // The gaps are 50, 25, 12, 6, 3 and 1. Equal entries are not swapped.
  for (int gap = 50; gap > 0; gap /= 2) {
    for (int limit = 101 - gap; limit > 0;) {
      int last_swap = 0;
      for (int i = 1; i <= limit; ++i) {
        if (table[i - 1].first <= table[i - 1 + gap].first) continue;
        std::swap(table[i - 1], table[i - 1 + gap]);
        last_swap = i;
      }
      // The next pass stops one gap short of the last swap. Without a swap the limit falls below
      // zero, which ends the passes for this gap.
      limit = last_swap - gap;
    }
  }
  std::vector<std::string> expected;
  // The table is in ascending order, so the 15 rows of the screen are read from its end, 100 down
  // to 86.
  for (int i = 100; i > 85; --i) expected.push_back(table[i].second);
  EXPECT_EQ(Do(MakePointsList), Outcome::kDone);
  EXPECT_EQ(Names("KESTOV/FPOINTS.ASC", 4), expected);
}

TEST_F(JobScreensTest, MissingInputOrAFullDiskFailsTheJob) {
  const std::pair<Outcome (*)(const JobRequest&), std::string> jobs[] = {
      {MakeDoorGraph, "DoorGrph.Asc"},
      {MakeUserStats, "KSTVSTAT.ANS"},
      {MakeAgeGraph, "AGEGRAPH.ASC"},
      {MakePointsList, "FPOINTS.ANS"}};
  for (const auto& [job, screen] : jobs) {
    // No data file exists yet, so the jobs must fail before they create a screen.
    EXPECT_EQ(Do(job), Outcome::kFailed) << screen;
    EXPECT_FALSE(Exists("KESTOV/" + screen));
  }
  // Files without a record are enough for success, unlike missing ones.
  PutDoors({});
  Put("HRB/USERS.BBS", "");
  Put("HRB/USERSEXT.BBS", "");
  for (const auto& [job, screen] : jobs) {
    EXPECT_EQ(Do(job), Outcome::kDone) << screen;
    MakeFull("KESTOV/" + screen);
    EXPECT_EQ(Do(job), Outcome::kFailed) << screen;
    EXPECT_THAT(Printed(), HasSubstr(screen + ": Disk is full"));
  }
}

}  // namespace
}  // namespace kestov
