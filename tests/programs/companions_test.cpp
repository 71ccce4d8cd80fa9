/*
 * Runs KSTVDOOR and FTPPATCH on the fixture's board and checks their exit status, their text and
 * the exact bytes left in their data files. Programs run through a shell or in a tmux terminal,
 * and expected records are built at fixed offsets. Steps inside a test share one board, so later
 * ones depend on what earlier ones wrote.
 */
#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

using CompanionProgramsTest = BoardTest;

// The steps work on one door file, so their order counts: /R clears the use that /P2 added, and
// the /P1 after it leaves door 1 with 1 use and door 2 with 0. Names are kept in capitals, which
// makes "star miner" a duplicate.
TEST_F(CompanionProgramsTest, DoorSwitches) {
  const struct {
    const char* arguments;
    const char* input;
    int status;
    const char* last_line;
  } steps[] = {
      {"/S", "", 0, "Nothing to display"},
      {"/A=Star Miner", "", 0, "■ Door ( 1 ), 'STAR MINER' Added to file."},
      {"-a=star miner", "", 0, "! Door 'STAR MINER' already on file."},
      {"/A=Second", "", 0, "■ Door ( 2 ), 'SECOND' Added to file."},
      {"/A", "", 1, "Format must be /A=<Door name>"},
      {"/P2", "", 0, "■ Door 2 Updated"},
      {"/R", "", 0, "■ All doors reset to 0 calls"},
      {"/P1", "", 0, "■ Door 1 Updated"},
      {"/P3", "", 0, "v1.00ß"},
      {"/RX", "", 1, "? Door number X is invalid or not listed"},
      {"/R1X", "", 1, "? Door number 1X is invalid or not listed"},
      {"/C1", "\n", 0, "■ Aborted"},
      {"/C2", "Cave quest\r\n", 0, "■ Door 2 Changed successfully"},
  };
  for (const auto& [arguments, input, status, last_line] : steps) {
    const ProgramRun run = Run(Concat("KSTVDOOR ", arguments), input);
    EXPECT_EQ(run.status, status) << arguments;
    EXPECT_THAT(run.output, EndsWith(Concat(last_line, '\n')));
  }
  // The date and time at 36 and 40 are constants, so the comparison holds only while the programs
  // see a fixed clock.
  const auto door = [](int number, const char* name, int uses) {
    return Bytes(50)
        .Word(0, number)
        .Text(2, name, 30)
        .Long(32, uses)
        .Long(36, 211226)
        .Long(40, 90530)
        .str();
  };
  EXPECT_EQ(Get("KESTOV/HRBDOOR.DAT"), door(1, "STAR MINER", 1) + door(2, "CAVE QUEST", 0));
}

TEST_F(CompanionProgramsTest, EveryNodesUseOfADoorIsCounted) {
  Put("KESTOV/HRBDOOR.DAT", Bytes(50));
  // Forty processes raise one counter at once; updates that overlapped would lose some and end
  // below 40. The wait keeps Run from returning before the last has finished.
  Run("for node in $(seq 40); do KSTVDOOR /P1 & done; wait");
  EXPECT_EQ(LongAt(Get("KESTOV/HRBDOOR.DAT"), 32), 40);
}

TEST_F(CompanionProgramsTest, AClosedStandardOutputIsNotTakenByADataFile) {
  // With descriptor 1 closed, the next file opened would get that number, and text meant for the
  // screen would land in it. A size of one 50-byte record rules that out.
  EXPECT_EQ(Run("KSTVDOOR /A=QUEST >&- && KSTVDOOR /P1 >&-").status, 0);
  const std::string doors = Get("KESTOV/HRBDOOR.DAT");
  EXPECT_EQ(doors.size(), 50U);
  EXPECT_EQ(doors.substr(0, 36), Bytes(36).Word(0, 1).Text(2, "QUEST", 30).Long(32, 1).str());
}

TEST_F(CompanionProgramsTest, TheDoorTablePagesInATerminal) {
  Put("KESTOV/HRBDOOR.DAT",
      Bytes(50 * 43).Text(2, "FIRST").Long(32, 1234).Long(36, 50398).Long(40, 90705));
  const Tmux tmux;
  tmux.Start("KSTVDOOR /S");
  ASSERT_TRUE(tmux.Shows("Press Any Key to continue"));
  EXPECT_THAT(tmux.Screen(), HasSubstr("\n#  1 Name: FIRST                          Calls: 1,234 "
                                       "Last: 05/03/98 @ 09:07:05\n#  2 "));
  tmux.Keys("Space");
  ASSERT_TRUE(tmux.Shows("End of list"));
  EXPECT_THAT(tmux.Screen(), HasSubstr("# 22 Name"));
  tmux.Keys("Escape");
  EXPECT_TRUE(tmux.Shows("Thanks for using Kestov\n[status 0]"));
}

TEST_F(CompanionProgramsTest, FtpPatchSetsTheWebDefaultsOrSaysWhyNot) {
  // The 307 x bytes reach to the end of the 2346-byte file, so a default left unset, or a byte
  // overwritten between or after the fields, shows up as a changed offset.
  Configure([](Bytes& b) { b.Text(2039, std::string(307, 'x')); });
  Put("KESTOV/KSTVFILE.CFG", Bytes(122, 'x'));
  Bytes expected(Get("KESTOV/KESTOV.CFG"));
  expected.Word(2039, 0).Byte(2041, 15).Word(2042, 60).Byte(2044, 0).Byte(2045, 1);
  expected.Text(2072, "ftp://ftp.example.org/pub/", 45).Text(2117, "Ftp Archive", 30);
  expected.Text(2147, "C:\\KESTOV\\", 45)
      .Text(2192, "tolklogo.jpg", 45)
      .Text(2237, "sysop@example.org", 45);

  EXPECT_EQ(Run("FTPPATCH; echo $?").output, "0\n");
  EXPECT_THAT(ChangedOffsets(expected.str(), Get("KESTOV/KESTOV.CFG")), IsEmpty());
  const std::string record = Bytes(61, 'x').Text(6, "", 45).Byte(51, 0);
  EXPECT_EQ(Get("KESTOV/KSTVFILE.CFG"), record + record);

  Put("KESTOV/KESTOV.CFG", "short");
  EXPECT_EQ(Run("FTPPATCH; echo $?").output, "Cannot upgrade KESTOV.CFG: Input past end\n1\n");
  EXPECT_EQ(Get("KESTOV/KESTOV.CFG"), "short");
}

}  // namespace
}  // namespace kestov
