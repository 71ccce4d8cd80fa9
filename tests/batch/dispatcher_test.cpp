#include "batch/command_line.h"
#include "batch/switch_table.h"
#include "file_board.h"

namespace kestov {
namespace {

using DispatcherTest = FileBoardTest;
using Texts = std::vector<std::string>;

TEST(BatchCommandLineTest, KeepsNamesAndAddressesOutOfTheFunctions) {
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

TEST(BatchSwitchTest, TheFirstRowThatHoldsWins) {
  constexpr BatchSwitch kTable[] = {
      {"US??D", nullptr}, {"US", nullptr}, {"MB", nullptr, {}, "LIS"}, {"MB", nullptr}};
  EXPECT_EQ(FindBatchSwitch(kTable, "USERDUMP", ""), &kTable[0]);
  EXPECT_EQ(FindBatchSwitch(kTable, "USER", ""), &kTable[1]);
  EXPECT_EQ(FindBatchSwitch(kTable, "MB", "/LIS /MB"), &kTable[2]);
  EXPECT_EQ(FindBatchSwitch(kTable, "MB", "/MB"), &kTable[3]);
  EXPECT_EQ(FindBatchSwitch(kTable, "XMB", "/XMB"), nullptr);
}

TEST_F(DispatcherTest, RunsEveryJobInOrderEvenAfterOneHasFailed) {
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
