/*
 * Runs KSTVMISC as a night's job without a terminal and checks its exit status, messages and the
 * files it leaves or removes. Small host files are built byte by byte where a test needs an exact
 * state, and the sample board is used where many jobs must find work. Only the question about an
 * orphan needs a terminal, which tmux supplies. Several tests run the program more than once, and
 * a later run depends on the lock, log or list that an earlier one left.
 */
#include <tuple>

#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

using KstvmiscProgramTest = BoardTest;

TEST_F(KstvmiscProgramTest, RunsANightsJobsFromCron) {
  UseSampleBoard();
  const ProgramRun run =
      Run("KSTVMISC /tr /str /fb /di /ht /to2 /sc /u=a /up /vi /cl /im 2:250/14");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("\n■ HrbScan finished\n"));
  EXPECT_THAT(run.output, HasSubstr("\n■ IMANALYSIS: 18 lines written"));
  EXPECT_THAT(run.output, Not(HasSubstr("\x1B")));
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

// The steps build on one another: the fatal end of /FB leaves the lock that makes the next run
// refuse, and that lock has to go before the missing language file can be reported.
TEST_F(KstvmiscProgramTest, EndsWithStatusOneWhenItCannotWork) {
  const auto expect_failure = [this](const std::string& command, const std::string& words) {
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_THAT(run.output, HasSubstr(words));
  };
  expect_failure("HRB=q: KSTVMISC /TR", "Drive Q: is invalid!");
  expect_failure("KESTOV=c:/hrb KSTVMISC /TR", "? KESTOV configuration file not found");
  EXPECT_FALSE(Exists("KESTOV/KESTOV.LOG"));
  expect_failure("KSTVMISC /FB", "SRCLIN:00100:00856");
  ASSERT_TRUE(Exists("KESTOV/KESTOV.NOW"));
  expect_failure("KSTVMISC /TR", "KESTOV already in session");
  Remove("KESTOV/KESTOV.NOW");
  Remove("KESTOV/KESTOV.LNG");
  expect_failure("KSTVMISC /TR", "SRCLIN:00100:00833");
}

TEST_F(KstvmiscProgramTest, OnlyASysopAtATerminalCanHaveAnOrphanDeleted) {
  // With FILES.HRB empty there is no area that FLH00001.BBS could belong to, which makes it the
  // orphan.
  Put("HRB/FILES.HRB", "");
  Put("HRB/FILEPATH.HRB", Bytes(256));
  Put("HRB/FILEBASE/AREA1/FLH00001.BBS", "");
  // The answers wait in the input, but without a terminal they must not count as consent.
  EXPECT_EQ(Run("KSTVMISC /CL", "yyy").status, 0);
  EXPECT_TRUE(Exists("HRB/FILEBASE/AREA1/FLH00001.BBS"));

  const Tmux tmux;
  tmux.Start("KSTVMISC /CL");
  EXPECT_TRUE(tmux.Shows("Delete (Y/n/a)"));
  tmux.Keys("y");
  EXPECT_TRUE(tmux.Shows("[status 0]"));
  EXPECT_FALSE(Exists("HRB/FILEBASE/AREA1/FLH00001.BBS"));
}

TEST_F(KstvmiscProgramTest, ATagListedForDeletionThatSeveralAreasHaveRemovesNone) {
  // Areas 8 and 46 are empty echo areas. The history offers area 46 alone, empty for 50 runs.
  constexpr int kAreas = 46;
  SetHostMaxima(4, kAreas);
  Configure([](Bytes& b) { b.Byte(1430, 5); });
  const std::string index = Bytes(63).Word(0, 8).str() + Bytes(63).Word(0, kAreas).str();
  Put("HRB/MESSAGES.IDX", index);
  Put("HRB/MSGBASE/MSGCOUNT.BBS", Bytes(2 * kAreas));
  for (const char* table : {"MSGEXPRT.BBS", "MSGREPLY.BBS"}) {
    Put(Concat("HRB/MSGBASE/", table), Bytes(kAreas, 'U'));
  }
  // The tags of areas 8 and 46 differ in case, not at all, or by a tab against a space. Each pair
  // must count as one name, listed as area 46 has it but with the tab turned into a space.
  for (const auto& [tag8, tag46, listed] : {std::tuple{"LN8_RAIL", "ln8_rail", "ln8_rail"},
                                            {"LN8_RAIL", "LN8_RAIL", "LN8_RAIL"},
                                            {"LN45 DIGS", "LN45\tDIGS", "LN45 DIGS"}}) {
    std::string areas;
    std::string history;
    for (int n = 1; n <= kAreas; ++n) {
      const std::string tag = n == 8 ? tag8 : n == kAreas ? tag46 : "";
      areas += Bytes(272).Counted(0, Concat("Area ", n)).Counted(31, tag).Byte(120, 2).str();
      // Both files get a record for each of the 46 areas, but only areas 8 and 46 carry a tag, and
      // only area 46 has a long run of empty counts.
      const int empty_runs = n == 8 ? 1 : n == kAreas ? 50 : 0;
      history += Bytes(908).Text(0, StrUpperCase(tag), 75).Word(113, empty_runs).Word(115, n).str();
    }
    Put("HRB/MESSAGES.HRB", areas);
    Put("KESTOV/MSGBASE.HST", history);
    // The first run only writes the list, and the second acts on it. Since the listed tag fits two
    // areas, the second must leave the areas and the index byte for byte as they were.
    ASSERT_EQ(Run("KSTVMISC /MB /LIS /TAG").status, 0);
    EXPECT_THAT(Lines("KESTOV/MSGDEL.TXT"), ElementsAre(listed));
    ASSERT_EQ(Run("KSTVMISC /MB").status, 0);
    EXPECT_TRUE(Get("HRB/MESSAGES.HRB") == areas) << listed;
    EXPECT_TRUE(Get("HRB/MESSAGES.IDX") == index) << listed;
    EXPECT_THAT(Get("KESTOV/KESTOV.LOG"), HasSubstr("names several areas: 8, 46\r\n")) << listed;
    // A message left from this round would satisfy the log check of the next one.
    Remove("KESTOV/KESTOV.LOG");
  }
}

}  // namespace
}  // namespace kestov
