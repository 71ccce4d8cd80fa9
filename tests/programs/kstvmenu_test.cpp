/*
 * Drives KSTVMENU in two ways: through Run, which passes all the keys as input at once and gives
 * back status and output, and in a tmux terminal, where each step waits for a text to show before
 * the next keys go in. Scripts put in place of KESTOV2 and KSTVMISC report what the menu passed to
 * them and what state it left, so the hand-over and the child job are seen from the other side.
 * The last test turns this round and runs KSTVMISC itself with the switches taken from the suite's
 * own pick list.
 */
#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

using KstvmenuProgramTest = BoardTest;

TEST_F(KstvmenuProgramTest, SetUpNeedsNoTerminal) {
  Remove("KESTOV/KESTOV.CFG");
  EXPECT_EQ(Run("KSTVMENU").status, 1);

  const ProgramRun run = Run("KSTVMENU /setup");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "Congratulations on choosing KESTOV!\n");
  const std::string config = Get("KESTOV/KESTOV.CFG");
  EXPECT_EQ(config.size(), 2346U);
  // The path has ten characters, so the eleventh shows that the field is filled up with spaces.
  EXPECT_EQ(config.substr(309, 11), "C:\\KESTOV\\ ");
  EXPECT_EQ(Get("KESTOV/KSTVFILE.CFG").size(), 20U * 61);
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

// The text editor looks whether the same arrow key is waiting behind the one it moves by.
TEST_F(KstvmenuProgramTest, AnArrowInTheTextEditorWithNothingBehindItIsOneStep) {
  // Input ends right after the last Down, so a look for a further arrow finds nothing there; the
  // menu must still end with status 0.
  const ProgramRun run = Run("KSTVMENU", "\x1B[B\x1B[B\r\x1B[B");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOT"));
}

TEST_F(KstvmenuProgramTest, HandsOverWithTheItemsCodeAndKeepsTheLockButForHostTools) {
  // The script prints "locked" only if the lock is still there, and removes it so that the next
  // case can start. Without a lock the chain stops at `test`, but `exit 42` still runs.
  PutScript("KESTOV/KESTOV2", "test -e KESTOV.NOW && rm KESTOV.NOW && echo locked; exit 42");
  const std::string before = Get("KESTOV/KESTOV.CFG");
  // Menus count from 1 and steps from 0, so {3, 4, 6} is sent as two Rights, four Downs and Enter,
  // and must leave code 6.
  const struct {
    int menu, steps_down, code;
  } cases[] = {{1, 0, 2}, {1, 5, 4}, {2, 5, 5},  {2, 6, 1},
               {2, 7, 3}, {3, 4, 6}, {5, 0, 11}, {5, 7, 18}};
  for (const auto [menu, steps_down, code] : cases) {
    Put("KESTOV/KESTOV.CFG", before);
    std::string keys;
    for (int step = 1; step < menu; ++step) keys += "\x1B[C";
    for (int step = 0; step < steps_down; ++step) keys += "\x1B[B";
    const ProgramRun run = Run("KSTVMENU", keys + '\r');
    EXPECT_EQ(run.status, 42);
    EXPECT_EQ(run.output, code < 10 ? "locked\n" : "");
    // Comparing the whole file shows that nothing but the code at 1441 and the word at 190 was
    // touched; that word is 20 for code 5 alone.
    EXPECT_EQ(Get("KESTOV/KESTOV.CFG"),
              Bytes(before).Byte(1441, code).Word(190, code == 5 ? 20 : 0).str());
  }
}

TEST_F(KstvmenuProgramTest, MenuIsWholeAgainAfterTheShellAndAChild) {
  PutScript("KESTOV/KSTVMISC", "echo \"job $1 done\"");
  const Tmux tmux;
  tmux.Start("KSTVMENU");
  ASSERT_TRUE(tmux.Shows("Posting schedule"));
  tmux.Keys("Right Right Up Up");
  ASSERT_TRUE(tmux.Shows("jobs of KSTVMISC"));
  const std::string menu = tmux.ColouredScreen();

  // A whole screen would take some thousands of bytes; a move takes two labels and the status line.
  const std::string sent = Native("sent").string();
  tmux.Command("pipe-pane -o " + Quoted("cat >> " + Quoted(sent)));
  tmux.Keys("Down");
  ASSERT_TRUE(tmux.Shows("Run KSTVHIST"));
  // The text can be on the screen before `cat` has written the last bytes to the file, so the size
  // is read only after a pause.
  Sleep(std::chrono::milliseconds(300));
  tmux.Command("pipe-pane");
  EXPECT_THAT(Get("sent").size(), testing::AllOf(testing::Gt(100U), testing::Lt(500U)));
  // Back to the item that was current when the screen was captured; otherwise the comparisons
  // below would differ by the highlighted line.
  tmux.Keys("Up");
  ASSERT_TRUE(tmux.Shows("jobs of KSTVMISC"));

  tmux.Keys("M-z");
  ASSERT_TRUE(tmux.Shows("Type EXIT & press Enter to return to KSTVMENU\n$"));
  tmux.Keys("exit Enter");
  ASSERT_TRUE(tmux.Shows("jobs of KSTVMISC"));
  EXPECT_EQ(tmux.ColouredScreen(), menu);

  tmux.Keys("Enter Enter");
  ASSERT_TRUE(tmux.Shows("job /TRIM done\n\nPress a key to return to KSTVMENU"));
  tmux.Keys("Space");
  ASSERT_TRUE(tmux.Shows("jobs of KSTVMISC"));
  EXPECT_EQ(tmux.ColouredScreen(), menu);

  tmux.Keys("Escape");
  EXPECT_TRUE(tmux.Shows("Congratulations on choosing KESTOV!\n[status 0]"));
}

TEST_F(KstvmenuProgramTest, EachJobThatThePickListRunsAsItStandsIsTheOneItDescribes) {
  UseSampleBoard();
  const Suite suite = LoadedSuite();
  // The other five entries are built from what the sysop answers.
  const std::pair<int, const char*> cases[] = {
      {1, "TRIM:"},
      {2, "Processing area"},
      {3, "HTML"},
      {4, "located at"},
      {5, "SCAN:"},
      {6, "DIRS:"},
      {8, "ECHO:"},
      {11, "FILEDUMP:"},
      {12, "USERDUMP:"},
      {13, "Users processed"},
      {14, "NOTIFY:"},
      {15, "POST:"},
      {16, "POINT:"},
      {18, "age graph"},
      {20, "UPLDLIST"},
      {21, "door usage"},
      {22, "NEWS: Begin creation"},
      {23, "Begin purge"},
  };
  for (const auto& [entry, words] : cases) {
    // Entry 1 is the text at kBatchFunctions itself, hence the minus one. The switch stands in the
    // first ten characters of the text, and the padding is trimmed off.
    const std::string job = TrimRight(Left(suite.Text(msg::kBatchFunctions + (entry - 1)), 10));
    EXPECT_THAT(Run("KSTVMISC " + job).output, HasSubstr(words)) << job;
  }
}

}  // namespace
}  // namespace kestov
