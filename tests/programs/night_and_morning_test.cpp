/*
 * Plays a whole day on a freshly installed suite: the night's programs run one after the other
 * without a terminal, then a sysop works through the menu in tmux. The fixture clears away the
 * set-up files, installs the suite over the sample board and puts recording scripts in place of
 * the host's tools. The morning depends on the night, whose call history and list of areas to
 * delete it shows and uses.
 */
#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

class NightAndMorningTest : public BoardTest {
 protected:
  /// The sample board, with the suite freshly installed and not yet set up.
  void SetUp() override {
    UseSampleBoard();
    for (const char* name : {"KESTOV.CFG", "KSTVFILE.CFG", "KESTOV.LNG", "HRBTOOLS.LNG",
                             "KSTVHELP.IDX", "KSTVHELP.DAT", "KESTOV.DOC"}) {
      Remove(Concat("KESTOV/", name));
    }
    // `$PWD` is left for the shell to expand, so the suite is installed into the directory that
    // the shell runs in.
    ASSERT_EQ(Shell("cmake --install " + Quoted(SUITE_DIR "/..") + " --prefix \"$PWD\"").status, 0);
    for (const char* tool : {"HRB/HRBUTIL", "HRB/HRBMAIL", "KESTOV/HRBNET"}) {
      // Each script appends its own name without the path, then its arguments: HRBMAIL called with
      // -SCAN adds the line "HRBMAIL -SCAN". Night() reads the calls back in their order.
      PutScript(tool, R"(echo "${0##*/} $*" >> tools.txt)");
    }
  }

  void RunFromCron(const std::string& command) const {
    // The "./" picks the program installed in the current directory, not one of that name on the
    // search path.
    const ProgramRun run = Run("./" + command);
    EXPECT_EQ(run.status, 0) << command << '\n' << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("\x1B"))) << command;
    EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW")) << command;
  }

  void Night() const {
    // /SETUP comes first because SetUp() removed the configuration that the others read.
    for (const char* command :
         {"KSTVMENU /SETUP", "FTPPATCH", "KSTVHIST", "KESTOV", "KSTVDOOR /P1",
          "KSTVMISC /FB /HT /STAT2 /AGE /POINTS /DOOR /PURGE /POST /NOTIFY /MB /LIS /TAG /TRIM"}) {
      RunFromCron(command);
    }
    for (const char* output :
         {"ALLFILES.LST", "KSTV_OVR.ANS", "FTPMENU.HTM", "KSTVSTAT.ANS", "AGEGRAPH.ASC",
          "FPOINTS.ANS", "DoorGrph.Ans", "NEWS.Ans", "MSGDEL.TXT"}) {
      EXPECT_THAT(Get(Concat("KESTOV/", output)), Not(IsEmpty()));
    }
    EXPECT_THAT(Get("KESTOV/tools.txt"), HasSubstr("HRBMAIL -SCAN\nHRBNET -LIST -U"));
  }
};

TEST_F(NightAndMorningTest, TheInstalledSuiteWorksFromCronAndThenInATerminal) {
  Night();
  // Read after the night, so that the changes made by /SETUP and FTPPATCH do not count as the
  // morning's.
  const std::string before = Get("KESTOV/KESTOV.CFG");
  const std::string first_hint = "Change the suite's settings";

  const Tmux tmux;
  tmux.Start("./KSTVMENU");
  ASSERT_TRUE(tmux.Shows(first_hint));
  EXPECT_EQ(Run("./KESTOV").output, "KESTOV already in session\n");

  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.Shows("[KESTOV Configuration Editor]"));
  tmux.Keys("y Enter Escape");
  ASSERT_TRUE(tmux.Shows("Save Changes (Y/N)?"));
  tmux.Keys("y");
  // The hint shows that the editor has closed; keys sent earlier could still reach the editor.
  ASSERT_TRUE(tmux.Shows(first_hint));

  tmux.Keys("Right Up Up Enter");
  ASSERT_TRUE(tmux.Shows("Mon, 21-12-2026")) << "the night's record heads the call history";
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows(first_hint));

  tmux.Keys("Right Right Down Down Enter");
  ASSERT_TRUE(tmux.Shows("Press a key to return to KSTVMENU"));
  tmux.Keys("Space");
  ASSERT_TRUE(tmux.Shows("Node monitor"));
  EXPECT_GT(Lines("KESTOV/MSGAREAS.DEL").size(), 5U) << "the areas listed at night are deleted";

  tmux.Keys("Escape");
  EXPECT_TRUE(tmux.Shows("Congratulations on choosing KESTOV!\n[status 0]"));
  // One edited setting is all that may remain. A request code left behind by one of the programs
  // started from the menu would show up here as a second offset.
  EXPECT_THAT(ChangedOffsets(before, Get("KESTOV/KESTOV.CFG")), ElementsAre(415));
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

}  // namespace
}  // namespace kestov
