/*
 * Checks the message base history screen, its picker, its grid of days and its list of quiet areas
 * against records of 908 bytes. Each test writes the records, queues keys with checks between them
 * and then runs Display, which uses up the queue.
 */
#include "config/history/msg_base_history.h"

#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;

Bytes Area(std::string_view identity) { return Bytes(908).Text(0, identity, 75); }

class MsgBaseHistoryTest : public BoardTest {
 protected:
  static void Display() { DisplayMsgBaseHistory(LoadedSuite()); }
  static auto Shows(int row, int column, std::string text) {
    return [=] { EXPECT_EQ(At(row, column, StrLength(text)), text) << "row " << row; };
  }
  // Joins the value column of eleven rows with bars, so that one comparison covers the whole page
  // and an empty value still shows as "||".
  static auto ValuesAre(std::string expected) {
    return [expected] {
      std::string values;
      for (const int row : {4, 6, 7, 9, 10, 11, 13, 14, 16, 18, 20}) {
        values += TrimRight(At(row, 31, 49)) + '|';
      }
      EXPECT_EQ(values, expected);
    };
  }
};

TEST_F(MsgBaseHistoryTest, ShowsOneAreaAtATimeRoundAndRound) {
  Bytes moved = Area("COOKING");
  // The values 40000, 50000 and 40001 do not fit a signed 16-bit word, so the screen must read
  // these words as unsigned.
  moved.Word(75, 40000).Word(77, 50000).Long(79, 19980102).Byte(83, 3).Word(113, 9);
  moved.Word(85, 2).Word(87, 250).Word(89, 14).Word(115, 40).Word(117, 12).Long(851, 19980305);
  moved.Word(91, 40001);
  Put("KESTOV/MSGBASE.HST", moved.str() + Bytes(908).str());
  const auto first = ValuesAre(
      "COOKING|40|12        Area has been moved at least once|40000|50000|1998-03-05|1998-01-02|9|"
      "2:250/14.40001|3|1|");
  // With two records, kUp from the first goes round to the second and kPgDn from there back to the
  // first.
  Type({first, kUp, ValuesAre("[Undefined]|0|0|0|0|||0||0|2|"), kPgDn, first});
  Display();
}

TEST_F(MsgBaseHistoryTest, MissingOrEmptyHistoryIsSaid) {
  for (int pass = 0; pass < 2; ++pass) {
    Type({[] { EXPECT_THAT(Row(11), HasSubstr("no history yet")); }, kSpace});
    Display();
    Put("KESTOV/MSGBASE.HST", "");
  }
}

TEST_F(MsgBaseHistoryTest, PickerEndsAtTheMaximumOrTheLastRecord) {
  Put("KESTOV/MSGBASE.HST", Area(std::string(40, 'A')).Word(75, 7).str() +
                                Area("MARKED").Byte(84, 64).str() + Area("THIRD").str());
  // The picker stops at this maximum of 2 although the file holds three records. With 40 it stops
  // at the third record instead.
  Configure([](Bytes& config) { config.Word(190, 2); });
  Type({Alt('P'), Shows(4, 31, "    1 " + std::string(33, 'A') + "     7"),
        Shows(5, 31, "    2 [Undefined]"), Shows(6, 31, Blanks(46)), kDown, kEnter,
        Shows(4, 31, "MARKED")});
  Display();
  Configure([](Bytes& config) { config.Word(190, 40); });
  Type({Alt('P'), Shows(6, 31, "    3 THIRD"), Shows(7, 31, Blanks(46)), kDown, kEsc,
        Shows(20, 31, "1")});
  Display();
}

TEST_F(MsgBaseHistoryTest, GridFollowsTheCurrentYear) {
  Bytes area = Area("DAILY");
  // Each slot holds its own number, so a grid cell tells which slot was read. Slot 366 lies at 117
  // + 732 = 849, just before the date at 851.
  for (int slot = 1; slot <= 366; ++slot) area.Word(117 + 2 * slot, slot);
  Put("KESTOV/MSGBASE.HST", area);
  const std::tuple<int, std::string, std::string> cases[] = {
      {1997, " 1     1    32    61", "29    29     0    89"},
      {1996, " 1     1    32    60", "29    29    60    88"},
  };
  for (const auto& [year, first, twenty_ninth] : cases) {
    SetClock({{year, 6, 1}, {}});
    Type({F(2), kUp, Shows(4, 3, first)});
    // Fifteen steps scroll only twelve rows, which leaves day 29 on row 4 + 28 - 12 = 20.
    for (int step = 0; step < 15; ++step) Type({kDown});
    Type({Shows(20, 3, twenty_ninth), kEsc, Shows(4, 31, "DAILY")});
    Display();
  }
}

TEST_F(MsgBaseHistoryTest, ListsTheAreasThatWereEmptyLongEnough) {
  Bytes quiet = Area("QUIET");
  quiet.Word(113, 5).Word(115, 9).Word(77, 80).Long(79, 19980102).Long(851, 20010305);
  // A limit of 5 takes in QUIET with exactly 5 and leaves out BUSY with 4. The area without a name
  // is not listed even with its 9.
  Put("KESTOV/MSGBASE.HST",
      Area("BUSY").Word(113, 4).str() + Area("").Word(113, 9).str() + quiet.str());
  Type({F(4), "5", kEnter,
        Shows(4, 2, "    1 " + Fit("QUIET", 40) + "     9    80  98-01-02  01-03-05"),
        Shows(5, 2, Blanks(78)), kEsc, F(4), Shows(11, 59, "[5  ]"), "999", kTab,
        Shows(11, 59, "[255]"), Alt('C'), kEnter, Shows(4, 2, "    1 BUSY"),
        Shows(5, 2, "    2 QUIET")});
  Display();
}

}  // namespace
}  // namespace kestov
