// The session lock and the configuration between programs that run side by side.
#include <csignal>
#include <map>
#include <sstream>

#include "shared/log.h"
#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

constexpr std::string_view kLock = "KESTOV/KESTOV.NOW";
constexpr std::string_view kConfig = "KESTOV/KESTOV.CFG";
constexpr std::string_view kLog = "KESTOV/KESTOV.LOG";

// Gives the tests another program's lock to run into, and a check that a refusal stands in the log
// under the right run header.
class SessionProgramTest : public BoardTest {
 protected:
  /// As another program that runs now would leave it.
  void PutOthersLock() const {
    Put(kLock, "another's");
    // Put() stamps the file with the machine's time, while the programs are tested against Now();
    // the lock is given that time so that it counts as fresh.
    Shell(Concat("touch -d @", FromLocalTime(Now()), ' ', Quoted(Native(kLock).string())));
  }

  std::vector<std::string> Log() const {
    // No log yet counts as no lines, so that sizes can be compared before the first run has
    // written one.
    return Exists(kLog) ? Lines(kLog) : std::vector<std::string>{};
  }

  /// The refusal is the log's last line, under the run header that the refused program wrote just
  /// before it, whose title begins so.
  void ExpectLoggedUnder(std::string_view title, std::string_view refusal) const {
    const std::vector<std::string> log = Log();
    // The three lines are a blank one, the header and the refusal. With fewer, the reads from the
    // end below would go outside the vector.
    ASSERT_GE(log.size(), 3U);
    const std::string header = RunHeaderLine(title);
    EXPECT_EQ(log.end()[-3], " ");
    // RunHeaderLine() ends in a line break that Lines() has taken off, so it is cut before the
    // comparison.
    EXPECT_THAT(log.end()[-2], StartsWith(header.substr(0, header.size() - kCrLf.size())));
    EXPECT_EQ(log.back(), Concat("* 09:05  ", refusal));
  }
};

constexpr std::string_view kProcessorTitle = "KESTOV log v1.05";
constexpr std::string_view kHistoryTitle = "KESTOV History generation v1.04";

// Each case spoils one thing on a good board, and the program must name it, end with status 1 and
// have released the lock if it took one.
TEST_F(SessionProgramTest, AProgramThatRefusesToStartLeavesNoLock) {
  const auto no_constants = [&] { Remove("HRB/CONSTANT.HRB"); };
  // 1.47 is just below the 1.48 that the refusals ask for.
  const auto old_host = [&] { Patch("HRB/CONSTANT.HRB", [](Bytes& b) { b.Counted(0, "1.47"); }); };
  const struct {
    const char* command;
    std::function<void()> spoil;
    const char* line;
    /// The title of the run header under which the refusal is logged; empty where it is not
    /// logged, and nothing where the log is not looked at.
    std::optional<std::string_view> logged_under = "";
  } cases[] = {
      {"KESTOV", no_constants, "■ Unable to locate C:\\HRB\\CONSTANT.HRB", kProcessorTitle},
      {"KSTVHIST", no_constants, "■ Unable to locate C:\\HRB\\CONSTANT.HRB", kHistoryTitle},
      {"KSTVMENU", no_constants, "■ Unable to locate C:\\HRB\\CONSTANT.HRB"},
      {"KESTOV", [&] { Configure([](Bytes& b) { b.Text(831, "C:\\NOHRB\\", 45); }); },
       "■ Unable to locate C:\\NOHRB\\CONSTANT.HRB", kProcessorTitle},
      {"KESTOV", old_host, "■ KESTOV requires Harbex version 1.48g0+", kProcessorTitle},
      {"KSTVHIST", old_host, "■ KESTOV requires Harbex version 1.48", kHistoryTitle},
      {"KSTVMENU", old_host, "■ KESTOV requires Harbex version 1.48g0 or greater"},
      {"KESTOV", [&] { Remove("KESTOV/KESTOV.LNG"); }, "■ Language file missing!"},
      {"KSTVMENU", [&] { Remove("KESTOV/KESTOV.LNG"); },
       "■ Unable to locate KESTOV.LNG language file."},
      {"KESTOV", [&] { Remove(kConfig); }, "■ Configuration file not Found"},
      {"KSTVMISC /TR", [&] { Remove(kConfig); }, "? KESTOV configuration file not found"},
      {"KESTOV", [&] { Configure([](Bytes& b) { b.Text(831, "D:\\HRB\\", 45); }); },
       "Set KESTOV_DRIVE_D", std::nullopt},
      {"KSTVMENU", [&] { Configure([](Bytes& b) { b.Text(831, "D:\\HRB\\", 45); }); },
       "Set KESTOV_DRIVE_D", std::nullopt},
      {"KSTVMISC /CL", [&] { Remove("HRB/FILEPATH.HRB"); },
       "? Unable to locate FILEPATH.HRB. Cannot continue"},
  };
  // Taken before anything is spoilt and restored after each case; otherwise a CONSTANT.HRB removed
  // by the first case would also decide the later ones.
  const Files fresh = Snapshot();
  for (const auto& [command, spoil, line, logged_under] : cases) {
    SCOPED_TRACE(Concat(command, ": ", line));
    spoil();
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr(line));
    EXPECT_FALSE(Exists(kLock));
    if (logged_under && !logged_under->empty()) ExpectLoggedUnder(*logged_under, line);
    if (logged_under && logged_under->empty()) {
      EXPECT_TRUE(Log().empty() || !Log().back().ends_with(line));
    }
    Restore(fresh);
  }
}

TEST_F(SessionProgramTest, ARefusalForAnotherProgramsLockIsLoggedUnderItsOwnHeaderAndLeavesIt) {
  const struct {
    const char* command;
    /// The menu begins no run of its own in the log.
    std::string_view logged_under;
  } cases[] = {{"KESTOV", kProcessorTitle}, {"KSTVMISC /TR", "KSTVMISC v1.05 ["}, {"KSTVMENU", ""}};
  for (const auto& [command, logged_under] : cases) {
    SCOPED_TRACE(command);
    PutOthersLock();
    // Counted after the lock is put and before the run, because the log grows from case to case;
    // the menu may add exactly one line to it, with no header.
    const std::size_t lines_before = Log().size();
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "KESTOV already in session\n");
    if (logged_under.empty()) {
      EXPECT_EQ(Log().size(), lines_before + 1);
      EXPECT_EQ(Log().back(), "* 09:05  KESTOV already in session");
    } else {
      ExpectLoggedUnder(logged_under, "KESTOV already in session");
    }
    // The content is compared, since a lock that was removed and made anew would still exist.
    EXPECT_EQ(Get(kLock), "another's");
  }
}

// A first run under strace lists the system calls that touch the lock. The program is then run
// once for each of them with a signal sent at that call, and must end by the signal without
// leaving the lock behind.
TEST_F(SessionProgramTest, ATerminationSignalAtAnyStepOfTakingOrReleasingTheLockLeavesNone) {
  if (!CanTrace()) GTEST_SKIP() << "strace cannot trace programs on this machine";
  // strace picks calls by path, so links in the path are resolved first; the weak form also
  // accepts a lock that does not exist yet.
  const std::string lock = std::filesystem::weakly_canonical(Native(kLock)).string();
  const std::string trace = Native("lock.trace").string();
  // A run that does nothing but take the lock, begin its log and let the lock go.
  const auto traced = [&](const std::string& options) {
    return Run(Concat(Traced(Concat("-P ", Quoted(lock), ' ', options)), " KSTVMISC TR"));
  };
  ASSERT_EQ(traced("-o " + Quoted(trace)).status, 0);

  // Each call on the lock, from the look before it is made to its removal, is a step.
  std::vector<std::pair<std::string, int>> steps;
  // Occurrences are counted by call name, because `when=` selects the nth call of that name:
  // openat, unlink, openat become openat 1, unlink 1, openat 2.
  std::map<std::string, int> seen;
  std::istringstream listing(Get("lock.trace"));
  for (std::string line; std::getline(listing, line);) {
    // Skips a leading process number: in "812 openat(AT_FDCWD" the name starts at 4 and the
    // bracket is at 10, which gives "openat". Signal lines begin with a dash and exit lines have
    // no bracket, so neither becomes a step.
    const std::size_t name = line.find_first_not_of("0123456789 ");
    const std::size_t end = line.find('(', name);
    if (name == std::string::npos || end == std::string::npos || line[name] == '-') continue;
    const std::string call = line.substr(name, end - name);
    steps.emplace_back(call, ++seen[call]);
  }
  // Without both calls the trace has missed the taking or the release of the lock, and the loop
  // below would prove little or nothing.
  ASSERT_TRUE(seen.contains("openat") && seen.contains("unlink")) << Get("lock.trace");
  constexpr std::pair<int, const char*> kSignals[] = {
      {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}};
  for (std::size_t index = 0; index < steps.size(); ++index) {
    const auto& [call, when] = steps[index];
    // The three signals take turns, so each step is tried with one of them, and the fourth step
    // gets SIGTERM again.
    const auto& [number, name] = kSignals[index % std::size(kSignals)];
    SCOPED_TRACE(Concat(name, " at ", call, " ", when));
    const ProgramRun run =
        traced(Concat("-o /dev/null -e inject=", call, ":signal=", name, ":when=", when));
    // A program ended by a signal shows as 128 plus its number, such as 143 for SIGTERM, which is
    // 15.
    EXPECT_EQ(run.status, 128 + number) << run.output;
    EXPECT_FALSE(Exists(kLock));
    // If the expectation failed, the leftover lock would make the next round refuse to start and
    // blur which step was at fault.
    Remove(kLock);
  }
}

TEST_F(SessionProgramTest, AHandOverCutShortWhileKestov2StartsLeavesNoLock) {
  if (!CanTrace()) GTEST_SKIP() << "strace cannot trace programs on this machine";
  // Read before the menu starts, because the menu writes its request into this file before KESTOV2
  // takes its place.
  const std::string before = Get(kConfig);
  const Tmux tmux;
  // The signal comes with the replacement of the menu by KESTOV2.
  tmux.Start("strace -qq -o /dev/null -f -e inject=execve:signal=SIGTERM:when=1 KSTVMENU");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.Shows("[status 143]"));
  EXPECT_FALSE(Exists(kLock));
  EXPECT_TRUE(Get(kConfig) == before) << "the request is taken back";
}

TEST_F(SessionProgramTest, AMenuWhoseLockWasReplacedLeavesTheOtherOne) {
  const std::string before = Get(kConfig);
  const Tmux tmux;
  tmux.Start("KSTVMENU");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  // As when a night's job took the lock of a menu that it found stale, and the menu is still open.
  Remove(kLock);
  PutOthersLock();
  // Enter asks for a hand-over. The menu has to notice that the lock is no longer its own, refuse,
  // and leave the configuration without a request.
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.Shows("KESTOV already in session"));
  EXPECT_EQ(Get(kConfig), before) << "no hand-over while another program works";
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows("Congratulations on choosing KESTOV!\n[status 0]"));
  // Leaving the menu normally releases its lock, but here the file belongs to another program and
  // has to survive the exit.
  EXPECT_EQ(Get(kLock), "another's");
}

// FTPPATCH changes the configuration while the menu is open. The menu must add its request to the
// file as it stands now, since writing back what it read at the start would undo the patch.
TEST_F(SessionProgramTest, HandOverKeepsWhatAnotherProgramWroteSinceTheMenuStarted) {
  const Tmux tmux;
  tmux.Start("KSTVMENU");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  const std::string before = Get(kConfig);
  ASSERT_EQ(Run("FTPPATCH").status, 0);
  const std::string patched = Get(kConfig);
  // If FTPPATCH had changed nothing, the comparisons below would pass even for a menu that writes
  // back its old copy.
  ASSERT_NE(patched, before);

  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.Shows("[General]"));
  // Code 2 belongs to the first item of the first menu; apart from that byte the file must equal
  // the patched one.
  EXPECT_EQ(Get(kConfig), Bytes(patched).Byte(1441, 2).str());
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  // Once the menu is back, the request is cleared and the patch is still in place.
  EXPECT_EQ(Get(kConfig), patched);
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows("Congratulations on choosing KESTOV!\n[status 0]"));
  EXPECT_FALSE(Exists(kLock));
}

}  // namespace
}  // namespace kestov
