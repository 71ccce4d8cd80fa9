#include <sys/wait.h>
#include <unistd.h>

#include "support/board_test.h"

namespace kestov {
namespace {

using SessionLockTest = BoardTest;

TEST_F(SessionLockTest, IsHeldForThreeHoursByTheClockHour) {
  const struct {
    DateTime stamp;
    DateTime now;
    bool held;
  } cases[] = {{{{2026, 12, 21}, {8, 10}}, {{2026, 12, 21}, {10, 59}}, true},
               {{{2026, 12, 21}, {8, 10}}, {{2026, 12, 21}, {11, 0}}, false},
               {{{2026, 12, 21}, {23, 30}}, {{2026, 12, 22}, {1, 0}}, true},
               {{{2026, 12, 21}, {3, 5}}, {{2026, 12, 21}, {3, 6}}, true},
               {{{2026, 12, 14}, {22, 0}}, {{2026, 12, 21}, {9, 0}}, false},
               {{{2026, 12, 21}, {10, 30}}, {{2026, 12, 21}, {9, 50}}, true},
               {{{2026, 12, 23}, {9, 0}}, {{2026, 12, 21}, {9, 0}}, false}};
  for (const auto& [stamp, now, held] : cases) {
    Remove("KESTOV/KESTOV.NOW");
    SetClock(stamp);
    ASSERT_TRUE(SessionLock::Take(""));
    SetClock(now);
    EXPECT_EQ(!SessionLock::Take(""), held) << LongTime(now.time);
    EXPECT_FALSE(SessionLock::Take("")) << "a stale lock is stamped anew";
  }
}

TEST_F(SessionLockTest, AStaleLockGoesToExactlyOneOfManyTakers) {
  SetClock({{2001, 1, 1}, {}});
  ASSERT_TRUE(SessionLock::Take(""));
  SetClock({{2001, 1, 2}, {}});
  constexpr int kTakers = 12;
  for (int i = 0; i < kTakers; ++i) {
    if (fork() == 0) _exit(SessionLock::Take("") ? 1 : 0);
  }
  int winners = 0;
  for (int i = 0, status = 0; i < kTakers && wait(&status) > 0; ++i) winners += WEXITSTATUS(status);
  EXPECT_EQ(winners, 1);
}

}  // namespace
}  // namespace kestov
