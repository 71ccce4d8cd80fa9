/*
 * Checks how a batch command line is split and how the jobs it asks for are run. The splitter is
 * tested by itself on plain text, while the other tests hand a whole tail to RunBatch and judge it
 * by the outcome, the log, the screen and the files left behind. The tests of the switches run on
 * the sample board, the remaining ones on the small file base.
 */
#include "batch/command_line.h"
#include "file_board.h"

namespace kestov {
namespace {

using DispatcherTest = FileBoardTest;
using Texts = std::vector<std::string>;

TEST(BatchCommandLineTest, KeepsNamesAndAddressesOutOfTheFunctions) {
  // A slash directly after a function starts the next one, but inside a parameter it is kept, as
  // in 2:250/14. A dash separates only after a blank, so MARY-STEWART stays whole. IMA is cut to
  // IM, and text before the first separator is no function. The line that is kept leaves out the
  // parameters.
  const struct {
    const char* tail;
    Texts functions;
    Texts parameters;
    const char* line;
  } cases[] = {
      {"TR", {}, {}, "TR"},
      {"/TR/FB -HT", {"TR", "FB ", "HT"}, {"", "", ""}, "/TR/FB /HT"},
      {"/U=MARY-STEWART", {"U="}, {"MARY-STEWART"}, "/U="},
      {"/TR /U=AL MCDOW -UP", {"TR ", "U=", "UP"}, {"", "AL MCDOW", ""}, "/TR /U=/UP"},
      {"/IMA 2:250/14 /FD 1:1/DI", {"IM", "FD"}, {"2:250/14", "1:1/DI"}, "/IM/FD"},
      {"/IM /FD", {"IM", "FD"}, {"", ""}, "/IM/FD"},
      {"//", {"", ""}, {"", ""}, "//"},
  };
  for (const auto& expected : cases) {
    const BatchCommandLine command = SplitBatchCommandLine(expected.tail);
    EXPECT_EQ(command.functions, expected.functions) << expected.tail;
    EXPECT_EQ(command.parameters, expected.parameters) << expected.tail;
    EXPECT_EQ(command.line, expected.line) << expected.tail;
  }
}

class SwitchTableTest : public BoardTest {
 protected:
  SwitchTableTest() { UseSampleBoard(); }

  /// What the run logs after its header and its request line.
  std::string LogOf(const char* tail) const {
    // Empties the log first, so that the text returned comes from this run alone.
    Put("KESTOV/KESTOV.LOG", "");
    EXPECT_EQ(RunBatch(tail), Outcome::kDone) << tail;
    const std::string log = Get("KESTOV/KESTOV.LOG");
    // Without a request line both searches give npos, and npos + 1 wraps round to 0, so the whole
    // log is returned.
    return log.substr(log.find('\n', log.find("Requesting")) + 1);
  }
};

TEST_F(SwitchTableTest, EachFunctionRunsItsOwnJobWithWhatThatNeedsOfTheHost) {
  for (const char* tool : {"HRB/HRBUTIL", "HRB/HRBMAIL"}) PutScript(tool, "true");
  Remove("KESTOV/KESTOV.NOT");
  const std::pair<const char*, const char*> cases[] = {
      {"/TRIM", "Trimming the KESTOV log"},
      {"/STRIP", "Trimming the mailer log"},
      {"/STAT3", "user status screens completed"},
      {"/AGE", "AGE: End"},
      {"/POINTS", "POINT: End"},
      {"/POST", "POST: Posting event"},
      {"/DOOR", "Door Usage screens generated"},
      {"/USERDUMP", "USERDUMP: Creation"},
      {"/USERUP", "User upgrading completed"},
      {"/NOTIFY", "NOTIFY: End"},
      {"/NEWS", "End of the news screens"},
      {"/PURGE", "Begin purge"},
      {"/ECHOTAG", "ECHO: Creation"},
      {"/MSGDUMP", "MSGDUMP: Creation"},
      {"/FILEDUMP", "FILEDUMP: Creation"},
  };
  for (const auto& [tail, words] : cases) EXPECT_THAT(LogOf(tail), HasSubstr(words)) << tail;
  // TR has no slash and so is no function. The rest start no job by themselves, and FBC in
  // particular must not run as FB.
  EXPECT_EQ(LogOf("TR /FBC /NOS /NOSUM /INFO /XMB /LIS /TAG /CD /FULL /FROM1 /TO2 /LONG"), "");
}

TEST_F(SwitchTableTest, LisAnywhereOnTheLineDeletesNoMessageArea) {
  // This run writes the list that each run below has to leave with the same contents.
  RunBatch("/MB /LIS /TAG");
  const std::string doomed = Get("KESTOV/MSGDEL.TXT");
  const std::string areas = Get("HRB/MESSAGES.HRB");
  for (const char* tail : {"/LIS /MB", "/MBLIS", "/MB /LIS", "-LIST -MBCLEAN", "/MBCLEAN LIS",
                           "LIS /MB", "/MB /LIS /MB", "/MB /IN /XLISX"}) {
    EXPECT_THAT(LogOf(tail), HasSubstr("Looking for message areas that stay empty")) << tail;
    EXPECT_TRUE(Get("HRB/MESSAGES.HRB") == areas) << tail;
    EXPECT_EQ(Get("KESTOV/MSGDEL.TXT"), doomed) << tail;
  }
  // The MB in this name follows a dash inside a parameter and must not start the clean-up.
  RunBatch("/U=ANN-MBEKI");
  EXPECT_TRUE(Get("HRB/MESSAGES.HRB") == areas);

  // The reverse case: LIS inside a name must not hold back a deletion that was asked for.
  EXPECT_EQ(RunBatch("/U=ELISA /MB"), Outcome::kDone);
  EXPECT_FALSE(Get("HRB/MESSAGES.HRB") == areas);
  EXPECT_FALSE(Exists("KESTOV/MSGDEL.TXT"));
}

TEST_F(DispatcherTest, RunsEveryJobInOrderEvenAfterOneHasFailed) {
  // UP fails, yet DI still runs and the outcome remains kFailed. Of the three path records the
  // last is blank, which gives 3 read and 2 written.
  EXPECT_EQ(RunBatch("/UP /FBC /XY -DI"), Outcome::kFailed);
  EXPECT_THAT(Lines("KESTOV/KESTOV.LOG"),
              ElementsAre(" ", "-------- Mon 21 Dec 2026, KSTVMISC v1.05 [Test Board]",
                          testing::MatchesRegex(".*■ Requesting .* /UP /FBC /XY -DI"),
                          HasSubstr("UPEXPORT: Starting"), HasSubstr("DIRS:"),
                          "* 09:05  ■ DIRS: 3 lines read, 2 entries written", HasSubstr("DIRS:")));
  EXPECT_EQ(Get("KESTOV/FILES.DIR"), "C:\\DISC\\\r\nC:\\PUB\\GAMES\\\r\n");
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

TEST_F(DispatcherTest, CopesWithMissingHostFiles) {
  Remove("HRB/CONSTANT.HRB");
  EXPECT_EQ(RunBatch("/CL"), Outcome::kDone);
  EXPECT_THAT(Printed(), EndsWith("AREA4\\FLH00400.BBS\nProcessing completed.\n"));

  Remove("HRB/CONFIG.HRB");
  EXPECT_EQ(RunBatch("/FB"), Outcome::kFailed);
  EXPECT_THAT(Printed(), HasSubstr("■ Unable to locate Harbex Configuration file\n"));
}

TEST_F(DispatcherTest, HelpShowsEveryFunctionAndLeavesNoTrace) {
  Patch("KESTOV/KESTOV.LNG", [](Bytes& b) {
    // Message n starts at (n - 1) * 81. The first page holds 784 to 802 in rows 3 to 21, and 803
    // opens the rest on the second page.
    for (int n = 784; n <= 806; ++n) b.Text((n - 1) * 81, Concat("Message ", n), 79);
  });
  AttachDisplay();
  Type({[] {
          EXPECT_EQ(ColourAt(1, 80), 78);
          EXPECT_EQ(Row(3), "Message 784");
          EXPECT_EQ(Row(21), "Message 802");
          EXPECT_EQ(Row(23), "Press a key");
        },
        " "});
  EXPECT_EQ(RunBatch("/?"), Outcome::kDone);
  EXPECT_EQ(Row(2), "Please select one of the following..");
  EXPECT_EQ(Row(18), "Message 803");
  EXPECT_THAT(Row(22), StartsWith("/LONG"));
  EXPECT_FALSE(Exists("KESTOV/KESTOV.LOG"));
}

}  // namespace
}  // namespace kestov
