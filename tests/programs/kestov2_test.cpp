/*
 * Checks how KESTOV2 takes over from KSTVMENU and gives control back. The menu leaves a command
 * code in KESTOV.CFG and a lock file; KESTOV2 acts on the code, sets it to 0 and starts KSTVMENU
 * again. Most tests play the menu's part by writing both before a run, then examine the output,
 * the configuration bytes and the lock. A script at the menu's path prints one line, which marks
 * the hand-back.
 */
#include <csignal>

#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

constexpr int kCommandCode = 1441;
constexpr std::string_view kLock = "KESTOV/KESTOV.NOW";

class Kestov2ProgramTest : public BoardTest {
 protected:
  Kestov2ProgramTest() { PutScript("KESTOV/KSTVMENU", "echo back in the menu"); }

  std::string Config() const { return Get("KESTOV/KESTOV.CFG"); }

  // Needed before each run that should do something, not once per test, because KESTOV2 sets the
  // code back to 0.
  void HandOver(int code) const {
    Configure([code](Bytes& b) { b.Byte(kCommandCode, code); });
    Put(kLock, "");
  }
};

TEST_F(Kestov2ProgramTest, MenuHandsOverAndGetsBackTheEditedConfigurationInATerminal) {
  Remove("KESTOV/KSTVMENU");
  const std::string before = Config();
  const Tmux tmux;
  tmux.Start("KSTVMENU");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.Shows("[General]"));
  tmux.Keys("y Enter");
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows("Save Changes (Y/N)?"));
  tmux.Keys("y");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  // The edited switch, and no other byte: the command code is 0 again.
  EXPECT_THAT(ChangedOffsets(before, Config()), ElementsAre(415));
  EXPECT_TRUE(Exists(kLock));

  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.Shows("Congratulations on choosing KESTOV!\n[status 0]"));
  EXPECT_FALSE(Exists(kLock));
}

TEST_F(Kestov2ProgramTest, HandsBackWithoutATerminalAndOnCodesThatRunNothing) {
  const std::string before = Config();
  for (const int code : {2, 6, 7, 10, 19, 255}) {
    SCOPED_TRACE(code);
    HandOver(code);
    EXPECT_EQ(Run("KESTOV2").output, "back in the menu\n");
    EXPECT_EQ(Config(), before);
    EXPECT_FALSE(Exists(kLock));
  }
}

TEST_F(Kestov2ProgramTest, RefusesToRunWithoutTheMenuOrTheHost) {
  const auto expect_refusal = [this](const std::string& command, const std::string& line) {
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, line + '\n');
    EXPECT_TRUE(Exists(kLock));
  };
  HandOver(0);
  expect_refusal("KESTOV2", "This program can only be run from KSTVMENU!");
  // The code must not be 0 here, or the refusal tested above could come first and hide this one.
  Configure([](Bytes& b) { b.Byte(kCommandCode, 2).Text(831, "", 45); });
  expect_refusal("KESTOV2", "Unable to locate Harbex system directory.");
  Remove("KESTOV/KESTOV.CFG");
  expect_refusal("HRB=C:/HRB KESTOV2", "This program can only be run from KSTVMENU!");
}

TEST_F(Kestov2ProgramTest, CutShortByASignalItHandsBackAsAtItsEnd) {
  const std::string before = Config();
  for (const int signal_number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    HandOver(2);
    const Tmux tmux;
    // exec keeps the shell's process id, so the number written to PID is that of KESTOV2 itself.
    tmux.Start(Concat("sh -c 'echo $$ >", Native("PID").string(), "; exec KESTOV2'"));
    // Once the editor shows, PID has been written and the signal reaches a running program.
    // SIGTERM, 15, then gives status 143, and SIGHUP, 1, gives 129.
    ASSERT_TRUE(tmux.Shows("[General]"));
    kill(std::stoi(Get("PID")), signal_number);
    ASSERT_TRUE(tmux.Shows(Concat("[status ", 128 + signal_number, ']')));
    EXPECT_THAT(ChangedOffsets(before, Config()), IsEmpty());
    EXPECT_FALSE(Exists(kLock));
  }
  // The run cut short has set the code back to 0, so a start by hand is refused.
  const ProgramRun by_hand = Run("KESTOV2");
  EXPECT_EQ(by_hand.output, "This program can only be run from KSTVMENU!\n");
  EXPECT_EQ(by_hand.status, 1);
}

TEST_F(Kestov2ProgramTest, GivesEachHostToolItsArgumentsAndLeavesAnotherProgramsLock) {
  Configure([](Bytes& b) {
    // Spaces split the first text into three arguments, while $HOME, the semicolon and the star
    // arrive as written, with no shell to expand them. The >nul drops what HRBPACK2 prints, which
    // leaves the prompt alone in its case.
    b.Text(1285, "  -A $HOME;X  *  ", 45).Text(1365, "-P", 45).Text(1410, "-Q >nul", 20);
  });
  struct Case {
    int code;
    std::string tool;
    std::string output;
  };
  const std::string prompt = "\nPress a key to return to KSTVMENU\n";
  const Case cases[] = {{11, "HRBSETUP", "0:\n"},
                        {12, "HRBED", "0:\n"},
                        {13, "HRBNET", "2:-IMPORT -EXPORT\n" + prompt},
                        {14, "HRBMAIL", "0:\n" + prompt},
                        {15, "HRBFILE", "3:-A $HOME;X *\n" + prompt},
                        {16, "HRBAREAS", "0:\n"},
                        {17, "HRBPACK1", "1:-P\n" + prompt},
                        {18, "HRBPACK2", prompt}};
  for (const auto& [code, tool, output] : cases) {
    SCOPED_TRACE(tool);
    // The script prints the count and text of its arguments; its status of 3 shows that a failing
    // tool does not stop the hand-back.
    PutScript("HRB/" + tool + ".EXE", "echo \"$#:$*\"; exit 3");
    HandOver(code);
    EXPECT_EQ(Run("KESTOV2").output, output + "back in the menu\n");
    EXPECT_EQ(ByteAt(Config(), kCommandCode), 0);
    EXPECT_TRUE(Exists(kLock));
  }
}

TEST_F(Kestov2ProgramTest, PromptsOnTheLineAfterAToolInATerminalWhetherOrNotItEndedItsLine) {
  const Tmux tmux;
  const struct {
    int code;
    std::string tool;
    std::string script;
    std::string last_line;
  } cases[] = {{13, "HRBNET", "echo Imported 12", "Imported 12"},
               {17, "HRBPACK1", "printf 'Packed 3'", "Packed 3"}};
  for (const auto& [code, tool, script, last_line] : cases) {
    SCOPED_TRACE(tool);
    PutScript("HRB/" + tool + ".EXE", script);
    HandOver(code);
    tmux.Start("KESTOV2");
    // The prompt moves to a new line when the tool left its last one open, and adds no blank line
    // when it did not. Without a terminal, a blank line does come between.
    ASSERT_TRUE(tmux.Shows(last_line + "\nPress a key to return to KSTVMENU\n"));
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.Shows("back in the menu\n[status 0]"));
  }
}

TEST_F(Kestov2ProgramTest, SaysWhyAToolOrTheMenuDidNotRun) {
  const Tmux tmux;
  const auto expect_box = [&](const std::string& text, const std::string& ending) {
    HandOver(11);
    tmux.Start("KESTOV2");
    EXPECT_TRUE(tmux.Shows(text));
    tmux.Keys("Enter");
    EXPECT_TRUE(tmux.Shows(ending));
  };
  expect_box("not in the Harbex system directory", "back in the menu\n[status 0]");

  Put("HRB/HRBSETUP.EXE", "MZ");
  // Removed first, so that Put makes a new file instead of writing over the script and perhaps
  // keeping its execute permission.
  Remove("KESTOV/KSTVMENU");
  Put("KESTOV/KSTVMENU", "");
  expect_box("Cannot start HRBSETUP", "[status 1]");
  EXPECT_THAT(tmux.Screen(), HasSubstr("Cannot start C:\\KESTOV\\KSTVMENU"));
}

}  // namespace
}  // namespace kestov
