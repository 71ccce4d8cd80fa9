#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

using KestovProgramTest = BoardTest;

TEST_F(KestovProgramTest, PrintsPlainLinesFromCronAndDrawsInATerminal) {
  UseSampleBoard();
  const ProgramRun run = Run("KESTOV nos");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.output, HasSubstr("\n■ Total file list name is ALLFILES.LST\n"));
  EXPECT_THAT(run.output, Not(HasSubstr("\x1B")));
  EXPECT_THAT(Get("KESTOV/ALLFILES.LST"), HasSubstr("on 21-12-2026"));
  EXPECT_EQ(Run("HRB=q: KESTOV").status, 1);

  const Tmux tmux;
  tmux.Start("KESTOV");
  EXPECT_TRUE(tmux.Shows("records this run\n[status 0]"));
}

}  // namespace
}  // namespace kestov
