// A night on a board whose paths name a drive that no variable sets: a fault of the set-up, which
// fails the night and leaves the last good outputs as they were.
#include "support/board_test.h"

namespace kestov {
namespace {

constexpr std::string_view kSetD =
    "■ Drive D: has no directory. Set KESTOV_DRIVE_D to the one that is D:\\\n";

class UnsetDriveTest : public BoardTest {
 protected:
  /// The sample board after a good night.
  void SetUp() override {
    UseSampleBoard();
    for (const char* command : {"KSTVHIST", "KESTOV", "KSTVMISC /FB /HT /PURGE /TRIM"}) {
      ASSERT_EQ(Run(command).status, 0) << command;
    }
  }

  /// Those of the files that are not as they were, but for the log, which the night writes to.
  std::vector<std::string> ChangedSince(const Files& before) const {
    Files after = Snapshot();
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : before) {
      if (path != "KESTOV/KESTOV.LOG" && after[path] != bytes) changed.push_back(path);
    }
    for (const auto& [path, bytes] : after) {
      if (!before.contains(path)) changed.push_back(path);
    }
    return changed;
  }
};

TEST_F(UnsetDriveTest, ANightThatMeetsOneFailsAndKeepsTheLastGoodOutputs) {
  const auto host_directory = [this](int offset) {
    return [this, offset] { Patch("HRB/CONFIG.HRB", [=](Bytes& b) { b.Byte(offset + 1, 'D'); }); };
  };
  const struct {
    const char* moved;
    std::function<void()> move;
    /// Each with the status it ends with.
    std::vector<std::pair<const char*, int>> night;
    bool in_log = true;  ///< False where the log itself is out of reach.
  } cases[] = {
      {"file base",
       host_directory(513),
       {{"KSTVHIST", 0}, {"KESTOV", 1}, {"KSTVMISC /FB /HT /PURGE /TRIM", 1}}},
      {"message base", host_directory(452), {{"KSTVHIST /F", 1}, {"KSTVMISC /MB", 1}}},
      {"user files",
       host_directory(757),
       {{"KSTVHIST /F", 1}, {"KSTVMISC /AGE /STAT2 /USERUP", 1}}},
      {"screens",
       [this] { Configure([](Bytes& b) { b.Text(245, "D:\\KESTOV\\SCREENS\\", 45); }); },
       {{"KESTOV", 1}, {"KSTVMISC /PURGE /AGE", 1}}},
      {"web pages",
       [this] { Configure([](Bytes& b) { b.Text(2147, "D:\\KESTOV\\WEB\\", 45); }); },
       {{"KSTVMISC /HT", 1}}},
      {"log",
       [this] { Configure([](Bytes& b) { b.Text(192, "D:\\LOGS\\", 45); }); },
       {{"KSTVHIST /F", 1}, {"KSTVMISC /AGE /TRIM", 1}},
       false},
  };
  const std::string logged = Concat("* 09:05  ", kSetD.substr(0, kSetD.size() - 1));
  const Files fresh = Snapshot();
  for (const auto& [moved, move, night, in_log] : cases) {
    SCOPED_TRACE(moved);
    move();
    const Files before = Snapshot();
    for (const auto& [command, status] : night) {
      const ProgramRun run = Run(command);
      EXPECT_EQ(run.status, status) << command << '\n' << run.output;
      // Once for the run, however many areas or jobs lie on the drive.
      EXPECT_EQ(run.output.find(kSetD), run.output.rfind(kSetD)) << command;
      EXPECT_EQ(Contains(run.output, kSetD), status == 1) << command << '\n' << run.output;
    }
    if (in_log) {
      EXPECT_THAT(Lines("KESTOV/KESTOV.LOG"), testing::Contains(logged));
    }
    EXPECT_THAT(ChangedSince(before), IsEmpty()) << "the lists, pages, FILES.BBS and screens stay";
    Restore(fresh);
  }
}

}  // namespace
}  // namespace kestov
