// KSTVMISC /US against what a board meets: a journal that does not fit the user files, and nodes
// that write the user files while it runs.
#include <atomic>
#include <random>
#include <thread>

#include "sample_board/sample_board.h"
#include "support/cut_runs.h"

namespace kestov {
namespace {

constexpr char kUsers[] = "HRB/USERS.BBS";
constexpr char kExtended[] = "HRB/USERSEXT.BBS";
constexpr char kJournal[] = "HRB/UPGRADE.JNL";

class UserUpgradeProgramTest : public BoardTest {
 protected:
  /// The nodes in this process wait for a file as long as the programs do.
  void SetUp() override {
    ASSERT_TRUE(MakeSampleBoard({.file_areas = 2, .users = 300}));
    SharingWait::SetLength(std::chrono::seconds(5));
  }
  void TearDown() override { SharingWait::SetLength(std::chrono::milliseconds(100)); }

  std::string Name(int user) const {
    const std::string users = Get(kUsers);
    return users.substr((user - 1) * 128 + 1, ByteAt(users, (user - 1) * 128));
  }
  /// The level of every user, and the file points.
  std::vector<int> Levels(std::string_view users_path = kUsers) const {
    return Words(Get(users_path), 128, 88);
  }
  std::vector<int> Points(std::string_view extended_path = kExtended) const {
    return Words(Get(extended_path), 320, 60);
  }

  /// Changes user `number` as a node does that holds USERSEXT.BBS and then waits for USERS.BBS,
  /// the other way round from the upgrade. `meanwhile` runs while only USERSEXT.BBS is held.
  static void NodeChanges(int number, const std::function<void()>& meanwhile = nullptr) {
    Result<File> extended = FileOpenPatiently(kDosExtended, OpenMode::kUpdate);
    ASSERT_TRUE(extended);
    if (meanwhile) meanwhile();
    Result<File> users = FileOpenPatiently(kDosUsers, OpenMode::kUpdate);
    ASSERT_TRUE(users) << "the node waited in vain";
    ASSERT_TRUE(extended->Write((number - 1) * 320 + 42, Word(1000 + number)));
    ASSERT_TRUE(users->Write((number - 1) * 128 + 114, Concat("NODE", number)));
  }

  static std::string Word(int value) { return std::string(Bytes(2).Word(0, value)); }
  static bool NodeChanged(const std::string& users, const std::string& extended, int number) {
    const std::string mark = Concat("NODE", number);
    return users.substr((number - 1) * 128 + 114, mark.size()) == mark &&
           WordAt(extended, (number - 1) * 320 + 42) == 1000 + number;
  }

  static constexpr char kDosUsers[] = "C:\\HRB\\USERS.BBS";
  static constexpr char kDosExtended[] = "C:\\HRB\\USERSEXT.BBS";

 private:
  static std::vector<int> Words(const std::string& file, int record, int offset) {
    std::vector<int> words;
    for (std::size_t at = offset; at + 2 <= file.size(); at += record)
      words.push_back(WordAt(file, at));
    return words;
  }
};

TEST_F(UserUpgradeProgramTest, AJournalThatDoesNotFitTheUserFilesChangesNothing) {
  const auto journal = [](int user, int promoted, std::string_view name) {
    return Bytes(52).Long(0, user).Long(4, promoted).Counted(8, name).Word(44, 10).Word(46, 20);
  };
  std::string random_bytes(52, '\0');
  std::mt19937 random(19);
  for (char& byte : random_bytes) byte = static_cast<char>(random());
  const struct {
    const char* what;
    std::string journal;
  } cases[] = {
      {"a record far past the end", Bytes(52).Long(0, 0x7fffffff).Long(4, 5).Counted(8, "ABC")},
      {"a record cut short", journal(7, 1, Name(7)).str().substr(0, 51)},
      {"a record and a piece of another", journal(7, 1, Name(7)).str() + "\x07"},
      {"random bytes", random_bytes},
      // As after the host has packed the user file: record 7 now holds the user after.
      {"a name that no longer matches", journal(7, 1, Name(8))},
      {"more users promoted than reviewed", journal(7, 8, Name(7))},
      {"record 0", journal(0, 0, "")},
      // The second record is the witness, a user promoted before the first.
      {"a witness after the journal's user",
       journal(7, 2, Name(7)).str() + journal(9, 1, Name(9)).str()},
      {"a witness whose name no longer matches",
       journal(7, 2, Name(7)).str() + journal(3, 1, Name(4)).str()},
  };
  for (const auto& trial : cases) {
    SCOPED_TRACE(trial.what);
    Put(kJournal, trial.journal);
    const Files before = Snapshot();
    const ProgramRun run = Run("KSTVMISC /US");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("? The upgrade journal does not fit the user files: "
                                      "C:\\HRB\\UPGRADE.JNL\n? No user was upgraded."));
    EXPECT_THAT(Differences(before, Snapshot()), IsEmpty());
    EXPECT_THAT(Get("KESTOV/KESTOV.LOG"), HasSubstr("No user was upgraded"));
    EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
  }
  // Once the sysop has deleted it, a new pass begins; there was work for it all along.
  const std::vector<int> levels = Levels();
  Remove(kJournal);
  EXPECT_EQ(Run("KSTVMISC /US").status, 0);
  EXPECT_NE(Levels(), levels);
}

// The backups put back after a pass was cut short hold every user as before the pass. The next run
// either finds that the journal no longer fits, or it is one that named the pass's first promotion;
// either way, the users end as one uninterrupted pass leaves them.
TEST_F(UserUpgradeProgramTest, AfterAPutBackOfACutShortPassNoDueUserIsSkipped) {
  const Files before = Snapshot();
  const CutRun whole = RunCut("KSTVMISC /US");
  ASSERT_EQ(whole.status, 0) << whole.output;
  const std::vector<int> levels = Levels();
  const std::vector<int> points = Points();
  // The kills close in on the pass, which is a small part of the run.
  std::int64_t early = 0;
  std::int64_t late = whole.took.count();
  int refused = 0;
  std::mt19937 random(22);
  for (int round = 0; round < 40 && !HasFailure() && refused < 3; ++round) {
    Restore(before);
    if (late - early < 2) std::tie(early, late) = std::pair(0, whole.took.count());
    const std::chrono::microseconds moment(early + random() % (late - early));
    std::ignore = RunCut("KSTVMISC /US", {.kill_after = moment, .file_size_limit = {}});
    Remove("KESTOV/KESTOV.NOW");
    if (!Exists(kJournal)) {
      (Levels() == levels ? late : early) = moment.count();
      continue;
    }
    SCOPED_TRACE(Concat("killed after ", moment.count(), " us"));
    Put(kUsers, Get("HRB/Users.BAK"));
    Put(kExtended, Get("HRB/UsersExt.BAK"));
    const Files put_back = Snapshot();
    ProgramRun run = Run("KSTVMISC /US");
    if (run.status == 1) {
      ++refused;
      EXPECT_THAT(run.output, HasSubstr("? The upgrade journal does not fit the user files: "
                                        "C:\\HRB\\UPGRADE.JNL\n? No user was upgraded."));
      EXPECT_THAT(Differences(put_back, Snapshot()), IsEmpty());
      Remove(kJournal);
      run = Run("KSTVMISC /US");
    }
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Levels(), levels);
    EXPECT_EQ(Points(), points);
  }
  EXPECT_GT(refused, 0) << "no kill came after the pass's second promotion";
}

TEST_F(UserUpgradeProgramTest, ANodeThatTakesTheUserFilesTheOtherWayRoundIsWaitedOut) {
  const Files before = Snapshot();
  ASSERT_EQ(Run("KSTVMISC /US").status, 0);
  const std::vector<int> levels = Levels();
  const std::vector<int> points = Points();
  const std::vector<int> old_levels = Levels("HRB/Users.BAK");
  std::vector<int> promoted;
  for (int n = 1; n <= std::ssize(levels) && promoted.size() < 3; ++n) {
    if (levels[n - 1] != old_levels[n - 1]) promoted.push_back(n);
  }
  ASSERT_THAT(promoted, testing::SizeIs(3));
  Restore(before);

  // The node holds USERSEXT.BBS, and waits for USERS.BBS only once the upgrade has begun to take
  // the two: then for a few users more.
  const std::string old_log = Get("KESTOV/KESTOV.LOG");
  const auto upgrade_has_begun = [&] {
    for (int tries = 0; tries < 2000; ++tries) {
      if (Get("KESTOV/KESTOV.LOG").find("Start user upgrade", old_log.size()) != std::string::npos)
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  };
  std::jthread node([&] {
    NodeChanges(promoted[0], upgrade_has_begun);
    for (int n : {promoted[1], promoted[2]}) NodeChanges(n);
  });
  const ProgramRun run = Run("KSTVMISC /US");
  node.join();

  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Levels(), levels);
  EXPECT_EQ(Points(), points);
  const std::string users = Get(kUsers);
  const std::string extended = Get(kExtended);
  for (int n : promoted) EXPECT_TRUE(NodeChanged(users, extended, n)) << n;
  // The node's first change came before the backups, which hold it in both files.
  EXPECT_TRUE(NodeChanged(Get("HRB/Users.BAK"), Get("HRB/UsersExt.BAK"), promoted[0]));
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

TEST_F(UserUpgradeProgramTest, TheBackupsAreAPairWhileANodeWritesBothFiles) {
  // The node counts in the first user's two records, each time in both, and a moment later again.
  std::atomic<bool> upgrading = true;
  std::jthread node([&] {
    for (int count = 1; upgrading; ++count) {
      {
        Result<File> users = FileOpenPatiently(kDosUsers, OpenMode::kUpdate);
        Result<File> extended = FileOpenPatiently(kDosExtended, OpenMode::kUpdate);
        ASSERT_TRUE(users && extended);
        ASSERT_TRUE(users->Write(93, Word(count)) && extended->Write(42, Word(count)));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  });
  const ProgramRun run = Run("KSTVMISC /US");
  upgrading = false;
  node.join();
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(WordAt(Get("HRB/Users.BAK"), 93), WordAt(Get("HRB/UsersExt.BAK"), 42));
}

}  // namespace
}  // namespace kestov
