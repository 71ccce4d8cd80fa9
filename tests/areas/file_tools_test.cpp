/*
 * Runs the file base tools (date repair, list writing, tidying of descriptions, the finder) and
 * the statistics scan on a small drive, and checks both the screen and the files they leave. A
 * test adds headers with AddFile, queues keys and checks in the order in which the tool will take
 * them, and then starts the tool, which works through that queue. The members headers_ and texts_
 * keep the file contents as they were before the run, so they serve as the expected result or as
 * its starting point.
 */
#include "areas/file_tools/file_tools.h"

#include "areas/file_tools/group_statistics.h"
#include "support/board_test.h"

namespace kestov {
namespace {

constexpr const char* kHeaders = "HRB/FILEBASE/AREA1/FLH00001.BBS";
constexpr const char* kTexts = "HRB/FILEBASE/AREA1/FLT00001.BBS";
// Alt+C empties an input field, but in the finder's results the same key starts a copy.
constexpr Key kClear = key::Alt('C');

/// Area 1, "Games" in group 1, lies in C:\GAMES. Area 2, "Tools" in group 0, lies in C:\TOOLS.
class FileToolsTest : public BoardTest {
 protected:
  FileToolsTest() {
    SetHostMaxima(200, 10);
    // The path records are crossed: area 1 names record 2 and area 2 names record 1. A tool that
    // took the area number for the record number would look in the wrong directory.
    Put("HRB/FILES.HRB", Bytes(128).Counted(0, "Games").Byte(34, 1).Word(41, 2).str() +
                             Bytes(128).Counted(0, "Tools").Word(41, 1).str());
    Put("HRB/FILEPATH.HRB",
        Bytes(256).Counted(0, "C:\\TOOLS\\").str() + Bytes(256).Counted(0, "C:\\GAMES\\").str());
    Put("GAMES/FILES.BBS", "old list");
  }

  static Bytes Header(std::string_view name) { return Bytes(128).Counted(7, name); }

  // Each call rewrites both files from the members, so later calls add to the earlier ones.
  // Without a description the header keeps the offset and length that the caller gave it, which
  // lets a test plant bad ones.
  void AddFile(Bytes header, const std::string& description = "") {
    if (!description.empty()) {
      // The offset is where the text is about to be added, and the length counts the closing zero
      // byte. After "Fine", with length 5, the next description starts at 5.
      header.Long(0, StrLength(texts_)).Word(4, StrLength(description) + 1);
      texts_ += description + '\0';
    }
    headers_ += header.str();
    Put(kHeaders, headers_);
    Put(kTexts, texts_);
  }

  /// Picks the tool and accepts the whole range of areas.
  static void Start(int tool) {
    // The menu starts on tool 1, so tool 4 takes three steps down.
    for (int item = 1; item < tool; ++item) Type({key::kDown});
    Type({key::kEnter, key::kEnter, key::kEnter});
  }

  static void Find(const char* text) {
    Start(4);
    Type({text, key::kEnter});
  }

  static void Call(void (&entry)(const Suite&, const HostVersion&, const HostPaths&)) {
    entry(LoadedSuite(), *ReadHostVersion("C:\\HRB\\"), *ReadHostPaths("C:\\HRB\\CONFIG.HRB"));
  }

  static void RunTools() { Call(RunFileBaseTools); }

  // Gives the statement number carried by the fatal file error, or 0 if the tool ended without
  // one.
  static int FatalStatement() {
    try {
      RunTools();
    } catch (const FatalFileError& fatal) {
      return fatal.statement;
    }
    return 0;
  }

  static Step Sees(int row, int column, const std::string& text) {
    // Captures by value, because the step runs long after the caller's string is gone.
    return [=] { EXPECT_EQ(At(row, column, StrLength(text)), text) << Screen(); };
  }

  static Step Sees(const std::string& text) {
    return [=] { EXPECT_THAT(Screen(), HasSubstr(text)); };
  }

  std::string headers_;
  std::string texts_;
};

TEST_F(FileToolsTest, TheRangeIsHeldWithinItsLimitsAndAnyKeyButEscGoesBackToTheMenu) {
  AddFile(Header("A.ZIP").Word(26, 31));
  // 9999 is cut to the host's maximum of 200. Further on, a last area of 1 under a first area of 2
  // is raised to 2, so this round passes by the bad date in area 1.
  Type({key::kEnter, "9999", key::kTab, Sees(6, 27, "200  "), kClear, "2", key::kEnter});
  Type({kClear, "1", key::kEnter, Sees(7, 27, "2    "), key::kEnter, Sees(15, 27, "2 "),
        key::kEnter});
  // This round accepts the whole range, area 1 included. Esc comes at the question for the date,
  // so the headers must still be unchanged.
  Type({Sees(10, 40, "Repair dates"), key::kEnter, key::kEnter, key::kEnter, key::kEsc});
  Type({Sees(10, 40, "Repair dates")});
  RunTools();
  EXPECT_EQ(Get(kHeaders), headers_);
}

TEST_F(FileToolsTest, DateRepairChangesOnlyInvalidDates) {
  Configure([](Bytes& b) { b.Byte(306, 32); });
  // The word 31 is replaced at 26 but stays at 32, where the count at 30 is zero. LATE.ZIP has a
  // count of 40000, and its date of 2070 at 32 is repaired. That makes three repairs.
  AddFile(Header("BAD.ZIP").Word(26, 31).PackedDate(28, 1999, 13, 1).Word(32, 31).Byte(127, 9));
  AddFile(Header("LATE.ZIP").Word(30, 40000).PackedDate(32, 2070, 1, 1));
  AddFile(Header("GOOD.ZIP").PackedDate(26, 1997, 12, 25));
  Start(1);
  // April has 30 days, so the typed 31 becomes 30.
  Type({"310498", key::kEnter, Sees(8, 27, "30/04/98"), Sees(7, 59, "    3"),
        Sees(19, 49, "12/25/97")});
  RunTools();
  EXPECT_EQ(Get(kHeaders), Bytes(headers_)
                               .PackedDate(26, 1998, 4, 30)
                               .PackedDate(28, 1998, 4, 30)
                               .PackedDate(128 + 32, 1998, 4, 30)
                               .str());
}

TEST_F(FileToolsTest, TheTypedDateIsCompletedAndCorrected) {
  // Digits are read as day, month and year: 1502 is 1, 5, 02 and 11281 is 1, 12, 81. Year 81 falls
  // in 1981 but 80 in 2080. A day beyond the month's end becomes its last day, 29 February in
  // 1996, and day 00 becomes 1.
  const std::pair<const char*, Date> cases[] = {
      {"1502", {2002, 5, 1}},    {"11281", {1981, 12, 1}}, {"300299", {1999, 2, 28}},
      {"300296", {1996, 2, 29}}, {"000180", {2080, 1, 1}}, {"", {2026, 12, 21}},
  };
  for (const auto& [typed, date] : cases) {
    Put(kHeaders, Header("A.ZIP").Word(26, 31));
    Start(1);
    // Month 13 and an entry of three digits are turned down and the field is asked again.
    // Otherwise the keys that follow would go astray.
    Type({kClear, "011398", key::kEnter, kClear, "101", key::kEnter, kClear});
    if (*typed != '\0') Type({typed});
    Type({key::kEnter});
    RunTools();
    EXPECT_EQ(Get(kHeaders), Header("A.ZIP").PackedDate(26, date.year, date.month, date.day).str())
        << typed;
  }
}

TEST_F(FileToolsTest, AnAreaThatANodeHoldsIsSkippedAndTheEndSaysSo) {
  AddFile(Header("A.ZIP").Word(26, 31));
  // Has to stay open during the run. The tool counts the area as skipped instead of ending with a
  // fatal error.
  const auto node = FileOpenShared("C:\\HRB\\FILEBASE\\AREA1\\FLH00001.BBS", OpenMode::kUpdate);
  Start(1);
  Type({key::kEnter, Sees("headers not opened: 1")});
  RunTools();
  EXPECT_EQ(Get(kHeaders), headers_);
}

TEST_F(FileToolsTest, ListsAreWrittenInTheChosenForm) {
  AddFile(Header("LONG.ZIP"), Repeat('a', 55) + "\r\nsecond line");
  AddFile(Header("BARE.ZIP"));
  Put("HRB/FILEBASE/FLCOUNT.BBS", "\xFF\xFF");
  Start(2);
  Type({"  ", key::kEnter, Sees(7, 59, "    1"), Sees(14, 56, "65535")});
  RunTools();
  // The short form cuts the description at 60 characters, with the line break turned into two
  // blanks: 55 + 2 + 3. BARE.ZIP has no description and gets no line.
  EXPECT_EQ(Get("GAMES/FILES.BBS"), "LONG.ZIP     " + Repeat('a', 55) + "  sec\r\n");

  Start(2);
  // The long form keeps the line break and sets the second line behind 13 columns and a bar.
  Type({"l", key::kEnter});
  RunTools();
  EXPECT_THAT(Lines("GAMES/FILES.BBS"),
              ElementsAre(StartsWith("LONG.ZIP     aaa"), "             |second line"));
}

TEST_F(FileToolsTest, AListThatCannotBeMadeLeavesTheOldOne) {
  AddFile(Header("A.ZIP"), "Fine");
  // The texts are 5 bytes long, so offset 5000 lies far beyond their end and reading the
  // description fails.
  AddFile(Header("B.ZIP").Long(0, 5000).Word(4, 10));
  Start(2);
  Type({key::kEnter});
  EXPECT_EQ(FatalStatement(), 324);

  // No description file for the first area, and no directory for the second.
  Remove(kTexts);
  // Area 2 now has files to list, but its directory C:\TOOLS was never made.
  Put("HRB/FILEBASE/AREA1/FLH00002.BBS", "");
  Put("HRB/FILEBASE/AREA1/FLT00002.BBS", "");
  Put("HRB/FILEBASE/FLCOUNT.BBS", "");
  Start(2);
  Type({key::kEnter, Sees("Path not found"), key::kEnter, Sees(24, 1, "Press any key")});
  RunTools();

  Put(kTexts, texts_);
  // This is byte 145 of path record 2, which belongs to area 1. With it set the area is passed
  // over: B.ZIP still has its bad offset, yet the run ends without a fatal error.
  Patch("HRB/FILEPATH.HRB", [](Bytes& b) { b.Byte(256 + 145, 1); });
  Start(2);
  Type({key::kEnter});
  RunTools();
  EXPECT_EQ(Get("GAMES/FILES.BBS"), "old list");
  // Shows that no half-written list is left beside the old one.
  EXPECT_THAT(DirNames("C:\\GAMES", "*"), ElementsAre("FILES.BBS"));
}

TEST_F(FileToolsTest, TidyingRewritesDescriptionsInPlace) {
  // Replacements have the length of what they replace, so the offsets and lengths in the headers
  // stay right. Word parts matter: bullshit loses its last four letters, while Scunthorpe and
  // pissoir stay whole. A text with a caret as its second character is left alone.
  const std::pair<std::string, std::string> cases[] = {
      {"  tool for compuserve, COMPUSERVE and cpu", "  Tool for CompuServe, CompuServe and CPU"},
      {"4 microsoft mice", "4 Microsoft mice"},
      {"Piss off, twats", "#### off, #####"},
      {"A bullshit or shit day", "A bull#### or #### day"},
      {"Hobbs of Scunthorpe took avgas,   a pissoir",
       "Hobbs of Scunthorpe took avgas,   a pissoir"},
      {"r^dark red", "r^dark red"},
  };
  std::string expected;
  for (const auto& [before, after] : cases) {
    AddFile(Header("A.ZIP"), before);
    expected += after + '\0';
  }
  // An offset of -1 with length 0 must not be followed.
  AddFile(Header("BARE.ZIP").Long(0, -1));

  Start(3);
  // With the other corrections switched off, only the capital at the start remains to be done. The
  // sole candidate is the t of the first text, at offset 2 behind two blanks.
  Type({"n", key::kEnter, " ", key::kEnter});
  RunTools();
  EXPECT_THAT(ChangedOffsets(texts_, Get(kTexts)), ElementsAre(2));

  Start(3);
  Type({key::kEnter, key::kEnter, Sees(7, 59, "    4"), Sees(9, 59, "    4")});
  RunTools();
  EXPECT_EQ(Get(kTexts), expected);
  EXPECT_EQ(Get(kHeaders), headers_);
}

TEST_F(FileToolsTest, TheFinderSearchesTheNameBeforeItsDot) {
  // Has zip only behind its dot, so the search for zip must not list it.
  AddFile(Header("TOOLS.ZIP"));
  AddFile(Header("toolzip.arj").Long(22, 3000).Word(30, 7).Byte(6, 32 + 16 + 4));
  AddFile(Header("ZIPPY").Word(4, 12).PackedDate(26, 1997, 3, 5));
  Start(4);
  // Neither z nor the .p typed after it starts a search, since the field still takes zip
  // afterwards.
  Type({"z", key::kEnter, ".p", key::kEnter, [] { EXPECT_EQ(Bells(), 1); }, kClear, "zip",
        key::kEnter});
  Type({Sees(5, 8, "   1 toolzip.arj   Area:    1     3kb    7 Offline Private Deleted"),
        Sees(6, 8, "   2 ZIPPY         Area:    1     0kb    0        "), [this] {
          // The results lie in a work file of 45 bytes a record: name at 0, size in kb at 12,
          // count at 16, area at 20 and three words of 7 from 24. The second record thus starts at
          // 24 + 21 = 45 and has its numbers at 57, 61 and 65. A size of 3000 bytes is rounded up
          // to 3.
          EXPECT_EQ(Get("KESTOV/FILEFIND.TMP"), Bytes(90, ' ')
                                                    .Text(0, "toolzip.arj")
                                                    .Long(12, 3)
                                                    .Long(16, 7)
                                                    .Long(20, 1)
                                                    .Text(24, "OfflinePrivateDeletedZIPPY")
                                                    .Long(57, 0)
                                                    .Long(61, 0)
                                                    .Long(65, 1)
                                                    .str());
        }});
  // Up from the first result wraps to the last, which is ZIPPY.
  Type({key::kUp, key::kEnter, Sees(11, 29, "Harbex"), Sees(12, 29, "Never"),
        Sees(14, 29, "05-03-1997"), Sees(15, 29, "12   characters")});
  RunTools();
  EXPECT_FALSE(Exists("KESTOV/FILEFIND.TMP"));

  Find("nothing");
  Type({Sees(10, 40, "Repair dates")});
  RunTools();
  EXPECT_FALSE(Exists("KESTOV/FILEFIND.TMP"));
}

TEST_F(FileToolsTest, TheResultsArePaged) {
  for (int file = 1; file <= 40; ++file) AddFile(Header(Concat("FILE", file)));
  Find("file");
  // A page has 16 rows. The third starts at 33 and ends at 40 in row 12, so row 13 is blank. End
  // shows the last full page, 25 to 40, and a page up from there starts at 9.
  Type({key::kPgDn, Sees(5, 8, "  17"), key::kPgDn, Sees(5, 8, "  33"), Sees(13, 8, "    "),
        key::kEnd, Sees(5, 8, "  25"), key::kPgUp, Sees(5, 8, "   9")});
  RunTools();
}

TEST_F(FileToolsTest, DeleteRemovesTheFileAndMarksItsLiveHeader) {
  AddFile(Header("GAME.ZIP").Byte(6, 32));
  AddFile(Header("GAME.ZIP").Byte(6, 16));
  // A name with a backslash would lead out of the area's own directory. Its header is marked, but
  // the file it points to has to stay.
  AddFile(Header("GAME\\X"));
  Put("GAMES/GAME.ZIP", "game");
  Put("GAMES/GAME/X", "not the area's");
  Find("game");
  Type({key::kDown, key::kDel, Sees(6, 51, "Deleted Private"), key::kDown, key::Alt('D')});
  RunTools();
  EXPECT_FALSE(Exists("GAMES/GAME.ZIP"));
  EXPECT_TRUE(Exists("GAMES/GAME/X"));
  EXPECT_EQ(Get(kHeaders), Bytes(headers_).Byte(128 + 6, 48).Byte(256 + 6, 32).str());
}

TEST_F(FileToolsTest, RenameChangesFileAndHeaderAndAsksBeforeOverwriting) {
  AddFile(Header("GAME.ZIP"));
  Put("GAMES/GAME.ZIP", "game");
  Put("GAMES/TAKEN.ZIP", "taken");
  const Key rename = key::Alt('R');
  Find("game");
  // Renaming to the name it already has does nothing, and "n" refuses to overwrite TAKEN.ZIP.
  Type({rename, "game.zip", key::kEnter, rename, "TAKEN.ZIP", key::kEnter, "n"});
  Type({rename, "\\OUT.ZIP", key::kEnter, key::kEsc, [this] {
          EXPECT_EQ(Get(kHeaders), headers_);
          EXPECT_EQ(Get("GAMES/TAKEN.ZIP"), "taken");
        }});
  Type({rename, "new.zip", key::kEnter, Sees(5, 13, "NEW.ZIP ")});
  Type({rename, "TAKEN.ZIP", key::kEnter, "y"});
  // Home redraws the row with the name that was found, GAME.ZIP. No such file exists any more, so
  // another rename is refused.
  Type({key::kHome, Sees(5, 13, "GAME.ZIP"), rename, Sees("cannot be found")});
  RunTools();
  EXPECT_THAT(DirNames("C:\\GAMES", "*.ZIP"), ElementsAre("TAKEN.ZIP"));
  EXPECT_EQ(Get("GAMES/TAKEN.ZIP"), "game");
  EXPECT_EQ(Get(kHeaders), Bytes(headers_).Counted(7, "TAKEN.ZIP", 12).str());
}

TEST_F(FileToolsTest, RenameNeverLeavesTwoLiveHeadersOfOneName) {
  AddFile(Header("GAME1.ZIP").Byte(6, 16));
  AddFile(Header("GAME2.ZIP"));
  // Has a header but no file on the drive. Its name still counts as taken.
  AddFile(Header("OFFLINE.ZIP").Byte(6, 4));
  Put("GAMES/GAME1.ZIP", "private");
  Put("GAMES/GAME2.ZIP", "public");
  const Key rename = key::Alt('R');
  Find("game");
  Type({rename, "OFFLINE.ZIP", key::kEnter, Sees("Not renamed. OFFLINE.ZIP"), key::kEnter});
  // Overwriting marks the old header of GAME2.ZIP as deleted. The file of that name now belongs to
  // the first header, so Del on the second row must not remove it.
  Type({rename, "GAME2.ZIP", key::kEnter, "y", Sees(6, 51, "Deleted"), key::kDown, key::kDel});
  RunTools();
  EXPECT_THAT(DirNames("C:\\GAMES", "*.ZIP"), ElementsAre("GAME2.ZIP"));
  EXPECT_EQ(Get("GAMES/GAME2.ZIP"), "private");
  EXPECT_EQ(Get(kHeaders), Bytes(headers_).Counted(7, "GAME2.ZIP", 12).Byte(128 + 6, 32).str());
}

TEST_F(FileToolsTest, FileAndHeaderStayWhenEitherIsHeld) {
  AddFile(Header("GAME.ZIP"));
  Put("GAMES/GAME.ZIP", "game");
  Put("GAMES/TAKEN.ZIP", "taken");
  auto node = FileOpenShared("C:\\GAMES\\GAME.ZIP", OpenMode::kUpdate);
  Find("game");
  Type({key::kDel, Sees("Not deleted. GAME.ZIP: Sharing conflict"), key::kEnter});
  Type({key::Alt('R'), "TAKEN.ZIP", key::kEnter, "y", Sees("Not renamed.")});
  RunTools();

  // Now the header file is held and GAME.ZIP is free again. The file has to survive, so the header
  // file must be opened before anything is deleted.
  node = FileOpenShared("C:\\HRB\\FILEBASE\\AREA1\\FLH00001.BBS", OpenMode::kUpdate);
  Find("game");
  Type({key::kDel});
  EXPECT_EQ(FatalStatement(), 1089);
  EXPECT_EQ(Get("GAMES/GAME.ZIP"), "game");
  EXPECT_EQ(Get("GAMES/TAKEN.ZIP"), "taken");
  EXPECT_EQ(Get(kHeaders), headers_);
}

TEST_F(FileToolsTest, CopyGoesToAnotherDirectoryOnly) {
  AddFile(Header("GAME.ZIP"));
  AddFile(Header("GAMELOST.ZIP"));
  Put("GAMES/GAME.ZIP", "game");
  Put("OUT/GAME.ZIP", "older");
  const Key copy = key::Alt('C');
  Find("game");
  // The area's own directory is refused as a target. The next question offers it again, with a
  // backslash added.
  Type({copy, "C:\\GAMES", key::kEnter, copy, Sees(10, 27, "C:\\GAMES\\"), kClear, "C:\\OUT",
        key::kEnter, Sees("Overwrite"), "Y", key::kDown, copy, Sees("cannot be found")});
  RunTools();
  EXPECT_EQ(Get("GAMES/GAME.ZIP"), "game");
  EXPECT_EQ(Get("OUT/GAME.ZIP"), "game");
  EXPECT_FALSE(Exists("KESTOV/FILEFIND.TMP"));
}

TEST_F(FileToolsTest, StatisticsSumTheSelectedGroups) {
  AddFile(Header("A.ZIP").Long(22, 10240).Word(30, 40000));
  AddFile(Header("B.ZIP").Long(22, 100));
  AddFile(Header("GONE.ZIP").Long(22, 1).Byte(6, 32));
  Put("HRB/FILEBASE/AREA1/FLH00002.BBS", Header("C.ZIP").Long(22, 4096).Word(30, 2));
  // An empty header file still counts as an area. FILES.HRB has no record for area 3, and the
  // figures below count it with group 0.
  Put("HRB/FILEBASE/AREA1/FLH00003.BBS", "");
  Put("HRB/FILEGRP.HRB", Bytes(96).Counted(48, "Fun"));
  const auto figures = [] {
    std::vector<std::string> shown{StrTrim(At(5, 60, 8)), StrTrim(At(14, 63, 9))};
    for (int row = 14; row <= 20; ++row) shown.push_back(StrTrim(At(row, 27, 16)));
    return shown;
  };

  // 200 areas less 3 with a header file gives 197. Deleted GONE.ZIP is left out, so the sizes add
  // up to 10240 + 100 + 4096 = 14436 bytes, 15 kb rounded up, and a third of that is 5 kb for a
  // file and for an area.
  Type({key::kEnter});
  Call(ScanFileBase);
  EXPECT_THAT(figures(),
              ElementsAre("197", "40002", "3", "15 kb", "3", "10 kb", "100 bytes", "5 kb", "5 kb"));

  // Without group 1, areas 2 and 3 are left with C.ZIP alone: 4 kb for the file, but 4096 / 2 = 2
  // kb for an area. The 197 does not depend on the chosen groups.
  Type({key::Alt('S'), "-", key::kEnter, Sees(4, 16, "Global only"), key::kEnter});
  Call(ScanFileBase);
  EXPECT_THAT(figures(),
              ElementsAre("197", "2", "1", "4 kb", "2", "4 kb", "4096 bytes", "4 kb", "2 kb"));
}

TEST_F(FileToolsTest, AMissingAreasFileIsReported) {
  Remove("HRB/FILES.HRB");
  // The scan reports the missing file and returns, while the tools end with a fatal error.
  Type({key::kEnter, Sees("Unable to locate FILES.HRB")});
  Call(ScanFileBase);
  Start(1);
  Type({key::kEnter});
  EXPECT_EQ(FatalStatement(), 856);
}

}  // namespace
}  // namespace kestov
