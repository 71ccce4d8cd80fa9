/*
 * Tests the jobs that trim logs and the ones that sum up a mailer's sessions. Logs with known
 * dates and sizes are put on the board, a batch run works on them, and the rewritten logs, the
 * reports and the suite's own log are compared. The suite logs its runs in the very file that /TR
 * trims, so its own lines enter into the counts there. One test leaves the batch aside and checks
 * how the log is shared between a writer that replaces it and those that append.
 */
#include "file_board.h"
#include "shared/log.h"

namespace kestov {
namespace {

using LogJobsTest = FileBoardTest;

TEST_F(LogJobsTest, TrimsTheSuiteLogAtTheFirstHeaderOfTheDaysKept) {
  // The oldest day kept is 21 days before 21 December 2026, which is 30 November. Lines are
  // dropped up to the first header in that range and kept from there on, so the 1998 header stays
  // although it is older.
  Put("KESTOV/KESTOV.LOG",
      "-------- Sun 29 Nov 2026, A\r\n* dropped\r\n"
      "-------- Mon 30 Nov 2026, B\n* kept\r\n \r\n"
      "-------- Thu 01 Jan 1998, clock set back\r\n");
  EXPECT_EQ(RunBatch("/TR"), Outcome::kDone);
  EXPECT_THAT(Get("KESTOV/KESTOV.LOG"),
              StartsWith("-------- Mon 30 Nov 2026, B\r\n* kept\r\n \r\n-------- Thu 01 Jan"));
  // Six lines are put above, so the other four of the ten are the run's own. The two under 29
  // November go, which leaves eight.
  EXPECT_THAT(Printed(),
              StartsWith("Trimming 10 lines in C:\\KESTOV\\KESTOV.LOG to 21 days or less..\n"
                         "■ TRIM: 10 lines read, 8 lines written\n"));
}

TEST_F(LogJobsTest, ALineLoggedWhileTheTrimHoldsTheLogWaitsForTheTrimmedLog) {
  Put("KESTOV/KESTOV.LOG", "old\r\n");
  // The wait must be longer than the 300 ms for which the thread holds the log, or the line would
  // not get in.
  SharingWait::SetLength(std::chrono::seconds(5));
  const Suite suite = LoadedSuite();
  {
    // The capture opens the log before the thread starts, so WriteLog is certain to find it held.
    // The inner block ends by joining the thread, so the log is complete when it is read below.
    const std::jthread trim([held = FileOpenShared(suite.log_path, OpenMode::kReplace)]() mutable {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      EXPECT_TRUE(held && held->Write(0, "trimmed\r\n") && held->Close());
    });
    WriteLog(suite, "meanwhile");
  }
  EXPECT_EQ(Get("KESTOV/KESTOV.LOG"), "trimmed\r\n* 09:05  meanwhile\r\n");
  // Appenders do not wait for each other.
  const Result<File> first = FileOpenShared(suite.log_path, OpenMode::kAppend);
  EXPECT_TRUE(first && FileOpenShared(suite.log_path, OpenMode::kAppend));
}

TEST_F(LogJobsTest, TrimsOnlyTheMailersLogsThatAreFreeAndDated) {
  const std::string old_day = "----------  Sun 29 Nov 2026, M\r\nold\r\n";
  // The month in capitals must be recognised as well.
  const std::string new_day = "----------  Mon 30 NOV 2026, M\r\nnew\r\n";
  // A year of two digits does not count as a date, so this log has to stay as it is, down to its
  // bare line feed.
  const std::string undated = "----------  Mon 30 Nov 26, M\r\nwho knows\n";
  Configure([](Bytes& b) { b.Byte(1284, 2).Text(1231, "C:\\LOGS", 45); });
  EXPECT_EQ(RunBatch("/STR"), Outcome::kFailed);

  for (const char* name : {"im345678.log", "IMHELD.LOG", "FD.LOG"}) {
    Put(Concat("LOGS/", name), old_day + new_day);
  }
  Put("LOGS/IMOLD.LOG", old_day);
  Put("LOGS/IMODD.LOG", undated);
  // This handle must stay open throughout the run below, because it is what makes the log count as
  // in use.
  const Result<File> held = FileOpenShared("C:\\LOGS\\IMHELD.LOG", OpenMode::kUpdate);
  EXPECT_EQ(RunBatch("/STR"), Outcome::kDone);
  EXPECT_EQ(Get("LOGS/im345678.log"), new_day);
  EXPECT_EQ(Get("LOGS/IMOLD.LOG"), "");
  EXPECT_EQ(Get("LOGS/IMODD.LOG"), undated);
  EXPECT_EQ(Get("LOGS/IMHELD.LOG"), old_day + new_day);
  EXPECT_EQ(Get("LOGS/FD.LOG"), old_day + new_day);
  EXPECT_THAT(Log(), HasSubstr("C:\\LOGS\\IMHELD.LOG is in use"));
  // These are the figures of im345678.log alone: four lines in, two out. IMOLD.LOG would add two
  // more if the line were a total.
  EXPECT_THAT(Log(), HasSubstr("■ TRIM: 4 lines read, 2 lines written"));
}

TEST_F(LogJobsTest, SumsUpTheSessionsWithOneAddress) {
  // The sessions last 2:30 and 95 seconds, 245 in all: 122.5 on average, or 2.04 minutes. The
  // bytes come to 1800 + 400 + 102400 = 104600, and 104600 / 245 gives 426 cps. D.PKT has no
  // readable size, so it counts as a file of 0 bytes, and OTHER.PKT belongs to another address.
  Put("KESTOV/IM.LOG", R"(----------  Mon 21 Dec 26, M
  03:00:00  Calling Far End, 2:250/14@net
  03:00:01  Far End, 2:250/14@net
  03:00:02  CONNECT
  03:00:03  Sent A.PKT
  03:00:03    (1800 bytes)
  03:00:04  Rcvd B.PKT
  03:00:04    (400 bytes)
  03:00:05  Rcvd C.PKT
  03:00:05    (102400 bytes)
  03:02:30  To 2:250/14, 2:30, 0.
  04:00:00  Other, 2:251/1
  04:00:01  CONNECT
  04:00:02  Sent OTHER.PKT
  05:00:00  Far End, 2:250/14@net
  05:00:01  CONNECT
  05:00:02  Sent D.PKT
  05:00:02    size unknown
  05:01:35  From 2:250/14, 95, 0.
)");
  EXPECT_EQ(RunBatch("/IM 2:250/14@NET"), Outcome::kDone);
  EXPECT_THAT(
      Lines("KESTOV/MailNode.TXT"),
      ElementsAre(
          "Summary of transfers to/from 2:250/14@NET", " ",
          "Mon 21 Dec 26 Out:   1 files,      2kb, In:   2 files,    100kb, mins =   2:30",
          "              Out:   1 files,      0kb, In:   0 files,      0kb, mins =     95", " ",
          "     Size of sent files :         2 kb", " Size of received files :       100 kb",
          "     Kb/Day sent to you :         2 kb", " ", "       Total files Sent :         2",
          "   Total files received :         2", " ", "Average throughput (cps):       426",
          "   Average call duration:      2.04 mins", "   Longest call duration:      2.50 mins"));
  EXPECT_THAT(Log(), HasSubstr("■ IMANALYSIS: 2 lines written to file base list"));

  // This log ends inside its session.
  Put("KESTOV/FD.LOG",
      "  03:00:01  Far End, 1:2/3\n  03:00:02  CONNECT\n  03:00:03  Sent A.PKT; 4096b, 9 CPS\n"
      "  03:00:04  Rcvd B.PKT; 2048b\n  03:00:05  Rcvd");
  EXPECT_EQ(RunBatch("/FD 1:2/3"), Outcome::kDone);
  // Without a closing line the session has no length, but its files count, even the last "Rcvd"
  // that lacks a name.
  EXPECT_THAT(Lines("KESTOV/MailNode.TXT").back(), "   Longest call duration:         0");
  // Unlike MailNode.TXT, this file gathers a line from each analysis, so the first address is
  // still there.
  EXPECT_THAT(Lines("KESTOV/MailSum.txt"),
              ElementsAre("Address                 -----Outbound-----       -----Inbound-----",
                          StartsWith("───"),
                          "2:250/14@NET           2 files,        2kb,     2 files,      100kb",
                          "1:2/3                  1 files,        4kb,     2 files,        2kb"));
}

TEST_F(LogJobsTest, TheAnalysisNeedsAnAddressAndALog) {
  EXPECT_EQ(RunBatch("/IM"), Outcome::kFailed);
  EXPECT_EQ(RunBatch("/FD 1:2/3"), Outcome::kFailed);
  EXPECT_THAT(Printed(), HasSubstr("■ No address specified\n"));
  EXPECT_THAT(Printed(), HasSubstr("■ FrontDoor log file (FD.LOG), missing\n"));
  EXPECT_FALSE(Exists("KESTOV/MailSum.txt"));
}

}  // namespace
}  // namespace kestov
