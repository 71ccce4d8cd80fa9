/*
 * Runs UpgradeUsers and NotifyUsers against small board files and checks what they leave on disk,
 * in the log and on the screen. An upgrade test stores each user as a pair, 128 bytes in USERS.BBS
 * and 320 bytes at the same position in USERSEXT.BBS, and patches rules and switches into the
 * configuration by offset. A pass backs up both files and notes a promotion in UPGRADE.JNL before
 * it touches the user, so later tests start from the states that a stopped pass leaves. The
 * notification tests put a recording tool on PATH and read its calls back.
 */
#include "batch/users/user_notification.h"
#include "batch/users/user_upgrade.h"
#include "job_fixture.h"

namespace kestov {
namespace {

/// Rule 1 takes level 10 to 20 after 5 calls, with 40000 points.
class UserUpgradeTest : public JobFixture {
 protected:
  // Bit 32 of byte 1146 switches the job on. The rule itself fills 20 bytes from 888, but its
  // points stand apart at 1172.
  UserUpgradeTest() {
    Configure([](Bytes& b) {
      b.Byte(1146, 32).Long(888, 10).Word(888 + 12, 5).Long(888 + 16, 20).Word(1172, 40000);
    });
  }

  // Six calls are one more than rule 1 asks for, so such a caller is due for promotion unless
  // something else holds it back, as a status of 1 does.
  void AddCaller(std::string_view name, int status = 0) const {
    AddUser(User(name).Word(88, 10).Byte(90, status), Bytes(320).Word(36, 6));
  }
  // Users are numbered from 1: user 3 has its level at 2 * 128 + 88 = 344.
  int Level(int number) const { return WordAt(Get("HRB/USERS.BBS"), (number - 1) * 128 + 88); }
};

TEST_F(UserUpgradeTest, ChangesOnlyTheLevelAndThePointsAfterBackingUp) {
  // The filler makes a stray write to another byte show up in the comparisons below. Read as a
  // call count, two 'T' bytes give 21588, well past the 5 calls of rule 1, but Ann's level of 11
  // matches no rule.
  AddUser(Bytes(128, 'T').Counted(0, "Ann").Word(88, 11), Bytes(320, 'T'));
  AddUser(Bytes(128, 'T').Counted(0, "Bob").Word(88, 10), Bytes(320, 'T').Word(60, 30000));
  const std::string users = Get("HRB/USERS.BBS");
  const std::string extended = Get("HRB/USERSEXT.BBS");
  EXPECT_EQ(Do(UpgradeUsers), Outcome::kDone);

  EXPECT_EQ(Get("HRB/USERS.BBS"), Bytes(users).Word(128 + 88, 20).str());
  // 30000 + 40000 is more than an unsigned word can hold, so the points stop at 65535 instead of
  // wrapping round.
  EXPECT_EQ(Get("HRB/USERSEXT.BBS"), Bytes(extended).Word(320 + 60, 65535).str());
  EXPECT_EQ(Get("HRB/Users.BAK"), users);
  EXPECT_EQ(Get("HRB/UsersExt.BAK"), extended);
  EXPECT_THAT(Logged(),
              ElementsAre("■ Start user upgrade processing.", HasSubstr("backed up"),
                          "■ Upgraded BOB from level 10 to level 20", "■ 2 User records read",
                          "■ 1 Users processed", "■ User upgrading completed normally"));
}

TEST_F(UserUpgradeTest, TheFirstRuleWhoseThresholdIsPassedFires) {
  Configure([](Bytes& b) {
    // Rules follow each other every 20 bytes, so this one is rule 3. The limits at +4, +8, +10,
    // +12 and +14 belong to the extended record's fields at 46, 34, 60, 36 and 38, and +16 is the
    // new level. Passing one limit is enough, reaching it is not, and a limit of zero counts as
    // unset.
    b.Long(928, 20).Long(932, 100).Word(936, 40000).Word(938, 40001).Word(942, 7).Long(944, 30);
    // Rule 5 shares level 20 with rule 3. Ten calls alone pass just this one and give 50; with 101
    // at offset 46 as well, rule 3 comes first and gives 30.
    b.Long(968, 20).Word(980, 9).Long(984, 50);
    // Rule 7 keeps its level and its first limit the other way round: level 70, limit 500. Hence
    // 501 takes the user at level 70 to 71 and leaves the one at level 500 alone.
    b.Long(1008, 500).Long(1012, 70).Long(1024, 71);
    // Rule 8 has level 0 and asks for one call, yet the level 0 user with ten calls must stay
    // where it is.
    b.Word(1040, 1).Long(1044, 99);
  });
  const struct {
    int level;
    Bytes extended;
    int new_level;
  } cases[] = {
      {10, Bytes(320).Word(36, 6).Long(46, 101), 20},
      {10, Bytes(320).Word(36, 5).Long(46, 101).Word(34, 9), 10},
      {20, Bytes(320).Long(46, 100).Word(34, 40000).Word(60, 40001).Word(38, 7), 20},
      {20, Bytes(320).Long(46, 101).Word(36, 10), 30},
      {20, Bytes(320).Word(34, 40001), 30},
      {20, Bytes(320).Word(60, 40002), 30},
      {20, Bytes(320).Word(38, 8), 30},
      {20, Bytes(320).Word(36, 10), 50},
      {70, Bytes(320).Long(46, 501), 71},
      {500, Bytes(320).Long(46, 501), 500},
      {0, Bytes(320).Word(36, 10), 0},
  };
  // Adding the cases in order makes case n - 1 user number n, which the check below relies on.
  for (const auto& user : cases) AddUser(User("U").Word(88, user.level), user.extended);
  EXPECT_EQ(Do(UpgradeUsers), Outcome::kDone);
  for (int n = 1; n <= std::ssize(cases); ++n) EXPECT_EQ(Level(n), cases[n - 1].new_level) << n;
}

TEST_F(UserUpgradeTest, LockedOutAndFlaggedUsersStay) {
  for (const char* name : {"John Smith", "J?ne", "Too Late"}) AddCaller(name);
  AddCaller("Never", 1);
  Put("KESTOV/UPGRADE.CTL",
      "JOHN SMITH owes money\r\n" + Times(510, "x\r\n") + "jane\r\nToo Late\r\n");
  EXPECT_EQ(Do(UpgradeUsers), Outcome::kDone);
  EXPECT_THAT((std::array{Level(1), Level(2), Level(3), Level(4)}), ElementsAre(10, 10, 20, 10));
  EXPECT_EQ(WordAt(Get("HRB/USERSEXT.BBS"), 60), 0);
  EXPECT_THAT(Logged(), testing::Contains(
                            "■ User JOHN SMITH not upgraded becuase name Found in lockout file"));
  EXPECT_THAT(Printed(), Not(HasSubstr("NEVER")));
}

TEST_F(UserUpgradeTest, BothOldBackupsStayWhenOneCopyFails) {
  AddCaller("Ann");
  Put("HRB/USERS.BAK", "old");
  Put("HRB/USERSEXT.BAK", "old");
  // Holding USERS.BAK open makes the copy onto it fail. USERSEXT.BAK must then stay old as well,
  // or the two backups would no longer belong together.
  const Result<File> other_writer = FileOpenShared("C:\\HRB\\USERS.BAK", OpenMode::kUpdate);
  EXPECT_EQ(Do(UpgradeUsers), Outcome::kFailed);
  EXPECT_EQ(Get("HRB/USERS.BAK") + Get("HRB/USERSEXT.BAK"), "oldold");
  EXPECT_FALSE(Exists("HRB/USERSEXT.$$$"));
  EXPECT_EQ(Level(1), 10);
  EXPECT_THAT(Logged(), testing::Contains(EndsWith("backup of C:\\HRB\\USERS.BBS")));
}

TEST_F(UserUpgradeTest, AUserWithoutAnExtendedRecordIsFatal) {
  AddCaller("Ann");
  // Bob gets no extended record. Ann comes before him and is due, but she too must stay at 10, so
  // the mismatch has to stop the pass before its first promotion.
  Append("HRB/USERS.BBS", User("Bob").Word(88, 10));
  EXPECT_THROW(Do(UpgradeUsers), FatalFileError);
  EXPECT_EQ(Level(1), 10);
  EXPECT_EQ(Level(2), 10);
  EXPECT_THAT(Get("HRB/USERSEXT.BBS"), SizeIs(320));
}

TEST_F(UserUpgradeTest, APassCutShortIsFinishedWithOnePromotionAndOneBonusEach) {
  // Rule 2 would take a user whom the pass has promoted already on to a second step.
  Configure([](Bytes& b) { b.Long(908, 20).Word(908 + 12, 5).Long(908 + 16, 30); });
  // The entry for a promotion from level 10 to 20: the user's number in both longs, the name, the
  // two levels and the 40000 points.
  const auto journal = [](int user, std::string_view name) {
    return Bytes(52).Long(0, user).Long(4, user).Counted(8, name).Word(44, 10).Word(46, 20).Word(
        50, 40000);
  };
  // The states follow the order in which a promotion reaches the disk: journal, points, level. An
  // empty journal already marks a pass as begun. With Ann in the journal and her level still 10,
  // the rest of her promotion is made up; with her level at 20, the pass goes on to the next user.
  const struct {
    Bytes journal;
    std::array<int, 3> levels;
    std::array<int, 3> points;
    int ann_points_after = 40000;
  } cases[] = {
      {Bytes(0), {10, 10, 10}, {0, 0, 0}},
      {journal(1, "Ann"), {10, 10, 10}, {0, 0, 0}},
      {journal(1, "Ann"), {10, 10, 10}, {40000, 0, 0}},
      {journal(1, "Ann"), {20, 10, 10}, {40000, 0, 0}},
      {journal(2, "Bob"), {20, 10, 10}, {40000, 40000, 0}},
      {journal(2, "Bob"), {20, 20, 10}, {40000, 40000, 0}},
      // Points that a node has changed since are left as they are.
      {journal(1, "Ann"), {10, 10, 10}, {123, 0, 0}, 123},
  };
  for (int round = 1; const auto& state : cases) {
    // Each state needs fresh files, so that Ann, Bob and Cy are records 1 to 3 again and the log
    // holds a single run.
    Remove("HRB/USERS.BBS");
    Remove("HRB/USERSEXT.BBS");
    Remove("KESTOV/KESTOV.LOG");
    for (int n = 0; const char* name : {"Ann", "Bob", "Cy"}) {
      AddUser(User(name).Word(88, state.levels[n]),
              Bytes(320).Word(36, 6).Word(60, state.points[n]));
      ++n;
    }
    // A resumed pass must keep the old backup, because the user files may be half promoted by now.
    // This text would be overwritten if it made a new one.
    Put("HRB/Users.BAK", "before the pass");
    Put("HRB/UPGRADE.JNL", state.journal);
    EXPECT_EQ(Do(UpgradeUsers), Outcome::kDone) << round;

    const std::string extended = Get("HRB/USERSEXT.BBS");
    EXPECT_THAT((std::array{Level(1), Level(2), Level(3)}), ElementsAre(20, 20, 20)) << round;
    EXPECT_THAT((std::array{WordAt(extended, 60), WordAt(extended, 380), WordAt(extended, 700)}),
                ElementsAre(state.ann_points_after, 40000, 40000))
        << round++;
    EXPECT_FALSE(Exists("HRB/UPGRADE.JNL"));
    EXPECT_EQ(Get("HRB/Users.BAK"), "before the pass");
    EXPECT_THAT(Logged(), testing::Contains("■ 3 Users processed"));
  }
  // Finished, the pass leaves the next run free to go a step further.
  EXPECT_EQ(Do(UpgradeUsers), Outcome::kDone);
  // At level 20 with 6 calls, all three now pass rule 2.
  EXPECT_THAT((std::array{Level(1), Level(2), Level(3)}), ElementsAre(30, 30, 30));
}

TEST_F(UserUpgradeTest, AJournalsUserWhoseLevelHasChangedSinceIsLeftAndThePassGoesOn) {
  AddUser(User("Ann").Word(88, 40), Bytes(320).Word(36, 6));
  for (const char* name : {"Bob", "Cy"}) AddCaller(name);
  // Ann's 40 is neither the old level 10 nor the new level 20 of the entry, so neither her level
  // nor her points may be written.
  Put("HRB/UPGRADE.JNL",
      Bytes(52).Long(0, 1).Long(4, 1).Counted(8, "Ann").Word(44, 10).Word(46, 20).Word(50, 40000));
  EXPECT_EQ(Do(UpgradeUsers), Outcome::kDone);
  EXPECT_THAT((std::array{Level(1), Level(2), Level(3)}), ElementsAre(40, 20, 20));
  EXPECT_EQ(WordAt(Get("HRB/USERSEXT.BBS"), 60), 0);
  // Ann, whom the journal counts, was not promoted after all.
  EXPECT_THAT(Logged(), IsSupersetOf({"■ User ANN has changed since, and was left as it is",
                                      "■ 2 Users processed"}));
  EXPECT_FALSE(Exists("HRB/UPGRADE.JNL"));
}

TEST_F(UserUpgradeTest, AJournalThatCannotBeWrittenStopsThePassBeforeAUserChanges) {
  AddCaller("Ann");
  const std::string users = Get("HRB/USERS.BBS") + Get("HRB/USERSEXT.BBS");
  MakeFull("HRB/UPGRADE.JNL");
  EXPECT_EQ(Do(UpgradeUsers), Outcome::kFailed);
  EXPECT_EQ(Get("HRB/USERS.BBS") + Get("HRB/USERSEXT.BBS"), users);
  EXPECT_THAT(Logged(), testing::Contains("? C:\\HRB\\UPGRADE.JNL: Disk is full"));
}

TEST_F(UserUpgradeTest, DoesNothingWhileSwitchedOff) {
  AddCaller("Ann");
  // All bits except 32 are set, which shows that no other bit of the byte starts the job.
  Configure([](Bytes& b) { b.Byte(1146, 255 - 32); });
  EXPECT_EQ(Do(UpgradeUsers), Outcome::kDone);
  EXPECT_EQ(Level(1), 10);
  EXPECT_FALSE(Exists("HRB/Users.BAK") || Exists("KESTOV/KESTOV.LOG"));
}

class UserNotificationTest : public JobFixture {
 protected:
  UserNotificationTest() {
    PutRecordingTool("BIN/HRBNET");
    setenv("PATH", Native("BIN").c_str(), 1);
  }
  ~UserNotificationTest() override { setenv("PATH", path_.c_str(), 1); }

 private:
  // Member initialisers run before the constructor body, so this holds the PATH from before the
  // change. The destructor puts it back, since the environment is shared by the whole process.
  std::string path_ = std::getenv("PATH");
};

TEST_F(UserNotificationTest, EachUserIsOneArgumentAndOnlySuccessCounts) {
  // The comment, the empty line and the indented Bob produce no call. BAD makes the tool end with
  // status 3, which fails the job but does not keep the next user from being notified. The last
  // name must arrive as plain text, not be run by a shell.
  Put("KESTOV/KESTOV.NOT", "; Day\r\n21st\r\nAnn Lee\r\n\r\n Bob\r\nBAD\r\n$(rm x) >y\r\n");
  EXPECT_EQ(Do(NotifyUsers), Outcome::kFailed);
  EXPECT_THAT(Lines("KESTOV/CALLS"), ElementsAre("HRBNET[-LIST][-UAnn Lee]", "HRBNET[-LIST][-UBAD]",
                                                 "HRBNET[-LIST][-U$(rm x) >y]"));
  EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Begin"), EndsWith("-UAnn Lee"),
                                    "? HrbNet ended with status 3", EndsWith("-U$(rm x) >y"),
                                    "■ NOTIFY: 2 messages created", HasSubstr("End")));
}

TEST_F(UserNotificationTest, RunsOnlyOnTheDay) {
  SetClock({{2027, 3, 1}, {}});
  EXPECT_EQ(Do(NotifyUsers), Outcome::kDone);
  // On the 1st, neither an empty list nor a day line of "1 " or 02 leads to a call, whereas 45
  // further down does.
  for (const char* list : {"", "1 \r\nAnn", "02\r\nAnn"}) {
    Put("KESTOV/KESTOV.NOT", list);
    EXPECT_EQ(Do(NotifyUsers), Outcome::kDone);
  }
  EXPECT_FALSE(Exists("KESTOV/CALLS"));
  EXPECT_THAT(Logged(), IsSupersetOf({EndsWith(" 0 messages created"), EndsWith(" 02-03-2027")}));

  Put("KESTOV/KESTOV.NOT", "45\r\nAnn");
  EXPECT_EQ(Do(NotifyUsers), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/CALLS"), SizeIs(1));
}

}  // namespace
}  // namespace kestov
