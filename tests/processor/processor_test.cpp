/*
 * Runs the whole processor against a small board on disk and compares the lists, screens, area
 * headers and log that it writes. The fixture builds the binary area and file records; each test
 * then adjusts records or settings through AddFile, Patch and Configure, calls RunProcessor with a
 * command line and reads the outputs back. Settings build up within a test, because a later
 * Configure changes the configuration left by the earlier one. The last tests cover failing runs,
 * where the outcome, the lock file and the stored date matter as much as the output.
 */
#include "processor/processor.h"

#include "processor/disk_usage.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using testing::Each;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

/// Area 1, "Games" in group 1, has four files. Area 2, "Empty" in group 2, has none.
class ProcessorTest : public BoardTest {
 protected:
  // Builds the board before each test. Its files differ in the one property that a test relies on:
  // upload date, download count, or the deleted or offline flag.
  ProcessorTest() {
    // The word at 41 is a path number counted from 1, and the two areas use the paths in crossed
    // order: area 1 has path 2 and area 2 has path 1. An area paired with the path at its own
    // position would therefore miss the security level 40000 expected for Games. That level is
    // also above 32,767, so it must be read as unsigned.
    Put("HRB/FILES.HRB",
        Bytes(128).Counted(0, "Games").Byte(31, 128).Byte(34, 1).Word(41, 2).Word(43, 10).str() +
            Bytes(128).Counted(0, "Empty").Byte(31, 128).Byte(34, 2).Word(41, 1).str());
    Put("HRB/FILEPATH.HRB", Bytes(256).Counted(0, "C:\\EMPTY\\").str() +
                                Bytes(256).Counted(0, "C:\\GAMES\\").Word(123, 40000).str());
    Put("EMPTY/FILES.BBS", "");
    Put("HRB/FILEBASE/AREA1/FLH00002.BBS", "");
    Put("HRB/FILEBASE/AREA1/FLT00002.BBS", "");
    // Seen from 21 December 2026, this upload date is 31 days back and the default one in Header
    // is 30 days back. The limit for new files falls between them, so NEW.ZIP is in NEWFILES.LST
    // and OLD.ZIP is not.
    AddFile(Header("OLD.ZIP", 512, 0).PackedDate(26, 2026, 11, 20), "R^Red and\r\nbroken");
    AddFile(Header("NEW.ZIP", 2'048'000, 12345).PackedDate(32, 2026, 12, 20),
            "A first line that is too long for the width\r\nand a second");
    // With 60000 downloads this deleted file would head the most downloaded list and swell the
    // totals if it were counted.
    AddFile(Header("GONE.ZIP", 1, 60000).Byte(6, 32), "Deleted");
    // Offline, and described by blanks only, so it also serves the tests of the offline mark and
    // of the list of undescribed files.
    AddFile(Header("TAPE.ZIP", 4096, 1).Byte(6, 4), "  ");
    Configure([](Bytes& b) { b.Text(0, "Test Board"); });
  }

  // Makes a 128-byte file record with the upload date at 26. The text offset and length stay
  // unset, because AddFile can fill them in only once it knows where the description goes.
  static Bytes Header(std::string_view name, int size, int downloads) {
    return Bytes(128)
        .Counted(7, name)
        .Long(22, size)
        .PackedDate(26, 2026, 11, 21)
        .Word(30, downloads);
  }

  // Appends one file to area 1 and writes both of its files anew from the copies in memory. The
  // header must take its offset before the description is appended, since the offset is the length
  // of the texts so far. The stored length counts the closing zero byte too. A Patch made before a
  // call is lost, because the records are rewritten from memory.
  void AddFile(Bytes header, const std::string& description) {
    headers_ += header.Long(0, StrLength(texts_)).Word(4, StrLength(description) + 1).str();
    texts_ += description + '\0';
    Put("HRB/FILEBASE/AREA1/FLH00001.BBS", headers_);
    Put("HRB/FILEBASE/AREA1/FLT00001.BBS", texts_);
  }

  /// Lines of an area's header, with a number 1 to 4 in braces for each default colour code.
  std::vector<std::string> HeaderLines() const {
    std::vector<std::string> lines = Lines("HRB/FILEBASE/AREA1/FL00001.ASC");
    for (std::string& line : lines) {
      // The code is six bytes long here, because ♂ takes three bytes in UTF-8, followed by b, 0
      // and the colour digit at offset 5. The digit's place in " 9FEA" gives the number, so 9
      // becomes {1} and A becomes {4}. Each replacement removes the text searched for, so the loop
      // ends.
      for (std::size_t at = 0; (at = line.find("♂b0")) != std::string::npos;) {
        line.replace(at, 6, Concat('{', std::string_view(" 9FEA").find(line[at + 5]), '}'));
      }
    }
    return lines;
  }

  std::string Log() const { return ToUtf8(Get("KESTOV/KESTOV.LOG")); }

 private:
  std::string headers_;
  std::string texts_;
};

TEST_F(ProcessorTest, WritesTheListsAndChangesOnlyTheDateOfTheRun) {
  const std::string before = Get("KESTOV/KESTOV.CFG");
  EXPECT_EQ(RunProcessor(""), Outcome::kDone);

  const std::vector<std::string> all = Lines("KESTOV/ALLFILES.LST");
  EXPECT_THAT(
      std::vector(all.begin(), all.begin() + 12),
      ElementsAre("               List created by KESTOV v1.05, on 21-12-2026",
                  " ┌───────────────────────────────────────────────────────────────────────────┐",
                  " │ Area:    1: Games                                         Security: 40000 │",
                  " └───────────────────────────────────────────────────────────────────────────┘",
                  "OLD.ZIP           0k 20/11/26 [   0] Red and  broken ",
                  "NEW.ZIP       2,000k 21/11/26 [12345] A first line that is too long for the wid",
                  " ┌───────────────────────────────────────────────────────────────────────────┐",
                  " │ Files:     2          Kilobytes:      2001           Downloads: 12,345    │",
                  " ├───────────────────────────────────────────────────────────────────────────┤",
                  " │ Most downloaded in this area:  NEW.ZIP      with 12345 downloads          │",
                  " └───────────────────────────────────────────────────────────────────────────┘",
                  " "));
  EXPECT_THAT(
      Lines("KESTOV/NEWFILES.LST"),
      IsSupersetOf(
          {"NEW.ZIP       2,000k 21/11/26 [12345] A first line that is too long for the wid",
           "                      *** No new files for this area *** ",
           " ║           Totals of this list, on 21/12/26                                ║",
           " ║Files:      1    Kilobytes:     2,000      Downloads: 12,345   Areas:    1 ║",
           " ║ Available at: Test Board                                                 4║"}));
  EXPECT_THAT(Get("KESTOV/NEWFILES.LST"), Not(HasSubstr("OLD.ZIP")));
  EXPECT_THAT(Log(), HasSubstr("Area    1 Count error: On disk-1 files, Harbex says  4 files"));
  EXPECT_THAT(Log(), Not(HasSubstr("Area    2 Count error")));
  EXPECT_THAT(Log(), HasSubstr("Bad records         : 0"));

  // The date is stored as the number 211226, day first. That is 0x3391A, which fits in three
  // bytes, so the fourth byte of the long does not change.
  EXPECT_THAT(ChangedOffsets(before, Get("KESTOV/KESTOV.CFG")), ElementsAre(884, 885, 886));
  EXPECT_EQ(LongAt(Get("KESTOV/KESTOV.CFG"), 884), 211226);
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));
}

TEST_F(ProcessorTest, GroupListsWrappingOfflineFilesAndTheSideLists) {
  Put("KESTOV/TOP.TXT", "Our files\x1A");
  Configure([](Bytes& b) {
    b.Byte(306, 32 + 4)
        .Byte(1146, 128 + 16 + 8)
        .Byte(189, 41)
        .Text(115, "TOP.TXT")
        .Text(40, "*star");
    // The 32 bytes are a set of groups, one bit each, and 64 in the first byte stands for group 1,
    // so the area Empty in group 2 is left out. The 31 at 1219 widens this list's span for new
    // files by one day, which is why ONE.NEW holds OLD.ZIP.
    b.Text(482, "ONE.LST").Text(494, Bytes(32).Byte(0, 64).str()).Text(160, "ONE").Byte(1219, 31);
    // A question mark cannot stand in a file name, and this second list is written as GROUP2.LST
    // instead.
    b.Text(526, "BAD?").Byte(1719, 128);
  });
  RunProcessor("");

  const std::string indent = Blanks(40);
  const std::vector<std::string> one = Lines("KESTOV/ONE.LST");
  EXPECT_EQ(one[0], "Our files");
  EXPECT_THAT(one[1], StartsWith("               List created by"));
  EXPECT_THAT(std::vector(one.begin() + 5, one.begin() + 13),
              ElementsAre("OLD.ZIP           0k 11/20/26 [   0] ", indent + "Red and  broken ",
                          "NEW.ZIP       2,000k 11/21/26 [12345] ",
                          indent + "A first line that is too long for the", indent + "width",
                          indent + "and a second ", "TAPE.ZIP     <Offline>        [   1] ",
                          indent + "Not Described Yet"));
  EXPECT_THAT(one[3], StartsWith(" *Area:    1: Games"));
  EXPECT_THAT(one, Each(Not(HasSubstr("Empty"))));
  EXPECT_THAT(Get("KESTOV/ONE.NEW"), HasSubstr("OLD.ZIP"));
  // In this list only the first wrapped line of a description is kept, so TAPE.ZIP follows it
  // directly.
  EXPECT_THAT(Get("KESTOV/GROUP2.LST"), HasSubstr("too long for the\r\nTAPE.ZIP"));
  EXPECT_THAT(Lines("KESTOV/NoDesc.Lst"),
              ElementsAre("Area:    1 [Games]", " File = TAPE.ZIP,       Uploader = Sysop", " "));
  // With the offline file included there are 3 files, 2,052,608 bytes or 2004.5 kilobytes, shown
  // as 2005, and 12345 + 1 downloads.
  EXPECT_EQ(Lines("KESTOV/FileStat.Tmp")[0], " 1            , 3 , 2005 , 12346 ");
}

TEST_F(ProcessorTest, HeadingStyles) {
  // Builds a border line of 75 fill characters between two ends. The fill is a string, not a char,
  // because the line characters take several bytes in UTF-8.
  const auto rule = [](std::string_view left, std::string_view fill, std::string_view right) {
    std::string line = Concat(' ', left);
    for (int i = 0; i < 75; ++i) line += fill;
    return line + std::string(right);
  };
  const std::string level = " Security: 40000 ";
  struct Style {
    std::string_view field;
    bool security;
    std::vector<std::string> heading;
  };
  // In the box style the text between the borders fills the same 75 columns as the rule: 18 for
  // the area, 40 blanks and 17 for the security level. The style name is accepted in either case.
  const Style styles[] = {
      {"*dbox",
       true,
       {rule("╔", "═", "╗"), " ║ Area:    1: Games" + Blanks(40) + level + "║",
        rule("╚", "─", "╝")}},
      {"*LINE",
       false,
       {rule("-", "═", "-"), " -Area:    1: Games" + Blanks(56) + " -", rule("-", "─", "-")}},
      {"*DLINE",
       true,
       {rule("=", "═", "="), " =Area:    1: Games" + Blanks(39) + level + "=",
        rule("=", "─", "=")}},
  };
  for (const Style& style : styles) {
    Configure([&](Bytes& b) { b.Text(40, style.field, 75).Byte(1159, style.security ? 64 : 0); });
    // NOS and NOH leave out the screens and the area headers, so each round writes little more
    // than the lists under test.
    RunProcessor("NOS NOH");
    const std::vector<std::string> all = Lines("KESTOV/ALLFILES.LST");
    EXPECT_THAT(std::vector(all.begin() + 1, all.begin() + 4), ElementsAreArray(style.heading))
        << style.field;
  }
}

TEST_F(ProcessorTest, AnEmptyLineDoesNotEndAWrappedDescription) {
  AddFile(Header("TWO.ZIP", 1, 0), "The first paragraph\r\n\r\nand then the second one\r\n");
  Configure([](Bytes& b) { b.Byte(1146, 128); });
  RunProcessor("");
  // An empty line in the description becomes a line holding only the indent. The return at the
  // very end adds no such line, so the box corner \xDA comes right after the second paragraph.
  const std::string next = "\r\n" + Blanks(37);
  EXPECT_THAT(Get("KESTOV/ALLFILES.LST"), HasSubstr("] The first paragraph" + next + next +
                                                    "and then the second one\r\n \xDA"));
}

TEST_F(ProcessorTest, BadRecordsAreCountedAndPassedOver) {
  AddFile(Header("NODATE.ZIP", 7, 0).Word(26, 0), "Undated");
  // This has to follow AddFile, which would overwrite it. One text offset lies far past the end of
  // the texts and the other is negative, so OLD.ZIP and NEW.ZIP are both passed over.
  Patch("HRB/FILEBASE/AREA1/FLH00001.BBS", [](Bytes& b) { b.Long(0, 99999).Long(128, -5); });
  Remove("HRB/FILEBASE/AREA1/FLH00002.BBS");
  EXPECT_EQ(RunProcessor(""), Outcome::kDone);
  // \xD9 is the last corner of the area heading, so NODATE.ZIP directly after it proves that the
  // two damaged records left no line. An undated file is listed with the date of the run, yet does
  // not count as new.
  EXPECT_THAT(Get("KESTOV/ALLFILES.LST"), HasSubstr("\xD9\r\nNODATE.ZIP        0k 21/12/26"));
  EXPECT_THAT(Get("KESTOV/NEWFILES.LST"), Not(HasSubstr("NODATE")));
  EXPECT_THAT(Log(), HasSubstr("Invalid date: NODATE.ZIP          0  -32768       7"));
  EXPECT_THAT(Log(), HasSubstr("Bad records         : 3"));
  EXPECT_THAT(Printed(),
              HasSubstr("FLH02: Target not found or is empty: C:\\HRB\\FILEBASE\\AREA1"));
}

TEST_F(ProcessorTest, HeadersOfBothFamilies) {
  Put("KESTOV/KESTOV.HDR", "Ten chars!\n---\n");
  RunProcessor("");
  EXPECT_THAT(HeaderLines(), IsSupersetOf({
                                 "{1}│ {2}09:05:30{4}               Test Board                     "
                                 "           {2}21-12-2026{1}│",
                                 "{1}│   {2}Area name: {4}Games                         {2}  List "
                                 "level: {4}   10       {3}      {1}│",
                                 "{1}│ {2}      Files: {4}     2{2}        Downloads: {4}12,345{2} "
                                 "      Size: {4}    2001{2} kbytes   {1}│",
                                 "{1}│  {2}    Most downloaded: {4}NEW.ZIP      {2}D/L: {4}12345 "
                                 "{2}     Last download: {4}20/12/26 {1}│",
                                 "{3}                                  Ten chars!",
                             }));
  // An area without files still gets a full header.
  EXPECT_EQ(Lines("HRB/FILEBASE/AREA1/FL00002.ASC").size(), 8U);

  Configure([](Bytes& b) { b.Byte(415, 0).Byte(1146, 1); });
  RunProcessor("");
  // A field that is switched off leaves blanks of its own width, so the right border keeps its
  // column: the label and value of the list level took 14 + 12 columns, and 26 blanks replace
  // them.
  EXPECT_EQ(HeaderLines()[3],
            "{1}│   {2}Area name: {4}Games" + Blanks(25) + "{2}" + Blanks(26) + "{3}      {1}│");
  EXPECT_EQ(HeaderLines()[4], "{1}│ {2}      Files: {4}     2{2}" + Blanks(32) +
                                  "Size: {4}    2001{2} kbytes   {1}│");

  // The word at 307 selects the layout; 7 and 8 are laid out without the frame of the first two
  // runs.
  Configure([](Bytes& b) { b.Word(307, 7).Byte(415, 126); });
  RunProcessor("");
  EXPECT_THAT(HeaderLines(), IsSupersetOf({
                                 "{2}      Area: {4}1     {2}- {4}Games                          "
                                 "{2}Free: {4}No    {2}DL lvl: {4}40000  ",
                                 "{2}    Kbytes: {4}2001       {2}                        Min. "
                                 "age: {4}0    {2}  Order: {4}None   ",
                                 "{2}    Dloads: {4}12,345                                "
                                 "{2}Group: {4}1     {2}Purged: {4}No     ",
                             }));

  Configure([](Bytes& b) { b.Word(307, 8); });
  RunProcessor("");
  EXPECT_THAT(HeaderLines()[4], HasSubstr("Files: {4}2     "));
  // HeaderLines has already turned the colour codes into digits in braces, so a letter or colon
  // left in this line could only come from a label.
  EXPECT_THAT(HeaderLines()[5], Not(testing::ContainsRegex("[A-Za-z:]")))
      << "labels without values";
}

// A number keeps its thousands separators only while the result fits its column. In six columns
// 12,345 fits but 132,345 does not, so it prints as 132345; the wider kilobyte column still shows
// 148,486. The two added files tie at 60000 downloads, and the earlier one, BIG.ISO, is named as
// the most downloaded.
TEST_F(ProcessorTest, FiguresTooWideForTheirSeparatorsDropThem) {
  AddFile(Header("BIG.ISO", 150'000'000, 60000), "A disc image");
  AddFile(Header("HIT.ZIP", 1024, 60000), "Popular");
  RunProcessor("");

  // The area has 132,345 downloads, and a file of 146,484 kilobytes.
  EXPECT_THAT(
      Lines("KESTOV/ALLFILES.LST"),
      IsSupersetOf(
          {"BIG.ISO      146484k 21/11/26 [60000] A disc image ",
           " │ Files:     4          Kilobytes:    148486           Downloads: 132345    │",
           " ║Files:      4    Kilobytes:   148,486      Downloads: 132345   Areas:    2 ║"}));
  EXPECT_THAT(Lines("KESTOV/MOSTPDL.ASC"),
              testing::Contains("│ BIG.ISO     │  60,000 │150000000 │ " + Fit("Games", 39) + " │"));
  EXPECT_THAT(Lines("KESTOV/KSTV_OVR.ASC"),
              testing::Contains(" │    1  │ " + Fit("Games", 30) +
                                " │     4   │  132345 │    148,486    │"));
  EXPECT_THAT(HeaderLines()[4], HasSubstr("Downloads: {4}132345{2}"));
  EXPECT_THAT(HeaderLines()[6], HasSubstr("BIG.ISO      {2}D/L: {4}60000 "));
}

TEST_F(ProcessorTest, ReportScreens) {
  // The size in this record is in kilobytes: 120 appears on the screen of today's downloads as
  // 122880 bytes.
  Put("HRB/MAINTDN.BBS", Bytes(23).Counted(0, "NEW.ZIP").Long(13, 120).Word(17, 3));
  RunProcessor("");
  EXPECT_THAT(
      Lines("KESTOV/KSTV_OVR.ASC"),
      IsSupersetOf(
          {" ║ 21-12-2026              File Area Overview Report            KESTOV v1.05  ║",
           " │    1  │ Games                          │     2   │  12,345 │      2,001    │",
           "                                Totals:   │      2  │  12,345 │       2001.0  │"}));
  EXPECT_THAT(
      Lines("KESTOV/MOSTPDL.ASC"),
      IsSupersetOf(
          {"│ NEW.ZIP     │  12,345 │2,048,000 │ Games                                   │",
           "│ <Empty>     │       0 │        0 │ Empty                                   │"}));
  // Colour sequences take no columns on a screen, so the name, count and size are padded as in the
  // plain version. ← is how the escape character reads once converted to UTF-8.
  EXPECT_EQ(Lines("KESTOV/MOSTPDL.ANS")[6],
            "←[1;34m│ ←[1;37mNEW.ZIP     ←[1;34m│  ←[1;37m12,345←[1;34m │←[1;37m2,048,000←[1;34m "
            "│←[1;37m" +
                Fit("Games", 39) + "←[1;34m  │");
  EXPECT_EQ(Lines("KESTOV/TodayDwn.Asc")[6],
            Blanks(18) + "│ NEW.ZIP      │    122880     │      3   │");
}

TEST_F(ProcessorTest, DiskUsageFitsDisksOfAnySize) {
  // Sizes are given in megabytes and always fill four columns: 258048 / 1024 is 252G, and
  // 4,194,304 / 1024 / 1024 is 4T.
  EXPECT_EQ(DiskFigure(9999) + DiskFigure(258048) + DiskFigure(4'194'304), "9999252G  4T");
  // Figures this large matter because 45,000,000 times 100 no longer fits in 32 bits.
  EXPECT_EQ(UsageBar(45'000'000, 100'000'000).size(), 23U);
  EXPECT_EQ(UsageBar(47, 100).size(), 25U);
  Configure([](Bytes& b) { b.Byte(306, 16); });
  RunProcessor("");
  EXPECT_THAT(Get("KESTOV/DISKFREE.ASC"), testing::ContainsRegex(R"( \(....\)  C: )"));
}

TEST_F(ProcessorTest, SwitchesLeaveOutputsAlone) {
  Put("HRB/SYSINFO.BBS", Bytes(168).Long(0, 1000));
  RunProcessor("NOL NOS NOH PZTKW");
  EXPECT_EQ(Printed(), "■ Nothing to do!\n");
  // A run with nothing to write still updates the system totals, here from 1000 to 1005.
  EXPECT_EQ(LongAt(Get("HRB/SYSINFO.BBS"), 0), 1005);
  // Switches are recognised even when no blank separates them.
  RunProcessor("NOLNOS");
  EXPECT_FALSE(Exists("KESTOV/ALLFILES.LST") || Exists("KESTOV/MOSTPDL.ANS"));
  EXPECT_TRUE(Exists("HRB/FILEBASE/AREA1/FL00001.ASC"));
}

TEST_F(ProcessorTest, LostWorkIsNeverASuccess) {
  const std::string config = Get("KESTOV/KESTOV.CFG");
  for (const char* output :
       {"KESTOV/ALLFILES.LST", "KESTOV/KSTV_OVR.ASC", "HRB/FILEBASE/AREA1/FL00001.ASC"}) {
    // Each round makes a different kind of output fail: a list, a screen, then an area header. The
    // run must report failure and keep the old date, and it must give up its lock, or the next
    // RunProcessor would end at once.
    MakeFull(output);
    EXPECT_EQ(RunProcessor(""), Outcome::kFailed) << output;
    EXPECT_THAT(Log(), HasSubstr(FileNameOf(output) + ": Disk is full"));
    EXPECT_EQ(Get("KESTOV/KESTOV.CFG"), config) << "the night's date waits for its lists";
    Remove(output);
  }
  // A missing path file stops the run with an error position and leaves the lock in place, so the
  // next run refuses to start until the lock file is removed by hand.
  Remove("HRB/FILEPATH.HRB");
  EXPECT_EQ(RunProcessor(""), Outcome::kFailed);
  EXPECT_THAT(Log(), HasSubstr("at SRCLIN:0101:0260"));
  EXPECT_THROW(RunProcessor(""), ProgramEnd) << "the lock stays behind";

  Remove("KESTOV/KESTOV.NOW");
  Remove("HRB/CONFIG.HRB");
  EXPECT_EQ(RunProcessor(""), Outcome::kFailed);
  // A failure to read the board's own configuration, by contrast, leaves no lock behind.
  EXPECT_FALSE(Exists("KESTOV/KESTOV.NOW"));

  Configure([](Bytes& b) { b.Text(192, "C:\\NOWHERE\\", 45); });
  EXPECT_EQ(RunProcessor(""), Outcome::kFailed);
  EXPECT_THAT(Printed(), HasSubstr("at SRCLIN:0101:0098"));
}

TEST_F(ProcessorTest, ListsOfOneBaseShareARealArchive) {
  // Creates the OUT directory that the archive is written to.
  Put("OUT/keep", "");
  Configure([](Bytes& b) { b.Text(482, "UP.LST").Text(160, "up"); });
  RunProcessor("");
  const std::string list = Get("KESTOV/UP.LST");

  Configure([](Bytes& b) { b.Byte(1721, 3).Text(1722, "C:\\OUT\\"); });
  EXPECT_EQ(RunProcessor(""), Outcome::kDone) << Printed();
  // The lists are moved into the archive, not copied: UP.LST is gone, and UP.ARJ is in OUT instead
  // of the working directory.
  EXPECT_FALSE(Exists("KESTOV/UP.LST") || FileExists("UP.ARJ"));
  ASSERT_EQ(Shell("cd ../OUT && arj e -y UP.ARJ").status, 0);
  EXPECT_EQ(*FileReadAll("\\OUT\\UP.LST"), list);
  EXPECT_TRUE(FileExists("\\OUT\\UP.NEW"));

  Configure([](Bytes& b) { b.Text(1722, "C:\\KESTOV\\"); });
  EXPECT_EQ(RunProcessor(""), Outcome::kDone);
  EXPECT_TRUE(FileExists("UP.ARJ"));

  // The archiver cannot add to a file that is no archive. The run then fails, but the new list
  // must survive, since it exists nowhere else.
  Put("KESTOV/UP.ARJ", "from another year");
  EXPECT_EQ(RunProcessor(""), Outcome::kFailed);
  EXPECT_EQ(Get("KESTOV/UP.LST"), list);

  Configure([](Bytes& b) { b.Byte(1721, 7); });
  EXPECT_EQ(RunProcessor(""), Outcome::kFailed);
  EXPECT_EQ(Get("KESTOV/UP.LST"), list);
}

}  // namespace
}  // namespace kestov
