/*
 * Drives the call and user history screens over history files built byte by byte. A test puts the
 * files in place, queues keys and checks with Type, and only then calls the display, which works
 * through that queue, so a check sees the screen as the keys before it left it. Both screens read
 * the same day records, but the user screen also needs the month index, whose entries tell at
 * which record a month starts.
 */
#include "config/history/call_history.h"
#include "config/history/user_history.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;

// The date is a plain decimal number, day first. Days below 10 are written without a leading zero,
// which C++ would read as octal.
Bytes Day(int ddmmyyyy, int users = 0) { return Bytes(156).Long(0, ddmmyyyy).Long(128, users); }

std::string Month(int first_record, int month, int year) {
  return Bytes(7).Long(0, first_record).Byte(4, month).Word(5, year);
}

class DayHistoryTest : public BoardTest {
 protected:
  // The text is captured by value because the check runs after Shows has returned.
  static auto Shows(int row, int column, std::string text) {
    return [=] { EXPECT_EQ(At(row, column, StrLength(text)), text) << "row " << row; };
  }
  static auto Says(std::string text) {
    return [text] { EXPECT_THAT(Row(11), HasSubstr(text)); };
  }
};

TEST_F(DayHistoryTest, CallsAreShownADayAtATime) {
  Bytes busy = Day(5031998);
  busy.Word(24, 3).Word(56, 30).Word(54, 4).Word(86, 60);                     // 2400 and 38400
  // Node minutes start at 90 and node calls at 110, two bytes a node. The header takes 2 + 6 = 8
  // calls and 20 + 100 = 120 minutes and leaves out the 999 of node 9. The speeds' shares are of
  // that 120: 30 gives 25.00 and 60 gives 50.00.
  busy.Word(90, 20).Word(110, 2).Word(104, 100).Word(124, 6).Word(106, 999);  // nodes 1, 8 and 9
  // The first day has minutes at a speed but none at a node, so its share would divide by 0 and
  // must read 0.00. The four stray bytes at the end must not become a third record.
  Put("KESTOV/KESTOV.HST", Day(4031998).Word(56, 5).str() + busy.str() + "torn");
  Type({kRight, Shows(3, 14, "Thu, 05-03-1998   Record: 2        Calls: 8       Mins: 120   "),
        Shows(6, 10, "    2"), Shows(7, 66, "  100"), Shows(13, 17, "    3        30 25.00"),
        Shows(20, 56, "    4        60 50.00"), Shows(14, 17, Blanks(21)), kUp, kLeft,
        Shows(3, 14, "Wed, 04"), Shows(6, 10, Blanks(5)), Shows(13, 17, "              5  0.00"),
        kEnd, Shows(3, 40, "2"), kHome, kDown, Shows(3, 40, "2")});
  DisplayCallHistory(LoadedSuite());
}

TEST_F(DayHistoryTest, CallSummaryCountsOnlyTheDaysOfUse) {
  std::string days = Day(1011998).Word(108, 7);  // node 10
  for (int day = 0; day < 200; ++day) {
    // 200 days of 720 minutes make 144000, which is 2400.0 hours, and 720 of a day's 1440 minutes
    // are 50.0 percent. The day before them is not counted in the 200.
    days += Day(2011998).Word(90, 720).Word(110, 3).Word(42, 2).Word(74, 36);  // node 1, 24000
  }
  Put("KESTOV/KESTOV.HST", days);
  Type({F(2), Shows(4, 8, "      7    600"), Shows(5, 8, "        2400.0"),
        Shows(6, 8, "        144000"), Shows(7, 8, "           200"), Shows(8, 8, "          50.0"),
        Shows(11, 42, "24000    400  200  120.0   7200   2.5"), kSpace, Shows(3, 40, "201")});
  DisplayCallHistory(LoadedSuite());
}

TEST_F(DayHistoryTest, ExportsHaveALineForEachDay) {
  // A call line holds the words from 24 to 126, (126 - 24) / 2 + 1 = 52 values, hence 50 zeros
  // between the two set here. The -2 shows that they are written as signed.
  Put("KESTOV/KESTOV.HST",
      Day(1011998, 70000).Word(24, 1).Word(126, -2).Long(136, 3).Long(152, 4).str() +
          Day(2011998).str());
  Put("KESTOV/HRBHIST.IDX", Month(1, 1, 1998));
  for (const auto display : {DisplayCallHistory, DisplayUserHistory}) {
    Type({Alt('E'), Says("Exported: 00002 days"), kSpace,
          [] { EXPECT_THAT(Screen(), Not(HasSubstr("Exported"))); }});
    display(LoadedSuite());
  }
  std::string zeros;
  for (int counter = 2; counter <= 51; ++counter) zeros += " 0 ,";
  EXPECT_EQ(Get("KESTOV/KSTVCALL.ASC"), " 1 ," + zeros + "-2 , \r\n 0 ," + zeros + " 0 , \r\n");
  EXPECT_EQ(Get("KESTOV/KSTVUSER.ASC"),
            " 70000 , 3 , 0 , 0 , 0 , 4 \r\n 0 , 0 , 0 , 0 , 0 , 0 \r\n");
}

TEST_F(DayHistoryTest, FailedExportIsReported) {
  Put("KESTOV/KESTOV.HST", Day(1011998));
  MakeFull("KESTOV/KSTVCALL.ASC");
  Type({Alt('E'), Says("KSTVCALL.ASC: Disk is full")});
  DisplayCallHistory(LoadedSuite());
}

TEST_F(DayHistoryTest, MissingHistoryOrIndexIsSaid) {
  for (const auto display : {DisplayCallHistory, DisplayUserHistory}) {
    Type({Says("no history yet"), kSpace});
    display(LoadedSuite());
    Put("KESTOV/KESTOV.HST", "");
  }
  Put("KESTOV/KESTOV.HST", Day(1011998));
  for (int pass = 0; pass < 2; ++pass) {
    Type({Says("HRBHIST.IDX"), kSpace});
    DisplayUserHistory(LoadedSuite());
    Put("KESTOV/HRBHIST.IDX", "");
  }
}

TEST_F(DayHistoryTest, UsersAreShownAMonthAtATime) {
  Put("KESTOV/KESTOV.HST", Day(16061998, 10).Long(136, 1).Long(152, 5).str() +
                               Day(17061998, 11).str() + Day(99061998, 77).str() +
                               Day(1071998, 12).str());
  // The last entry points at no usable month and must show an empty page instead of failing.
  Put("KESTOV/HRBHIST.IDX", Month(1, 6, 1998) + Month(4, 7, 1998) + Month(-5, 200, 1999));
  // Day 16 ends the left half on row 6 + 16 = 22 and day 17 starts the right half on row 7. Day 99
  // has no row and is dropped.
  Type({[] { EXPECT_EQ(At(7, 8, 32), Blanks(32)); }, kLeft, Shows(3, 19, "July      1998"),
        Shows(7, 5, " 1    12"), kHome, kLeft, Shows(3, 19, "June "), Shows(3, 70, "4 "),
        Shows(22, 5, "16    10      1    0    0    0    5"), Shows(7, 44, "17    11"),
        Shows(7, 8, Blanks(32)), [] { EXPECT_THAT(Screen(), Not(HasSubstr(" 77 "))); }});
  DisplayUserHistory(LoadedSuite());
}

TEST_F(DayHistoryTest, UserSummaryLeavesOutTheDaysOfAnEmptyBand) {
  // The band averages (4 + 8) / 2 = 6 without the empty day, while the users keep it: 32 / 3
  // rounds to 11.
  Put("KESTOV/KESTOV.HST", Day(1011998, 10).Long(136, 4).str() + Day(2011998, 0).str() +
                               Day(3011998, 22).Long(136, 8).str());
  Put("KESTOV/HRBHIST.IDX", Month(1, 1, 1998));
  Type({F(2), Shows(9, 37, "    Least Most Avg" + Blanks(9)),
        Shows(10, 19, "Group 1:  1 - 20          4      8       6"), Shows(11, 41, Blanks(20)),
        Shows(16, 20, "Number of users          0     22      11")});
  DisplayUserHistory(LoadedSuite());
}

}  // namespace
}  // namespace kestov
