// The session lock and the configuration between programs that run side by side.
#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

constexpr std::string_view kLock = "KESTOV/KESTOV.NOW";
constexpr std::string_view kConfig = "KESTOV/KESTOV.CFG";

class SessionProgramTest : public BoardTest {
 protected:
  /// As another program that runs now would leave it.
  void PutOthersLock() const {
    Put(kLock, "another's");
    Shell(Concat("touch -d @", FromLocalTime(Now()), ' ', Quoted(Native(kLock).string())));
  }
};

TEST_F(SessionProgramTest, AProgramThatRefusesToStartLeavesNoLock) {
  const struct {
    const char* command;
    std::function<void()> spoil;
    const char* line;
  } cases[] = {
      {"KESTOV", [&] { Remove("HRB/CONSTANT.HRB"); }, "■ Unable to locate C:\\HRB\\CONSTANT.HRB"},
      {"KSTVMENU", [&] { Remove("HRB/CONSTANT.HRB"); }, "■ Unable to locate C:\\HRB\\CONSTANT.HRB"},
      {"KESTOV", [&] { Configure([](Bytes& b) { b.Text(831, "C:\\NOHRB\\", 45); }); },
       "■ Unable to locate C:\\NOHRB\\CONSTANT.HRB"},
      {"KESTOV", [&] { Patch("HRB/CONSTANT.HRB", [](Bytes& b) { b.Counted(0, "1.47"); }); },
       "■ KESTOV requires Harbex version 1.48g0+"},
      {"KSTVMENU", [&] { Patch("HRB/CONSTANT.HRB", [](Bytes& b) { b.Counted(0, "1.47"); }); },
       "■ KESTOV requires Harbex version 1.48g0 or greater"},
      {"KESTOV", [&] { Remove("KESTOV/KESTOV.LNG"); }, "■ Language file missing!"},
      {"KSTVMENU", [&] { Remove("KESTOV/KESTOV.LNG"); },
       "■ Unable to locate KESTOV.LNG language file."},
      {"KESTOV", [&] { Remove(kConfig); }, "■ Configuration file not Found"},
      {"KSTVMISC /TR", [&] { Remove(kConfig); }, "? KESTOV configuration file not found"},
      {"KESTOV", [&] { Configure([](Bytes& b) { b.Text(831, "D:\\HRB\\", 45); }); },
       "Set KESTOV_DRIVE_D"},
      {"KSTVMENU", [&] { Configure([](Bytes& b) { b.Text(831, "D:\\HRB\\", 45); }); },
       "Set KESTOV_DRIVE_D"},
      {"KSTVMISC /CL", [&] { Remove("HRB/FILEPATH.HRB"); },
       "? Unable to locate FILEPATH.HRB. Cannot continue"},
  };
  const Files fresh = Snapshot();
  for (const auto& [command, spoil, line] : cases) {
    SCOPED_TRACE(command);
    spoil();
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr(line));
    EXPECT_FALSE(Exists(kLock)) << line;
    Restore(fresh);
  }
}

TEST_F(SessionProgramTest, ARefusalForAnotherProgramsLockIsLoggedAndLeavesIt) {
  for (const char* command : {"KESTOV", "KSTVMENU", "KSTVMISC /TR"}) {
    SCOPED_TRACE(command);
    PutOthersLock();
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "KESTOV already in session\n");
    EXPECT_EQ(Lines("KESTOV/KESTOV.LOG").back(), "* 09:05  KESTOV already in session");
    EXPECT_EQ(Get(kLock), "another's");
  }
}

TEST_F(SessionProgramTest, AMenuWhoseLockWasReplacedLeavesTheOtherOne) {
  const std::string before = Get(kConfig);
  const Tmux tmux;
  tmux.Start("KSTVMENU");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  // As when a night's job took the lock of a menu that it found stale, and the menu is still open.
  Remove(kLock);
  PutOthersLock();
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.Shows("KESTOV already in session"));
  EXPECT_EQ(Get(kConfig), before) << "no hand-over while another program works";
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows("Congratulations on choosing KESTOV!\n[status 0]"));
  EXPECT_EQ(Get(kLock), "another's");
}

TEST_F(SessionProgramTest, HandOverKeepsWhatAnotherProgramWroteSinceTheMenuStarted) {
  const Tmux tmux;
  tmux.Start("KSTVMENU");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  const std::string before = Get(kConfig);
  ASSERT_EQ(Run("FTPPATCH").status, 0);
  const std::string patched = Get(kConfig);
  ASSERT_NE(patched, before);

  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.Shows("[General]"));
  EXPECT_EQ(Get(kConfig), Bytes(patched).Byte(1441, 2).str());
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  EXPECT_EQ(Get(kConfig), patched);
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows("Congratulations on choosing KESTOV!\n[status 0]"));
  EXPECT_FALSE(Exists(kLock));
}

}  // namespace
}  // namespace kestov
