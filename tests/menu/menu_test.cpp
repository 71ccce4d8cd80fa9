/*
 * Runs the whole sysop menu from start-up to exit with scripted keys. RunMenu folds both ways in
 * which the program can end into one Outcome, and the checks queued between the keys look at the
 * screen, the lock and the files while the menu is still open. The lock KESTOV.NOW runs through
 * most tests: the menu holds it while open, gives it up for a batch job, and must not remove one
 * that another session has taken.
 */
#include "menu/start_up.h"
#include "primitives/keyboard.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;

constexpr char kLock[] = "KESTOV/KESTOV.NOW";
constexpr char kConfig[] = "KESTOV/KESTOV.CFG";

class MenuTest : public BoardTest {
 protected:
  // Start-up errors and some menu items end the program by throwing ProgramEnd, which carries the
  // same Outcome that a normal return gives.
  static Outcome RunMenu(const std::string& tail = "") {
    try {
      return RunSysopMenu(tail);
    } catch (const ProgramEnd& end) {
      return end.outcome;
    }
  }

  /// The highlighted item of the open pull-down.
  static std::string Highlighted() {
    // Finds the item by its colour, 112, at the left edges of the pull-downs, which lie ten
    // columns apart.
    for (int row = 4; row <= 13; ++row) {
      for (int column = 2; column <= 42; column += 10) {
        if (ColourAt(row, column) == 112) return StrTrim(At(row, column, 18));
      }
    }
    // Also the result while a job's own screen is up, which is what IsOn("") checks.
    return "";
  }

  static Step IsOn(const char* label) {
    return [label] { EXPECT_EQ(Highlighted(), label); };
  }
};

// The damage adds up, because no case repairs the one before. Each new fault must therefore be
// noticed earlier in start-up than those already there: the missing configuration is reported
// although the language file has been gone since the first case. New cases have to keep to this
// order. From the fourth case on, the lock belongs to someone else and must stay.
TEST_F(MenuTest, RefusesToStartAndRemovesNoLockButItsOwn) {
  const struct {
    std::function<void()> spoil;
    const char* line;
    bool lock_stays;
  } cases[] = {
      {[&] { Remove("KESTOV/KESTOV.LNG"); }, "■ Unable to locate KESTOV.LNG language file.", false},
      {[&] { Patch("HRB/CONSTANT.HRB", [](Bytes& b) { b.Counted(0, "1.47"); }); },
       "■ KESTOV requires Harbex version 1.48g0 or greater", false},
      {[&] { Remove("HRB/CONSTANT.HRB"); }, "■ Unable to locate C:\\HRB\\CONSTANT.HRB", false},
      {[] { SessionLock::Take(""); }, "KESTOV already in session", true},
      {[&] { Configure([](Bytes& b) { b.Text(831, "", 45); }); },
       "Unable to locate Harbex system directory.", true},
      {[&] { Remove(kConfig); }, "Cannot find KESTOV.CFG. Run KSTVMENU /SETUP", true},
  };
  for (const auto& [spoil, line, lock_stays] : cases) {
    spoil();
    EXPECT_EQ(RunMenu(), Outcome::kFailed) << line;
    EXPECT_THAT(Printed(), EndsWith(Concat(line, '\n')));
    EXPECT_EQ(Exists(kLock), lock_stays) << line;
  }
}

TEST_F(MenuTest, CopyOfTheConfigurationIsNeverWrittenOverTheOneItPointsTo) {
  // The text at 309 names the directory of the configuration in use. Here it points away from the
  // copy in the current directory.
  const std::string live = Bytes(Get(kConfig)).Text(309, "C:\\LIVE\\", 45).str();
  Put(kConfig, Bytes(live).Text(0, "Old copy", 40).str());
  EXPECT_EQ(RunMenu(), Outcome::kFailed);
  EXPECT_EQ(Printed(),
            "KESTOV.CFG not in C:\\LIVE\\ as named by KESTOV.CFG in the current directory\n");

  Put("LIVE/KESTOV.CFG", live);
  Put("LIVE/KESTOV.LNG", Get("KESTOV/KESTOV.LNG"));
  Type({kLeft, kLeft, kEnter, kDown, Alt('C'), "Ann", kEnter});
  EXPECT_EQ(RunMenu(), Outcome::kDone);
  // The base is the live file, so a single byte taken from the copy, such as its title "Old copy",
  // would fail the comparison.
  EXPECT_EQ(Get("LIVE/KESTOV.CFG"), Bytes(live).Text(746, "Ann", 35).str());
}

// The movement goes round at both ends, up and down as well as sideways, and skips the separator
// on row 12. One pull-down is entered twice, from the right and from the left, and opens on
// "Recent callers" and then on "User enquiry", so the item depends on where the highlight was
// before.
TEST_F(MenuTest, MovesPastSeparatorsAndLeavesByTheExitItem) {
  // The menu must open without this file too.
  Remove("HRB/CONFIG.HRB");
  Configure([](Bytes& b) { b.Text(0, "Harbour Lights", 40); });
  Type({[&] {
          EXPECT_TRUE(Exists(kLock));
          EXPECT_EQ(At(1, 73, 8), "09:05:30");
          EXPECT_EQ(At(12, 1, 23), "╟──────────────────╢░░▒");
          EXPECT_EQ(At(15, 1, 23), "▒▒░░░░░░░░░░░░░░░░░░░░▒");
          EXPECT_EQ(At(20, 22, 14), "Harbour Lights");
        },
        kUp,
        IsOn("Exit"),
        kUp,
        IsOn("Message areas"),
        kLeft,
        IsOn("HRBPACK2"),
        [] {
          EXPECT_THAT(Row(24), StartsWith("Run HRBPACK2"));
          EXPECT_EQ(ColourAt(1, 41), 30);
          EXPECT_EQ(ColourAt(1, 1), 14);
          EXPECT_EQ(At(4, 1, 3), "▒▒▒");
        },
        kLeft,
        IsOn("Recent callers"),
        kLeft,
        kUp,
        kUp,
        IsOn("Delete msg areas"),
        kRight,
        IsOn("User enquiry"),
        kRight,
        kRight,
        kUp,
        kUp,
        kUp,
        kUp,
        kEnter});
  EXPECT_EQ(RunMenu(), Outcome::kDone);
  EXPECT_EQ(Printed(), "Congratulations on choosing KESTOV!\n");
  EXPECT_FALSE(Exists(kLock));
}

TEST_F(MenuTest, HelpCalendarAndTheReservedItemLeaveTheMenuAsItWas) {
  std::string before;
  // Taken with the third pull-down open, so the later comparison covers the highlight as well as
  // the text.
  Type({kRight, kRight, [&] { before = Screen(); }, F(1),
        [] { EXPECT_EQ(At(5, 2, 17), "│ The KESTOV menu"); }, kEsc, Alt('C'),
        [] {
          EXPECT_EQ(At(3, 55, 24), "║   December   2026    ║");
          EXPECT_EQ(At(7, 55, 24), "║        1  2  3  4  5 ║");
          EXPECT_EQ(At(11, 55, 24), "║ 27 28 29 30 31       ║");
          EXPECT_EQ(At(10, 59, 3), " 21");
          EXPECT_EQ(ColourAt(10, 59), 113);
          // February 2032 starts on a Sunday and has 29 days, so its last day stands alone in the
          // fifth week. The calendar must read the clock anew when it is opened again.
          SetClock({{2032, 2, 3}, {1, 2, 3}});
        },
        kDown, Alt('C'),
        [] {
          EXPECT_EQ(At(7, 55, 24), "║  1  2  3  4  5  6  7 ║");
          EXPECT_EQ(At(11, 55, 24), "║ 29                   ║");
        },
        kEsc, [&] { EXPECT_EQ(Screen(), before); }, kEnter,
        [] {
          EXPECT_THAT(Row(24), HasSubstr("does nothing in this version"));
          // The clock now says 01:02:03, but the menu keeps the time that it drew at first.
          EXPECT_EQ(At(1, 73, 8), "09:05:30");
        }});
  RunMenu();
}

TEST_F(MenuTest, ViewModeLeavesNoMarkerAndNeverEntersTheMenu) {
  Put("KESTOV/Viewer.tmp", "");
  // The first run finds a marker left behind and the second finds none. Both must end well and
  // leave none of the three files.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(RunMenu("/VIEW"), Outcome::kDone);
    for (const char* file : {"KESTOV/Viewer.tmp", "KESTOV/KSTVFILE.CFG", kLock}) {
      EXPECT_FALSE(Exists(file)) << file;
    }
  }
}

TEST_F(MenuTest, BbsInfoStoresOnlyWhatWasEntered) {
  const std::string before = Get(kConfig);
  Type({kLeft,
        kLeft,
        kEnter,
        kEnter,
        "Dropped",
        kEsc,
        [&] {
          EXPECT_EQ(Get(kConfig), before);
          // Stands for another program that writes to the file while the menu is open. Storing a
          // field afterwards must not bring back the old byte.
          Configure([](Bytes& b) { b.Byte(189, 1); });
        },
        kEnter,
        kEnter,
        kEsc,
        [&] { EXPECT_EQ(ByteAt(Get(kConfig), 189), 1); },
        kEnter,
        "Lost",
        kDown,
        [] { EXPECT_THAT(Row(9), Not(HasSubstr("Lost"))); },
        "Ann",
        kTab,
        "Quay",
        kEnter,
        "Eve",
        kEsc,
        [] { EXPECT_EQ(At(20, 22, 4), "Quay"); }});
  // Esc and kDown drop the typed text, while Enter and kTab store it. So "Dropped", "Lost" and
  // "Eve" vanish, and "Ann" and "Quay" reach the file.
  RunMenu();
  // What another program stored meanwhile stays.
  EXPECT_EQ(Get(kConfig), Bytes(before).Byte(189, 1).Text(0, "Quay").Text(746, "Ann").str());
}

TEST_F(MenuTest, TextItemsFindTheirFilesAndSayWhenThereIsNone) {
  // The name is stored without an extension, and the file is created as DAILY.TXT.
  Configure([](Bytes& b) { b.Text(1147, "daily", 12); });
  Type({kDown, kDown, kEnter, "01", kEsc, kEnter, kDown, kEnter, "Headline", kEsc, kEnter, kRight,
        kEnter, [] { EXPECT_EQ(At(3, 3, 8), "Headline"); }, kEsc, kDown, kEnter,
        [] { EXPECT_THAT(Row(24), StartsWith("C:\\KESTOV\\UPGRADE.CTL: ")); }});
  RunMenu();
  EXPECT_EQ(Get("KESTOV/KESTOV.NOT"), "01\r\n");
  EXPECT_EQ(Get("KESTOV/DAILY.TXT"), "Headline\r\n");

  Configure([](Bytes& b) { b.Text(1147, "..\\HRB\\X", 12); });
  Type({kDown, kDown, kDown, kEnter, [] { EXPECT_THAT(Row(24), StartsWith("..\\HRB\\X.TXT: ")); }});
  RunMenu();
}

TEST_F(MenuTest, BatchJobGetsTheTypedTextAndTheLockIsNoLongerTheMenus) {
  // The script writes its arguments only if the lock is gone while it runs.
  PutScript("KESTOV/KSTVMISC", "test -e KESTOV.NOW || printf %s \"$*\" >tail");
  Type({kRight,
        kRight,
        kUp,
        kUp,
        kEnter,
        kEsc,
        [&] { EXPECT_TRUE(Exists(kLock)); },
        kEnter,
        kEnd,
        kUp,
        kUp,
        kUp,
        kUp,
        kEnter,
        "$(id);  `x` >y",
        kEnter,
        [] { SessionLock::Take(""); },
        kSpace,
        IsOn("Run a batch job"),
        kLeft,
        kEnter,
        [] { EXPECT_EQ(Row(24), "KESTOV already in session"); }});
  RunMenu();
  // The typed text arrives unchanged, with its double space and without the shell acting on it.
  // The /U= entry is reached from the end: 23 - 4 = 19.
  EXPECT_EQ(Get("KESTOV/tail"), "/U=$(id);  `x` >y");
  EXPECT_TRUE(Exists(kLock));
  EXPECT_EQ(ByteAt(Get(kConfig), 1441), 0);
}

TEST_F(MenuTest, HistoryUpdateKeepsTheLockAndWaitsOnlyAfterAFailure) {
  // Succeeds once, with the lock in place and no tail yet. The second run finds the tail and
  // fails, and only then is kSpace needed to get back to the menu.
  PutScript("KESTOV/KSTVHIST", "test -e KESTOV.NOW && ! test -e tail && printf %s \"$*\" >tail");
  Type({kRight, kRight, kUp, kEnter, IsOn("Update history"), kEnter, IsOn(""), kSpace,
        IsOn("Update history")});
  RunMenu();
  EXPECT_EQ(Get("KESTOV/tail"), "/F");
}

TEST_F(MenuTest, FailedHandOverIsShownAndLeavesNoCodeBehind) {
  Put("KESTOV/KESTOV2", "not executable");
  const std::string before = Get(kConfig);
  const auto night = [](Bytes& b) { b.Long(884, 211226); };
  // The date is stored after the menu has opened. Clearing up after the failed start must not put
  // back an older copy of the whole file.
  Type({[&] { Configure(night); }, kEnter,
        [] { EXPECT_THAT(Row(24), StartsWith("Unable to start C:\\KESTOV\\KESTOV2: ")); }});
  RunMenu();
  Bytes expected(before);
  night(expected);
  EXPECT_EQ(Get(kConfig), expected.str()) << "the night's date stays";
}

TEST_F(MenuTest, CleanupEditorWithoutTheAreaFilesEndsTheProgram) {
  Type({kDown, kEnter});
  EXPECT_EQ(RunMenu(), Outcome::kFailed);
  EXPECT_EQ(Printed(), "■ Unable to find FILES.HRB and/or FILEPATH.HRB\n");
  // Leaving through ProgramEnd must release the lock just as the exit item does.
  EXPECT_FALSE(Exists(kLock));
}

}  // namespace
}  // namespace kestov
