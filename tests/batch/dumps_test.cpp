/*
 * Runs the jobs that dump message areas, file areas and users as text, and compares the finished
 * lines with records built byte by byte. Each test writes its host files first, then reads the
 * dump and, where it matters, the log or the printed text.
 */
#include "batch/dumps/record_dumps.h"
#include "job_fixture.h"

namespace kestov {
namespace {

using DumpsTest = JobFixture;

TEST_F(DumpsTest, MessageAreasInBothForms) {
  // The words at 131 and 127 are above 32767, so they would print as negative numbers if read as
  // signed.
  Bytes chat = MsgArea("Chat", "CHAT");
  chat.Byte(219, 7).Text(218, "B").Word(131, 40000).Word(141, 20).Word(127, 65000);
  // The last piece is one byte short of a record and gets no line, while the blank record before
  // it is listed with a dash as its name.
  Put("HRB/MESSAGES.HRB", chat.str() + Bytes(272).str() + Bytes(271).str());
  EXPECT_EQ(Do(DumpMsgAreas, {"MS"}), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/KSTOMESS.DMP"),
              ElementsAre("♀", StartsWith("Board Area Name"),
                          "    1 Chat" + Blanks(26) + "     7      B   40000      20   65000",
                          "    2 -" + Blanks(29) + "     0              0       0       0", " ",
                          Blanks(14) + "KSTVMISC v1.05"));
  EXPECT_THAT(Logged(),
              ElementsAre("■ MSGDUMP: Begin creation of Basic message base information list",
                          "■ MSGDUMP: 2 lines written to message base list",
                          "■ MSGDUMP: Creation of Basic message base information list completed"));

  // The tag form has two columns and ends without the version line.
  EXPECT_EQ(Do(DumpMsgAreas, {"MS ", "TAG"}), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/KSTOMESS.DMP"),
              ElementsAre("♀", "Board Echoarea tag name", "    1 CHAT", "    2 -", " "));
}

TEST_F(DumpsTest, FileAreasAndAPageThatIsExactlyFull) {
  Put("HRB/FILES.HRB", Bytes(52 * 128)
                           .Counted(0, "Games")
                           .Byte(33, 3)
                           .Byte(34, 2)
                           .Byte(38, 18)
                           .Word(43, 40000)
                           .Byte(128 + 33, 7)
                           .Byte(256 + 33, 8));
  EXPECT_EQ(Do(DumpFileAreas), Outcome::kDone);
  const std::vector<std::string> lines = Lines("KESTOV/KSTOFILE.DMP");
  // A page takes the form feed, the heading and 52 areas, which makes 54 lines. The footer then
  // needs a page of its own with four more.
  ASSERT_THAT(lines, SizeIs(58));
  EXPECT_EQ(lines[2], "    1  Games" + Blanks(25) + "    2      40000     18     ARJ  ");
  EXPECT_THAT(lines[3], EndsWith("0     SQZ "));
  // A type of 8 prints as blanks, unlike 0, which prints as None.
  EXPECT_THAT(lines[4], EndsWith("0      "));
  EXPECT_EQ(lines[53], "   52  -" + Blanks(29) + "    0          0      0     None ");
  EXPECT_EQ(lines[54], "♀");
  EXPECT_EQ(lines[55], lines[1]);
}

TEST_F(DumpsTest, UsersAndFailures) {
  EXPECT_EQ(Do(DumpUsers), Outcome::kFailed);
  EXPECT_THAT(Printed(), HasSubstr("■ Unable to locate C:\\HRB\\USERS.BBS"));
  EXPECT_FALSE(Exists("KESTOV/KSTOUSER.DMP"));
  EXPECT_THROW(Do(DumpFileAreas), FatalFileError);

  Put("HRB/USERS.BBS", User("Ann").Word(88, 50000).Counted(98, "555-1").Counted(113, "555-2"));
  MakeFull("KESTOV/KSTOUSER.DMP");
  EXPECT_EQ(Do(DumpUsers), Outcome::kFailed);
  EXPECT_THAT(Printed(), Not(HasSubstr("completed")));

  // The full file has to go before the same job can succeed.
  Remove("KESTOV/KSTOUSER.DMP");
  EXPECT_EQ(Do(DumpUsers), Outcome::kDone);
  // The number at 113 is printed before the one at 98.
  EXPECT_EQ(Lines("KESTOV/KSTOUSER.DMP").at(2),
            "    1 Ann" + Blanks(33) + "50000   555-2          555-1          ");
}

}  // namespace
}  // namespace kestov
