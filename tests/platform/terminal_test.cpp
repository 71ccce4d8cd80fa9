#include "platform/frame_encoder.h"
#include "platform/key_decoder.h"
#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

TEST(KeyDecoder, KnowsXtermAndTheLinuxConsole) {
  const std::pair<std::string_view, Key> cases[] = {
      {"\x1BOP", -59},      {"\x1B[[A", -59}, {"\x1B[11~", -59}, {"\x1B[21;5~", -103},
      {"\x1B[1;3Q", -105},  {"\x1B[H", -71},  {"\x1B[1~", -71},  {"\x1BOF", -79},
      {"\x1B[5;5~", -132},  {"\x1B\t", -15},  {"\x1Bz", -44},    {"\x7F", 8},
      {"é", 130},           {"€", 0},         {"←", 0},          {"\x1B[200~", 0},
      {"\x1B[<0;10;5m", 0},
  };
  for (const auto& [input, code] : cases) {
    const DecodedKey decoded = DecodeKey(std::string(input) + "x").value_or(DecodedKey{999, 0});
    EXPECT_EQ(decoded.key, code) << ToUtf8(input);
    EXPECT_EQ(decoded.length, input.size()) << ToUtf8(input);
  }
  EXPECT_FALSE(DecodeKey("\x1B[1;"));
}

TEST(FrameEncoder, SendsOnlyWhatChanged) {
  const Frame before;
  Frame after;
  EXPECT_EQ(EncodeFrame(before, after, {24, 80}), "");
  after.rows[2][4] = {'\xC9', 30};
  after.rows[2][5] = {'\x1B', 30};
  after.rows[24][0] = {'x', 30};
  EXPECT_EQ(EncodeFrame(before, after, {24, 80}), "\x1B[3;5H\x1B[0;93;44m╔←");
}

class TerminalTest : public BoardTest {
 protected:
  void SetUp() override {
    tmux.Start("m=$(stty -g); " PROBE "; s=$?; [ $m = $(stty -g) ] && echo sound; (exit $s)");
    ASSERT_TRUE(tmux.Shows("ready ←[2J"));
  }

  void ExpectSoundEnd(int status) {
    EXPECT_TRUE(tmux.Shows(Concat("sound\n[status ", status, "]")));
    EXPECT_EQ(tmux.Command("display -p '#{cursor_flag}#{wrap_flag}'"), "11\n");
  }

  Tmux tmux;
};

TEST_F(TerminalTest, ShowsCellsTakesKeysAndLeavesThePictureBehind) {
  EXPECT_THAT(tmux.Screen(), StartsWith("╔══"));
  EXPECT_THAT(tmux.Screen(), EndsWith("══╝\n"));
  EXPECT_THAT(tmux.ColouredScreen(), HasSubstr("\x1B[97m\x1B[41mready"));
  tmux.Keys("F1 F10 M-F1 M-F10 C-F10 Up End C-Left C-NPage DC BTab M-g BSpace C-y Enter Escape");
  EXPECT_TRUE(tmux.Shows("-59 -68 -104 -113 -103 -72 -79 -115 -118 -83 -15 -34 8 25 13 27"));
  tmux.Keys("c F2 F3 F4 F5 F6 F7 F8 F9 M-F2 M-F8 Home PPage NPage IC Down Left Right");
  EXPECT_TRUE(tmux.Shows("-60 -61 -62 -63 -64 -65 -66 -67 -105 -111 -71 -73 -81 -82 -80 -75 -77 "));
  tmux.Keys("c C-Right C-Home C-End C-PPage Tab C-p C-n M-a M-b M-d M-e M-f M-h M-i M-j M-k");
  EXPECT_TRUE(tmux.Shows("-116 -119 -117 -132 9 16 14 -30 -48 -32 -18 -33 -35 -23 -36 -37 "));
  tmux.Keys("c M-l M-m M-n M-o M-p M-r M-s M-t M-u M-v M-z M-c Space + -");
  EXPECT_TRUE(tmux.Shows("-38 -50 -49 -24 -25 -19 -31 -20 -22 -47 -44 -46 32 43 45 "));

  // Too small a window gets a notice in place of a cut picture, and keys pressed blind are dropped.
  tmux.Command("resize-window -x 40 -y 10");
  EXPECT_TRUE(tmux.Shows("This window is 40x10.\nMake it at least 80x24.\nCtrl-C ends."));
  EXPECT_THAT(tmux.Screen(), Not(HasSubstr("╗")));
  tmux.Keys("a");
  tmux.Command("resize-window -x 80 -y 23");
  EXPECT_TRUE(tmux.Shows("This window is 80x23."));
  tmux.Keys("a");
  tmux.Command("resize-window -x 80 -y 24");
  EXPECT_TRUE(tmux.Shows("══╝"));
  tmux.Keys("b");
  EXPECT_TRUE(tmux.Shows("32 43 45 98 "));

  tmux.Keys("q");
  ExpectSoundEnd(0);
  EXPECT_THAT(tmux.Screen(), HasSubstr("══╝\nsound"));
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

TEST_F(TerminalTest, FatalReportShowsOnlyTheSuitesVariablesAndLeavesTheLock) {
  tmux.Keys("f");
  ExpectSoundEnd(1);
  EXPECT_THAT(tmux.Screen(), HasSubstr("Last file operation was on file NONE.HRB at 'C:\\HRB\\'"));
  EXPECT_THAT(tmux.Screen(), HasSubstr("Environment strings...\n  KESTOV_DRIVE_C="));
  EXPECT_THAT(tmux.Screen(), Not(HasSubstr("PATH=")));
  EXPECT_TRUE(Exists("KESTOV/KESTOV.NOW"));
}

TEST_F(TerminalTest, TerminationRemovesTheLock) {
  Shell("pkill -TERM -x probe -s " + tmux.Command("display -p '#{pane_pid}'"));
  ExpectSoundEnd(143);
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

TEST_F(TerminalTest, TerminationLeavesALockThatAnotherProgramMadeMeanwhile) {
  Remove("KESTOV/KESTOV.NOW");
  Put("KESTOV/KESTOV.NOW", "another's");
  Shell("pkill -TERM -x probe -s " + tmux.Command("display -p '#{pane_pid}'"));
  ExpectSoundEnd(143);
  EXPECT_EQ(Get("KESTOV/KESTOV.NOW"), "another's");
}

TEST_F(BoardTest, SuspendingGoesOnWhenNoShellCouldResume) {
  const ProgramRun run =
      Run("mkfifo keys; setsid " PROBE
          " <keys & p=$!; exec 3>keys; "
          "until [ -e KESTOV.NOW ]; do sleep .05; done; kill -TSTP $p; echo q >&3; "
          "timeout 20 sh -c 'while [ -e KESTOV.NOW ]; do sleep .05; done' || { kill -9 $p; echo "
          "hung; }");
  EXPECT_EQ(run.output, "");
}

TEST_F(BoardTest, WithoutATerminalNothingIsDrawnAndEndlessAskingFails) {
  EXPECT_EQ(Run(PROBE, "abq").output, "");
  const ProgramRun run = Run(PROBE);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "The input ended while the program was waiting for a key\n");
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

}  // namespace
}  // namespace kestov
