/*
 * Checks a lock that lives in one file, KESTOV/KESTOV.NOW: who may take it, who may remove it and
 * how it is kept fresh. Take comes back empty while the stamp in the file is recent, and Release
 * leaves the file alone once another holder has replaced it. Most tests move the clock with
 * SetClock; the restamping test works on the real file time, so it has to sleep.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "platform/signals.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using SessionLockTest = BoardTest;

TEST_F(SessionLockTest, IsHeldForThreeHoursByTheClockHour) {
  // Clock hours are compared, not elapsed minutes: 8:10 to 10:59 is two hours and held, 8:10 to
  // 11:00 is three and free. A clock set back from 10:30 to 9:50 still finds the lock held, but
  // one set back two days does not.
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
    // The child leaves through _exit, so it never runs the parent's remaining tests or exit
    // handlers. Its status is 1 for a successful Take, which lets the parent add the statuses up.
    if (fork() == 0) _exit(SessionLock::Take("") ? 1 : 0);
  }
  int winners = 0;
  for (int i = 0, status = 0; i < kTakers && wait(&status) > 0; ++i) winners += WEXITSTATUS(status);
  EXPECT_EQ(winners, 1);
}

TEST_F(SessionLockTest, IsRemovedOnlyWhileItIsStillTheFileThatThisProgramMade) {
  constexpr std::string_view kLock = "KESTOV/KESTOV.NOW";
  std::optional<SessionLock> theirs;
  const struct {
    const char* how;
    std::function<void()> replace;
  } cases[] = {
      {"removed and made anew",
       [&] {
         Remove(kLock);
         Put(kLock, "another's");
       }},
      {"taken over when stale",
       [&] {
         SetClock({{2026, 12, 21}, {12, 0}});
         theirs = SessionLock::Take("");
         ASSERT_TRUE(theirs);
       }},
  };
  for (const auto& [how, replace] : cases) {
    SCOPED_TRACE(how);
    Remove(kLock);
    SetClock({{2026, 12, 21}, {8, 10}});
    std::optional<SessionLock> mine = SessionLock::Take("");
    ASSERT_TRUE(mine && mine->IsStillHeld());
    replace();
    EXPECT_FALSE(mine->IsStillHeld());
    mine->Release();
    EXPECT_TRUE(Exists(kLock));
    // Only the second case fills theirs. In the first the foreign file stays, and the next round
    // removes it.
    if (theirs) {
      EXPECT_TRUE(theirs->IsStillHeld());
      theirs->Release();
      EXPECT_FALSE(Exists(kLock));
    }
  }

  Put(kLock, "");
  SessionLock::Inherit("").Release();
  EXPECT_FALSE(Exists(kLock)) << "the lock of the program that this one replaced is its own";
}

TEST_F(SessionLockTest, IsStampedAgainWhileHeldButNotOnceItIsAnothers) {
  namespace fs = std::filesystem;
  using namespace std::chrono_literals;
  constexpr std::string_view kLock = "KESTOV/KESTOV.NOW";
  const auto age = [&] {
    return fs::file_time_type::clock::now() - fs::last_write_time(Native(kLock));
  };
  const auto make_old = [&] {
    fs::last_write_time(Native(kLock), fs::file_time_type::clock::now() - 5h);
  };
  SetLockStampInterval(50ms);
  std::optional<SessionLock> lock = SessionLock::Take("");
  ASSERT_TRUE(lock);
  make_old();
  // The sleep spans several 50 ms intervals, so a missing stamp is not just a late one.
  Sleep(300ms);
  EXPECT_LT(age(), 1min);

  Remove(kLock);
  Put(kLock, "another's");
  make_old();
  Sleep(300ms);
  EXPECT_GT(age(), 4h);
  lock->Release();
  SetLockStampInterval(20min);
}

}  // namespace
}  // namespace kestov
