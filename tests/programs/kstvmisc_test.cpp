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
  Put("HRB/FILES.HRB", "");
  Put("HRB/FILEPATH.HRB", Bytes(256));
  Put("HRB/FILEBASE/AREA1/FLH00001.BBS", "");
  EXPECT_EQ(Run("KSTVMISC /CL", "yyy").status, 0);
  EXPECT_TRUE(Exists("HRB/FILEBASE/AREA1/FLH00001.BBS"));

  const Tmux tmux;
  tmux.Start("KSTVMISC /CL");
  EXPECT_TRUE(tmux.Shows("Delete (Y/n/a)"));
  tmux.Keys("y");
  EXPECT_TRUE(tmux.Shows("[status 0]"));
  EXPECT_FALSE(Exists("HRB/FILEBASE/AREA1/FLH00001.BBS"));
}

}  // namespace
}  // namespace kestov
