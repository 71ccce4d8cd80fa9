/*
 * Runs the command picker once for each row of a table: the queued keys walk down to the entry,
 * the answers follow, and the returned command tail must match.
 */
#include "menu/command_builder.h"

#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;
using CommandBuilderTest = BoardTest;

TEST_F(CommandBuilderTest, BuildsTheTailOfEachKindOfEntry) {
  const struct {
    // Counted from 1, so entry 7 is reached with six kDown.
    int entry;
    std::vector<Step> answers;
    // Empty when Esc leaves the picker. For /STAT the digit goes round from 1 to 5: "46" keeps the
    // 4, and two kRight then give 5 and 1.
    const char* tail;
  } cases[] = {
      {1, {}, "/TRIM"},
      {23, {}, "/PURGE"},
      {7, {"f", kEnter, "2:250/1", kEnter}, "/FDA 2:250/1"},
      {7, {"F", "i", kEnter, "2:250/1", kEnter}, "/IMA 2:250/1"},
      {7, {kEnter, "2:250/1", kEnter}, "2:250/1"},
      {7, {"i", kEnter, "2:250/1", kEsc, kEsc}, ""},
      {9, {"/LIS /TAG", kEnter}, "/MBCLEAN /LIS /TAG"},
      {9, {kEnter, kUp, kEnter}, "/ECHOTAG"},
      {10, {"y"}, "/MSGDUMP /TAG"},
      {10, {kEnter}, "/MSGDUMP"},
      {17, {kLeft, kEnter}, "/STAT5"},
      {17, {"46", kRight, kRight, kEnter}, "/STAT1"},
      {19, {"Mary-Ann Lee", kEnter}, "/U=Mary-Ann Lee"},
  };
  for (const auto& [entry, answers, tail] : cases) {
    Type({[] { EXPECT_EQ(Row(24), "↑↓=Move  Enter=Select  Esc=Back"); }});
    for (int above = 1; above < entry; ++above) Type({kDown});
    Type({kEnter});
    for (const Step& answer : answers) Type({answer});
    EXPECT_EQ(PickMiscCommand(LoadedSuite()), tail) << "entry " << entry;
  }
}

}  // namespace
}  // namespace kestov
