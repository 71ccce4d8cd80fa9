/*
 * Tests the message jobs: scheduled posting, the lists of echo tags and the report on empty areas.
 * The due dates are checked by calling the calendar function itself; the rest calls a job through
 * the fixture on hand-built binary records and compares the files, the log and the outcome. For
 * posting, recording scripts take the place of the host's tools, so their arguments and order can
 * be read back. Several tests run a job repeatedly and change one condition between the runs.
 */
#include "batch/messages/echo_tag_lists.h"
#include "batch/messages/empty_area_report.h"
#include "batch/messages/posting_calendar.h"
#include "batch/messages/scheduled_posting.h"
#include "job_fixture.h"

namespace kestov {
namespace {

// Dates are coded as year * 1000 + day of the year. Frequency 1 is due even if it was posted
// today, 0 and 9 never are, 2 goes by the weekday with Sunday as 1, and 4 by the day of the month.
// Frequencies 3 and 5 to 8 need more than 14, 62, 93, 186 and 365 days since the last posting,
// where 0 or a negative code makes them due at once.
TEST(PostingCalendarTest, CountsRealDays) {
  const struct {
    int frequency;
    std::uint8_t day;
    int last_posted;
    Date today;
    bool due;
  } cases[] = {
      {1, 0, 2026355, {2026, 12, 21}, true}, {0, 0, 0, {2026, 12, 21}, false},
      {9, 0, 0, {2026, 12, 21}, false},      {2, 2, 0, {2026, 12, 21}, true},
      {2, 1, 0, {2026, 12, 21}, false},      {4, 21, 0, {2026, 12, 21}, true},
      {4, 20, 0, {2026, 12, 21}, false},     {3, 0, 2026360, {2027, 1, 9}, false},
      {3, 0, 2026360, {2027, 1, 10}, true},  {3, 0, 0, {2027, 1, 1}, true},
      {5, 0, 2027001, {2027, 3, 4}, false},  {5, 0, 2027001, {2027, 3, 5}, true},
      {6, 0, 2027001, {2027, 4, 4}, false},  {6, 0, 2027001, {2027, 4, 5}, true},
      {7, 0, 2027001, {2027, 7, 6}, false},  {7, 0, 2027001, {2027, 7, 7}, true},
      {8, 0, 2027060, {2028, 2, 29}, false}, {8, 0, 2027060, {2028, 3, 1}, true},
      {8, 0, 2027060, {2028, 6, 1}, true},   {8, 0, 2028060, {2029, 2, 28}, false},
      {8, 0, 0, {2027, 1, 1}, true},         {8, 0, -5, {2027, 1, 1}, true},
  };
  for (const auto& c : cases) {
    PostControlRecord event{};
    event.frequency = static_cast<PostFrequency>(c.frequency);
    event.day = c.day;
    event.last_posted = c.last_posted;
    EXPECT_EQ(IsPostingDue(event, c.today), c.due) << c.frequency << " on " << IsoDate(c.today);
  }
  // 2028 is a leap year: 31 + 29 + 1 = 61.
  EXPECT_EQ(PostingDateCode({2028, 3, 1}), 2028061);
}

class ScheduledPostingTest : public JobFixture {
 protected:
  ScheduledPostingTest() {
    // Area 1 has no name and so counts as not in use; area 2 is the one to post in.
    Put("HRB/MESSAGES.HRB", MsgArea("", "").str() + MsgArea("Chat", "").str());
    Put("KESTOV/HELLO.TXT", "Hello");
    PutRecordingTool("HRB/HRBUTIL");
    PutRecordingTool("HRB/HRBMAIL.EXE");
  }

  // An event for area 2 that is due daily and was never posted. The record is filled with blanks,
  // so the number at its start has to be set to 0 explicitly.
  static Bytes Event(std::string_view subject) {
    Bytes event(160, ' ');
    event.Long(0, 0).Text(4, "HELLO.TXT").Word(16, 2).Byte(18, 1).Text(20, subject);
    return event.Text(50, "Sam Sysop").Text(85, "All").Text(121, "Greeting");
  }
};

TEST_F(ScheduledPostingTest, StoresTheDateOnlyOfWhatWasPosted) {
  // The backquotes and the semicolon must reach the tool unchanged, while blanks turn into
  // underscores.
  const std::string schedule = Event("BAD").str() + Event("Weekly news;`x`").str();
  Put("KESTOV/HRBPOST.CTL", schedule);
  EXPECT_EQ(Do(PostScheduledMessages), Outcome::kFailed);
  EXPECT_THAT(Lines("KESTOV/CALLS"),
              ElementsAre(EndsWith("[-SBAD]"),
                          "HRBUTIL[-IMPORT][-FSam_Sysop][-TAll][-A2][-LC:\\KESTOV\\HELLO.TXT]"
                          "[-SWeekly_news;`x`]",
                          "HRBMAIL.EXE[-SCAN]"));
  // Offset 160 is the date of the second event. The first one failed, so its date stays 0 and it
  // remains due; the job reports failure although the other event was posted.
  EXPECT_EQ(Get("KESTOV/HRBPOST.CTL"), Bytes(schedule).Long(160, 2026355).str());
  EXPECT_THAT(Logged(), IsSupersetOf({"? C:\\HRB\\HRBUTIL ended with status 3",
                                      "■ POST: Posting event 2 (Greeting)",
                                      "■ POST: C:\\HRB\\HRBUTIL -IMPORT -FSam_Sysop -TAll -A2 "
                                      "-LC:\\KESTOV\\HELLO.TXT -SWeekly_news;`x`",
                                      "■ POST: 1 messages posted"}));
}

TEST_F(ScheduledPostingTest, PassesOverUnusableEvents) {
  Put("KESTOV/SUB/A.TXT", "");
  // Area numbers run from 1 to 20 here, so 0 and 21 are refused as numbers, while 1 has no name
  // and 20 lies beyond the two records in the file. SUB\A.TXT exists, but is refused because it is
  // a path. The last event is due on the 1st of a month and is passed over without a log line.
  for (const Bytes& event : {Event("").Text(4, "NONE.TXT", 12), Event("").Text(4, "SUB\\A.TXT", 12),
                             Event("").Word(16, 0), Event("").Word(16, 21), Event("").Word(16, 1),
                             Event("").Word(16, 20), Event("").Byte(18, 4).Byte(19, 1)}) {
    Append("KESTOV/HRBPOST.CTL", event);
  }
  EXPECT_EQ(Do(PostScheduledMessages), Outcome::kDone);
  // With nothing posted, the scan is not started either.
  EXPECT_FALSE(Exists("KESTOV/CALLS"));
  EXPECT_THAT(Logged(),
              ElementsAre(HasSubstr("Begin"), HasSubstr("text file"), HasSubstr("text file"),
                          HasSubstr("its number"), HasSubstr("its number"), HasSubstr("not in use"),
                          HasSubstr("not in use"), HasSubstr("End"), "■ POST: 0 messages posted"));
}

TEST_F(ScheduledPostingTest, MissingFilesAndTools) {
  // Having no schedule is no failure; the count of -1 in the log tells it from a run in which
  // nothing was due.
  EXPECT_EQ(Do(PostScheduledMessages), Outcome::kDone);
  EXPECT_EQ(Logged().back(), "■ POST: -1 messages posted");

  Put("KESTOV/HRBPOST.CTL", Event("Hi"));
  Remove("HRB/HRBMAIL.EXE");
  EXPECT_EQ(Do(PostScheduledMessages), Outcome::kFailed);
  EXPECT_THAT(Printed(), HasSubstr("? HRBMAIL: File not found"));

  Remove("HRB/MESSAGES.HRB");
  EXPECT_EQ(Do(PostScheduledMessages), Outcome::kFailed);
  // A missing area file does fail the job, and is logged as -2.
  EXPECT_EQ(Logged().back(), "■ POST: -2 messages posted");
}

using EchoTagsTest = JobFixture;

TEST_F(EchoTagsTest, ListsTheChosenEchoAreas) {
  // One character more than the column of 46 for tags holds, so the area's name has to move to a
  // line of its own.
  const std::string long_tag = Repeat('Z', 47);
  // Types 2 to 4 are listed, 1 and 5 are not, and neither is an area without a tag. The character
  // at 218 is the area's group; an area with * is listed whatever groups are configured.
  for (const Bytes& area :
       {MsgArea("Bee", "b").Text(218, "A"), MsgArea("Long", long_tag, 3).Text(218, "B"),
        MsgArea("Ay", "A", 4).Text(218, "*"), MsgArea("Abe", "ab").Text(218, "C"),
        MsgArea("Net", "NET", 1).Text(218, "*"), MsgArea("Web", "WEB", 5).Text(218, "*"),
        MsgArea("No tag", "").Text(218, "*"), MsgArea("Excluded", "news").Text(218, "*")}) {
    Append("HRB/MESSAGES.HRB", area);
  }
  // The tag "news" is excluded because it occurs within this line, whatever the case of the
  // letters.
  Put("KESTOV/EXCLUDE.CTL", "TOPNEWS\r\n");

  EXPECT_EQ(Do(WriteEchoTags), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/ECHOTAG.TAG"), ElementsAre("A"));
  Configure([](Bytes& b) { b.Text(1445, "AB", 26); });
  EXPECT_EQ(Do(WriteEchoTags), Outcome::kDone);
  // This list keeps the order of the areas, whereas the .TAG file is sorted without regard to
  // case: plain byte order would put the Z tag before "ab".
  EXPECT_THAT(Lines("KESTOV/ECHOTAG.LST"),
              ElementsAre("b" + Blanks(45) + "Bee", long_tag, Blanks(46) + "Long",
                          "A" + Blanks(45) + "Ay"));
  Configure([](Bytes& b) { b.Text(1445, "*", 26); });
  EXPECT_EQ(Do(WriteEchoTags), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/ECHOTAG.TAG"), ElementsAre("A", "ab", "b", long_tag));

  MakeFull("KESTOV/ECHOTAG.LST");
  EXPECT_EQ(Do(WriteEchoTags), Outcome::kFailed);
}

TEST_F(EchoTagsTest, RefusesANameThatIsBlankOrAPath) {
  for (const char* name : {"", "..\\X"}) {
    Configure([name](Bytes& b) { b.Text(1433, name, 8); });
    EXPECT_EQ(Do(WriteEchoTags), Outcome::kFailed);
  }
  // One bell for each refused name.
  EXPECT_EQ(Bells(), 2);
}

/// With a threshold of 2, the history's records 2, 4, 5 and 6 are picked.
class EmptyAreaReportTest : public JobFixture {
 protected:
  EmptyAreaReportTest() {
    Configure([](Bytes& b) { b.Byte(1430, 2); });
    Bytes quiet = MsgArea("Quiet corner", "Quiet");
    // Values above 32767, here and in the history, show that the words are read as unsigned.
    quiet.Byte(125, 30).Byte(126, 14).Word(127, 40000).Word(129, 6).Byte(213, 2).Byte(219, 1);
    Put("HRB/MESSAGES.HRB", quiet.str() + MsgArea("Other", "OTHER").str());
    Put("HRB/MSGGRP.HRB", Bytes(96).Counted(48, "Hobbies"));
    Patch("HRB/CONSTANT.HRB", [](Bytes& b) { b.Word(431, 2).Word(433, 250).Word(435, 77); });

    Bytes history = History("QUIET", 3, 1);
    history.Word(77, 50000).Byte(83, 4).Word(85, 40000).Word(87, 250).Word(89, 14).Word(91, 3);
    // The first record has just 2 empty runs, which is not above the threshold, and the third has
    // no identity, so neither is picked.
    for (const Bytes& record : {History("OTHER", 2, 2), history.Word(117, 9), History("", 9, 2),
                                History(Repeat('L', 50), 9, 0), History("RENAMED", 9, 2),
                                History("OTHER", 9, 2).Byte(84, 32)}) {
      Append("KESTOV/MSGBASE.HST", record);
    }
  }

  // A history record of 908 bytes, with the date stored as the decimal number yyyymmdd.
  static Bytes History(std::string_view identity, int empty_runs, int area) {
    return Bytes(908)
        .Text(0, identity, 75)
        .Long(79, 19980321)
        .Word(113, empty_runs)
        .Word(115, area);
  }
};

TEST_F(EmptyAreaReportTest, SummaryAndDetails) {
  EXPECT_EQ(Do(ReportMsgBaseHistory, {"MB ", "LIS"}), Outcome::kDone);
  const std::vector<std::string> report = Lines("KESTOV/MSGBASE.RPT");
  // Three lines of heading, four rows, a rule and a blank line make the 9; each picked record adds
  // 19 lines of details.
  ASSERT_THAT(report, SizeIs(9 + 4 * 19));
  EXPECT_EQ(report[3], "    1 QUIET" + Blanks(40) + "     3   4 50000 1998-03-21");
  // The identity of 50 letters is cut to its column of 45.
  EXPECT_EQ(report[4], "    0 " + Repeat('L', 45) + "     9   0     0 1998-03-21");
  EXPECT_THAT(std::vector(report.begin() + 7, report.begin() + 28),
              ElementsAre(Times(78, "─"), "", "Area number   : 1", "History record: 2",
                          "Area name     : Quiet corner", "Echo tag      : Quiet",
                          "Area group    : 1 Hobbies", "Uplink        : 40000:250/14.3",
                          "Empty since   : 1998-03-21", "Empty runs    : 3", "Earlier number: 9",
                          "Own address   : 2:250/77", "── Traffic ────", "Most messages : 50000",
                          "── Limits ─────", "Days received : 14", "Days to keep  : 30",
                          "Preserved     : 6", "Max. messages : 40000", Times(78, "─"), ""));
  // The second block of details starts at 28, after 9 + 19 lines. Its record points to area 0, so
  // the fields taken from the area are blank.
  EXPECT_THAT(
      std::vector(report.begin() + 30, report.begin() + 34),
      ElementsAre("Area name     : ", "Echo tag      : ", "Area group    : ", "Uplink        : "));

  Remove("HRB/MSGGRP.HRB");
  Remove("HRB/CONSTANT.HRB");
  const Suite suite = LoadedSuite();
  EXPECT_EQ(ReportMsgBaseHistory({suite}), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/MSGBASE.RPT")[18], "Own address   : ");
  EXPECT_EQ(ReportMsgBaseHistory({.suite = suite, .functions = {"MB", "NOS"}}), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/MSGBASE.RPT"), SizeIs(9));
}

TEST_F(EmptyAreaReportTest, TheTagListTakesOnlyAreasThatStillExist) {
  Put("KESTOV/MSGDEL.TXT", "STALE\r\n");
  EXPECT_EQ(Do(ReportMsgBaseHistory, {"MBTAG ", "LIS"}), Outcome::kDone);
  // Of the four picked records, the long one has no area, and "RENAMED" differs from the tag that
  // area 2 has now. The last matches area 2, but its byte 84 keeps it out. The tag is written as
  // the area spells it, not as the history does.
  EXPECT_THAT(Lines("KESTOV/MSGDEL.TXT"), ElementsAre("Quiet"));
  EXPECT_FALSE(Exists("KESTOV/MSGBASE.RPT"));
  EXPECT_THAT(Logged().back(), StartsWith("■ 1 echo tags"));

  Remove("KESTOV/MSGBASE.HST");
  // Without a history the job ends the program instead of returning an outcome.
  EXPECT_THROW(Do(ReportMsgBaseHistory), ProgramEnd);
}

}  // namespace
}  // namespace kestov
