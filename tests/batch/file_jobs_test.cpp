/*
 * Runs the jobs that work on the file base through whole command lines: the FILES.BBS lists, the
 * uploads of one user, the analysis and the clean-up. AddFile and Header build the headers and
 * texts of an area, RunBatch does the work, and the checks read the resulting files, the log and
 * the screen. Several tests hold a file open, cut its size or fill the disk, to show that a job
 * which can't finish keeps the old output. The uploads pass through UPLDLIST.DAT, so /U= has to
 * come before /UP or /VI.
 */
#include "file_board.h"

namespace kestov {
namespace {

using FileJobsTest = FileBoardTest;
using testing::IsSupersetOf;

TEST_F(FileJobsTest, FilesBbsWrapsUnlessLongIsGiven) {
  // The line break in this text must turn into blanks, or FORGED.ZIP would start a line and look
  // like a file of its own.
  AddFile(1, Header("A.ZIP"), "One\r\nFORGED.ZIP two");
  AddFile(1, Header("TWELVE12.ZIP"), Repeat('x', 58) + " and more");
  // This header has no text, so the file appears in neither list.
  Put(AreaFile("FLH", 1), Get(AreaFile("FLH", 1)) + Header("NONE.ZIP").str());
  AddFile(2, Header("CD.ZIP"), "On the disc");

  EXPECT_EQ(RunBatch("/LONG /FB"), Outcome::kDone);
  const std::string first = "A.ZIP        One  FORGED.ZIP two";
  const std::string second = "TWELVE12.ZIP " + Repeat('x', 58);
  EXPECT_THAT(Lines("PUB/GAMES/FILES.BBS"), ElementsAre(first, second, "             |and more"));
  // The texts are 19 and 58 + 9 = 67 characters long. Their sum of 86 leaves out the closing null
  // that AddFile stores with each.
  EXPECT_THAT(Log(), HasSubstr("■ Wrote 86 of descriptions for area 1"));
  EXPECT_THAT(Log(), HasSubstr("CD-ROM area passed over"));
  EXPECT_THAT(Log(), HasSubstr("locate file C:\\HRB\\FILEBASE\\AREA1\\FLH00003.BBS for area 3"));

  EXPECT_EQ(RunBatch("/FB /XLONGX"), Outcome::kDone);
  // Here the text stops after 60 characters, where the run before carried the rest over to a
  // second line.
  EXPECT_THAT(Lines("PUB/GAMES/FILES.BBS"), ElementsAre(first, second + " a"));
}

TEST_F(FileJobsTest, AnAreaWhoseHeadersStayBusyKeepsItsOldListAndFailsTheJob) {
  Put("HRB/FILES.HRB", Get("HRB/FILES.HRB") + Bytes(128).Counted(0, "Tools").Word(41, 4).str());
  Put("HRB/FILEPATH.HRB",
      Get("HRB/FILEPATH.HRB") + Bytes(256).Counted(0, "C:\\PUB\\TOOLS\\").str());
  Put("PUB/TOOLS/FILES.BBS", "old\r\n");
  AddFile(1, Header("A.ZIP"), "Text");
  AddFile(4, Header("B.ZIP"), "More");
  {
    // Held for the whole run, so waiting can't help. Area 4 comes later and must still get its new
    // list.
    const Result<File> node = FileOpenShared("C:\\" + AreaFile("FLH", 1), OpenMode::kUpdate);
    EXPECT_EQ(RunBatch("/FB"), Outcome::kFailed);
  }
  EXPECT_THAT(Printed(),
              HasSubstr("Games\n■ Unable to open the file headers FLH00001.BBS, area skipped\n"));
  EXPECT_THAT(Log(), HasSubstr("  Unable to open the file headers "
                               "'C:\\HRB\\FILEBASE\\AREA1\\FLH00001.BBS' area skipped"));
  EXPECT_EQ(Get("PUB/GAMES/FILES.BBS"), "old\r\n");
  EXPECT_EQ(Get("PUB/TOOLS/FILES.BBS"), "B.ZIP        More\r\n");
}

TEST_F(FileJobsTest, AnOldFilesBbsStaysWhenTheNewOneCannotBeMade) {
  AddFile(1, Header("A.ZIP"), "Text");
  // Headers without their text file leave the job done but the old list in place.
  Remove(AreaFile("FLT", 1));
  EXPECT_EQ(RunBatch("/FB"), Outcome::kDone);
  // The header promises 5 bytes, the four letters and a null, and only 2 are there. That ends the
  // run with an exception, and the old list must survive this too.
  Put(AreaFile("FLT", 1), "Te");
  EXPECT_THROW(RunBatch("/FB"), FatalFileError);
  EXPECT_EQ(Get("PUB/GAMES/FILES.BBS"), "old\r\n");

  // The run that threw leaves this file behind, so it is cleared away before the next one.
  Remove("KESTOV/KESTOV.NOW");
  Remove("PUB");
  EXPECT_EQ(RunBatch("/FB"), Outcome::kFailed);
  EXPECT_THAT(Log(), HasSubstr("Path not found: this area's list"));
}

TEST_F(FileJobsTest, AListThatANodeHoldsForAMomentIsWaitedFor) {
  AddFile(1, Header("A.ZIP"), "Text");
  // The wait of 5 seconds outlasts the hold of 300 milliseconds, so the job succeeds after a short
  // delay.
  SharingWait::SetLength(std::chrono::seconds(5));
  {
    const BriefHold node("C:\\PUB\\GAMES\\FILES.BBS", std::chrono::milliseconds(300));
    EXPECT_EQ(RunBatch("/FB"), Outcome::kDone);
  }
  EXPECT_EQ(Get("PUB/GAMES/FILES.BBS"), "A.ZIP        Text\r\n");

  Put("PUB/GAMES/FILES.BBS", "old\r\n");
  // Now the list stays held for longer than the wait lasts, which is kept short so that the test
  // doesn't linger.
  SharingWait::SetLength(std::chrono::milliseconds(100));
  const Result<File> node = FileOpenShared("C:\\PUB\\GAMES\\FILES.BBS", OpenMode::kUpdate);
  try {
    RunBatch("/FB");
    // Without this line a run that threw nothing would pass unnoticed.
    ADD_FAILURE() << "no fatal report";
  } catch (const FatalFileError& fatal) {
    EXPECT_EQ(fatal.statement, 294);
    EXPECT_EQ(fatal.error.code, DosErrorCode::kSharingConflict);
  }
  EXPECT_EQ(Get("PUB/GAMES/FILES.BBS"), "old\r\n");
}

TEST_F(FileJobsTest, ListsAndExportsAUsersUploads) {
  // The search ignores case and accepts part of a name, so MCDOW finds both Ann McDow and
  // mcdowell.
  AddFile(1, Header("A.ZIP", 1'048'576).Word(30, 7).Counted(35, "Ann McDow"), "");
  AddFile(1, Header("B.ZIP").Counted(35, "Somebody Else"), "");
  AddFile(2, Header("C.ZIP").Word(26, 0).Counted(35, "mcdowell"), "");

  EXPECT_EQ(RunBatch("/U=MCDOW"), Outcome::kDone);
  // The first record sums up the user, with the total size and the count. Each further one is a
  // file, its date stored as day, month and year in one number: 5 March 1998 becomes 5031998.
  EXPECT_EQ(Get("KESTOV/UPLDLIST.DAT"),
            Bytes(57).Text(0, "", 12).Text(12, "MCDOW", 35).Long(47, 1'048'576).Word(55, 1).str() +
                Bytes(57)
                    .Text(0, "A.ZIP", 12)
                    .Text(12, "Games", 35)
                    .Long(47, 1'048'576)
                    .Long(51, 5'031'998)
                    .Word(55, 7)
                    .str());
  EXPECT_THAT(Printed(), HasSubstr("Games" + Blanks(39) + "   1 uploads\n"));
  EXPECT_THAT(Printed(), HasSubstr("■ Processing : Bare path not found\n"));

  // With /CD the file on the disc counts as well: 1,048,576 + 2,048 bytes make 1026 Kbytes. Its
  // date of 0 is shown as question marks, written with backslashes in the source because two of
  // them before a slash would form a trigraph.
  EXPECT_EQ(RunBatch("/CD /U=MCDOW /UP"), Outcome::kDone);
  EXPECT_THAT(
      Lines("KESTOV/UPLDLIST.TXT"),
      ElementsAre("[2 files uploaded by: MCDOW]", " ", StartsWith("Filename...."),
                  "A.ZIP         Games                                    7  1,048,576  05/03/98",
                  "C.ZIP         Disc                                     0      2,048  ?\?/?\?/??",
                  " ", "Total Size of all uploads =     1026 Kbytes", " ", "[END OF LIST]"));
}

TEST_F(FileJobsTest, TheViewerPagesAndStartsAgain) {
  // Twenty files are more than one page holds, so both prompts come up.
  for (int n = 1; n <= 20; ++n) AddFile(1, Header(Concat('F', n)).Counted(35, "Ann"), "");
  const auto first_page = [] {
    EXPECT_EQ(Row(2), "[20 files]" + Blanks(66) + "ANN");
    EXPECT_THAT(Row(4), StartsWith("F1 "));
    EXPECT_EQ(Row(23), " Press any key to continue");
  };
  const auto last_page = [] {
    EXPECT_THAT(Row(21), StartsWith("F20 "));
    EXPECT_THAT(Row(23), HasSubstr("End of the list"));
  };
  AttachDisplay();
  // Home on the first page shows it again, and a key on the last page goes back to the first.
  Type({first_page, key::kHome, first_page, " ", last_page, " ", first_page, key::kEsc});
  EXPECT_EQ(RunBatch("/U=ANN /VI"), Outcome::kDone);
}

TEST_F(FileJobsTest, AnalysesTheAreasAgainstTheLimits) {
  EXPECT_EQ(RunBatch("/SC"), Outcome::kFailed);
  EXPECT_THAT(Printed(), HasSubstr("LIMITS.HRB"));

  Bytes limits = Bytes(128).Word(21, 10).Word(23, 10).Word(31, 1).Word(39, 2).Word(43, 3);
  limits.Word(47, 4).Word(51, 5).Word(55, 6).Word(57, 40000);
  Put("HRB/LIMITS.HRB", limits.str() + Bytes(128).Word(21, 20).Word(23, 1440).str());
  // Four users with their level at 88 of each 128-byte record. Level 99 has no limits record and
  // is left out, so the total is 3 and the shares are 1 of 3 and 2 of 3.
  Put("HRB/USERS.BBS", Bytes(512).Word(88, 10).Word(216, 20).Word(344, 20).Word(472, 99));
  // The sizes add up to 1,536,000 bytes, or 1,500 kb. The 120,001 downloads exceed what a word
  // holds, and 120,001 / 1,500 gives the efficiency of 8,000.07%.
  AddFile(1, Header("A.ZIP", 1'024'000).Word(30, 60000), "");
  AddFile(1, Header("B.ZIP", 512'000).Word(30, 60001), "");
  EXPECT_EQ(RunBatch("/SC"), Outcome::kDone);
  EXPECT_THAT(Lines("KESTOV/HrbScan.Rpt"),
              IsSupersetOf({
                  "                   Filebase Analysis summary for Test Board",
                  "    10       1       2       3       4       5       6   40000     10       1",
                  "Files in area:                                              2",
                  "Size of files in area:                                  1,500 kb",
                  "Downloads from area:                                  120,001",
                  "Average file size:                                        750 kb",
                  "Size of smallest file:                                512,000 bytes",
                  "Size of largest file:                                   1,000 kb",
                  "Average downloads per file:                            60,000.50",
                  "Efficiency (Space vs downloads):                        8,000.07% Awesome!",
                  "Efficiency (Space vs downloads):                            0.00% Poor",
                  "    10    No    No    Yes   Yes   Yes   Yes   Yes     10     33.33      71.43",
                  "    20    Yes   Yes   Yes   Yes   Yes   Yes   Yes   1440     66.67     100.00",
                  "║ Total files :            2      Downloads:   120,001   Areas  :       1   ║",
                  "║ Total size  :          1,500 kb Users    :        3    Levels :       2   ║",
              }));

  const std::string first_report = Get("KESTOV/HrbScan.Rpt");
  EXPECT_EQ(RunBatch("/SC /NOSUM"), Outcome::kDone);
  // Each new report moves the last one to the backup.
  EXPECT_EQ(Get("KESTOV/HrbScan.Bak"), first_report);
  EXPECT_THAT(Get("KESTOV/HrbScan.Rpt"), Not(HasSubstr("Download Efficiency")));
}

TEST_F(FileJobsTest, AFailedAnalysisLeavesBothReportsAndAHeldReportIsWaitedFor) {
  Put("HRB/LIMITS.HRB", Bytes(128).Word(21, 10).Word(23, 10));
  Put("HRB/USERS.BBS", Bytes(128).Word(88, 10));
  Put("KESTOV/HrbScan.Rpt", "last\r\n");
  Put("KESTOV/HrbScan.Bak", "the one before\r\n");
  // Fails twice, since a cut report left by the first run would become the backup in the second.
  // The limit ends with each round.
  for (int run = 0; run < 2; ++run) {
    const FileSizeLimit full_disk(200);
    EXPECT_EQ(RunBatch("/SC"), Outcome::kFailed);
  }
  EXPECT_EQ(Get("KESTOV/HrbScan.Rpt"), "last\r\n");
  EXPECT_EQ(Get("KESTOV/HrbScan.Bak"), "the one before\r\n");
  // Only the two reports may remain, with no unfinished file beside them.
  EXPECT_THAT(DirNames("C:\\KESTOV", "HRBSCAN.*"), ElementsAre("HRBSCAN.BAK", "HRBSCAN.RPT"));

  SharingWait::SetLength(std::chrono::seconds(5));
  {
    const BriefHold node("C:\\KESTOV\\HrbScan.Rpt", std::chrono::milliseconds(300));
    EXPECT_EQ(RunBatch("/SC"), Outcome::kDone);
  }
  EXPECT_EQ(Get("KESTOV/HrbScan.Bak"), "last\r\n");
  EXPECT_THAT(Get("KESTOV/HrbScan.Rpt"), HasSubstr("Filebase Analysis summary"));
}

TEST_F(FileJobsTest, TheCleanUpAsksOnlyAboutAreasWithoutAPath) {
  // Area 3 lives in path record 2, though record 3 is blank; area 2 names the blank one.
  Patch("HRB/FILES.HRB", [](Bytes& b) { b.Word(128 + 41, 3).Word(256 + 41, 2); });
  // Area 4 gets no header file, only the old text file below, and that is deleted without a
  // question.
  for (const int area : {1, 2, 3, 5, 6, 7, 8}) Put(AreaFile("FLH", area), "");
  for (const char* name : {"FL00002.ASC", "FL00004.ASC", "FL00005.ASC"}) {
    Put(Concat("HRB/FILEBASE/AREA1/", name), "");
  }
  AttachDisplay();
  // The y removes both files of area 2 and the n keeps both of area 5. The a ends the run before
  // area 8 is reached.
  Type({[] { EXPECT_EQ(Row(2), "Area     2 C:\\HRB\\FILEBASE\\AREA1\\FLH00002.BBS"); }, "yn?a"});
  EXPECT_EQ(RunBatch("/CL"), Outcome::kDone);
  EXPECT_THAT(DirNames("C:\\HRB\\FILEBASE\\AREA1", "*"),
              ElementsAre("FL00005.ASC", "FLH00001.BBS", "FLH00003.BBS", "FLH00005.BBS",
                          "FLH00006.BBS", "FLH00007.BBS", "FLH00008.BBS"));
  EXPECT_THAT(Screen(), HasSubstr("Area     4 located at C:\\HRB\\FILEBASE\\AREA1\\FLH00004.BBS\n"
                                  "CLEAN: C:\\HRB\\FILEBASE\\AREA1\\FL00004.ASC deleted\n"
                                  "Area     5 "));
  EXPECT_THAT(Screen(), HasSubstr("Processing aborted"));
  EXPECT_THAT(Screen(), Not(HasSubstr("Area     8")));
  EXPECT_THAT(Log(), HasSubstr("CLEAN: C:\\HRB\\FILEBASE\\AREA1\\FL00004.ASC deleted"));
}

TEST_F(FileJobsTest, AFullDiskFailsTheJob) {
  Put("KESTOV/UPLDLIST.DAT", Bytes(57));
  Put("KESTOV/IM.LOG", "");
  // Nothing here undoes MakeFull, so MailSum.txt is still full in the last round. The job must go
  // on to MailNode.TXT after the first failure for its message to appear.
  for (const auto& [tail, output] : {std::pair{"/DI", "FILES.DIR"},
                                     {"/UP", "UPLDLIST.TXT"},
                                     {"/IM 1:2/3", "MailSum.txt"},
                                     {"/IM 1:2/3", "MailNode.TXT"}}) {
    MakeFull(Concat("KESTOV/", output));
    EXPECT_EQ(RunBatch(tail), Outcome::kFailed) << output;
    EXPECT_THAT(Log(), HasSubstr(Concat(output, ": Disk is full")));
  }
}

}  // namespace
}  // namespace kestov
