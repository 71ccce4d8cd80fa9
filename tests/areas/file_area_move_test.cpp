/*
 * Moves a file area to another number on the test drive and compares the drive's files with a
 * computed picture of them. A test sets up the drive, lets AfterMove work out the expected files
 * from what is there at that moment, runs the move, by queued keys and Edit or directly by Move,
 * and ends in ExpectFiles. AfterMove therefore has to be called after the setup and before the
 * move. Refused and failed moves are compared with the files as they were before.
 */
#include "areas/file_area_board.h"
#include "areas/file_areas/area_move.h"
#include "shared/change_journal.h"

namespace kestov {
namespace {

using namespace key;

class FileAreaMoveTest : public FileAreaBoardTest {
 protected:
  // Areas 2 and 120 lie in different directories, so this move has to cross from AREA1 to AREA2.
  static constexpr const char* kHeader = "HRB/FILEBASE/AREA1/FLH00002.BBS";
  static constexpr const char* kText = "HRB/FILEBASE/AREA1/FLT00002.BBS";
  static constexpr const char* kScreen = "HRB/FILEBASE/AREA1/FL00002.ASC";
  static constexpr const char* kNewHeader = "HRB/FILEBASE/AREA2/FLH00120.BBS";
  static constexpr const char* kNewText = "HRB/FILEBASE/AREA2/FLT00120.BBS";
  static constexpr const char* kNewScreen = "HRB/FILEBASE/AREA2/FL00120.ASC";
  static constexpr const char* kBackup = "HRB/FILEBASE/AREA2/FLH00120.BAK";

  FileAreaMoveTest() {
    // Two headers and a torn third.
    Put(kHeader, Bytes(300, 'h').Word(20, 2).Word(148, 2));
    Put(kText, std::string(500, 't'));
    Put(kScreen, std::string(700, 's'));
    Patch(kAreas, [](Bytes& b) { b.Word(InArea(2, 39), 2); });
    Patch(kSettings, [](Bytes& b) {
      // The four bytes at offset 2 go with the area, while the text behind them stays with its
      // number: 120 keeps pub/new.
      b.Text(InSettings(2, 2), "\1\2\3\4pub/fun").Text(InSettings(120, 6), "pub/new");
    });
    SetRebinding(false);
  }

  void SetRebinding(bool on) const {
    Configure([on](Bytes& b) { b.Byte(1159, on ? 128 : 0); });
  }

  void PutLeftovers() const {
    Put(kNewHeader, "old headers");
    Put(kNewText, "old texts");
    Put(kNewScreen, "old screen");
    Put(kBackup, "older headers");
  }

  static void TypeMoveOf2To120() {
    // The list of targets is steered from its end, not by number, so these keys depend on how many
    // areas the board has.
    Type({kDown, Alt('M'), kEnd, kDown, kDown, kDown, kDown, kEnter});
  }

  static FileAreaMoveResult Move(int source, int target) {
    return MoveFileArea(LoadedSuite(), "C:\\HRB\\FILEBASE\\", source, target);
  }

  /// The drive as it should be once area 2 is area 120 and has kept path record 3.
  Files AfterMove() const {
    Files files = AllFiles();
    Change(files, kAreas, [](Bytes& b) {
      // The record has to be copied before the next line clears it. Its word at 41, which names
      // path record 3, comes along unchanged.
      b.Text(InArea(120, 0), b.str().substr(InArea(2, 0), 128)).Word(InArea(120, 39), 120);
      b.Counted(InArea(2, 0), "", 30).Byte(InArea(2, 34), 0);
    });
    Change(files, kPaths, [](Bytes& b) { b.Word(InPath(3, 133), 120); });
    // The counts are words in order of area number: (2 - 1) * 2 = 2 and (120 - 1) * 2 = 238.
    if (Exists(kCounts)) Change(files, kCounts, [](Bytes& b) { b.Word(2, 0).Word(238, 12); });
    Change(files, kSettings,
           [](Bytes& b) { b.Long(InSettings(2, 2), 0).Text(InSettings(120, 2), "\1\2\3\4"); });
    const auto rename = [&](const char* from, const char* to) {
      files[to] = files.at(from);
      files.erase(from);
    };
    // This has to come before the renames below, which would overwrite the leftover header file.
    // Leftover texts and screens get no backup and are replaced.
    if (Exists(kNewHeader)) rename(kNewHeader, kBackup);
    // Without a header file the texts and the screen stay under the old number.
    if (!Exists(kHeader)) return files;
    rename(kHeader, kNewHeader);
    rename(kText, kNewText);
    rename(kScreen, kNewScreen);
    return files;
  }

  // Applies only to moves with rebinding. The torn third header has its word at 256 + 20 = 276,
  // inside the 300 bytes, and must keep what it holds there.
  static void RenumberHeaders(Files& files) {
    Change(files, kNewHeader, [](Bytes& b) { b.Word(20, 120).Word(148, 120); });
  }
};

TEST_F(FileAreaMoveTest, TakesEverythingAlongIntoANewDirectory) {
  const Files expected = AfterMove();
  TypeMoveOf2To120();
  Type({CursorOn(1, 4), [] { EXPECT_EQ(At(5, 8, 8), "[Unused]"); }});
  Edit();
  ExpectFiles(expected);
  // Files holds contents but no times, so the new stamp needs a check of its own.
  EXPECT_EQ(FileOpenShared("C:\\HRB\\FILEBASE\\AREA2\\FL00120.ASC")->Stamp(), Now());
}

TEST_F(FileAreaMoveTest, RebindsThePathAndTheHeadersAndBacksUpALeftoverHeaderFile) {
  SetRebinding(true);
  PutLeftovers();
  Files expected = AfterMove();
  RenumberHeaders(expected);
  Change(expected, kAreas, [](Bytes& b) { b.Word(InArea(120, 41), 120); });
  Change(expected, kPaths, [](Bytes& b) {
    // AfterMove has already put 120 into word 133 of record 3, so the copy carries it. The next
    // line then empties the old record and gives its word 133 back to area 2.
    b.Text(InPath(120, 0), b.str().substr(InPath(3, 0), 256));
    b.Counted(InPath(3, 0), "", 60).Counted(InPath(3, 61), "", 60).Word(InPath(3, 133), 2);
  });
  TypeMoveOf2To120();
  Type({[] { EXPECT_THAT(Row(24), HasSubstr(".BAK")); }, " ", CursorOn(1, 4)});
  Edit();
  ExpectFiles(expected);
}

TEST_F(FileAreaMoveTest, RebindingSparesThePathRecordsOfOtherAreas) {
  SetRebinding(true);
  const Files start = AllFiles();
  // Record 120 is the one that a rebound area would take, record 3 the one it would give up. If
  // area 40 names either, area 120 keeps path record 3, but the headers are still renumbered.
  for (const int record : {120, 3}) {
    SCOPED_TRACE(Concat("area 40 names path record ", record));
    // Puts the drive back for the second round. Files moved by the first would otherwise lie in
    // AREA2 as leftovers.
    Remove("HRB/FILEBASE/AREA2");
    for (const auto& [path, bytes] : start) Put(path, bytes);
    Patch(kAreas, [&](Bytes& b) { b.Word(InArea(40, 41), record); });
    Files expected = AfterMove();
    RenumberHeaders(expected);
    EXPECT_TRUE(Move(2, 120).moved);
    ExpectFiles(expected);
  }
}

TEST_F(FileAreaMoveTest, RebindingNeverClearsThePathRecordThatTheAreaEndsUpWith) {
  // This move runs with rebinding off, so area 41 keeps the path record it brought from area 40.
  // On the way back, the record to fill and the record to clear are one and the same.
  ASSERT_TRUE(Move(40, 41).moved);
  SetRebinding(true);
  ASSERT_TRUE(Move(41, 40).moved);
  EXPECT_EQ(WordAt(Get(kAreas), InArea(40, 41)), 40);
  // Octal 14 is the count byte 12, the length of C:\FILES\40\.
  EXPECT_THAT(Get(kPaths).substr(InPath(40, 0)), StartsWith("\14C:\\FILES\\40\\"));
}

TEST_F(FileAreaMoveTest, AnAreaWithoutAHeaderFileStillTakesItsCountAndCleanupValues) {
  Remove(kHeader);
  const Files expected = AfterMove();
  TypeMoveOf2To120();
  Type({[] { EXPECT_THAT(Row(24), HasSubstr("no header file")); }, " "});
  Type({[] { EXPECT_THAT(Row(24), HasSubstr("no files went along")); }, " "});
  Edit();
  ExpectFiles(expected);
}

TEST_F(FileAreaMoveTest, NeedsNoFileOfCountsAndMakesNone) {
  Remove(kCounts);
  const Files expected = AfterMove();
  EXPECT_TRUE(Move(2, 120).moved);
  ExpectFiles(expected);
}

TEST_F(FileAreaMoveTest, RefusesATargetThatIsInUseOrNotThere) {
  // Area 4 is unused but has a header file. Moving the area onto itself would find that file as
  // both source and leftover, and must not touch it.
  Put("HRB/FILEBASE/AREA1/FLH00004.BBS", "left over");
  const Files before = AllFiles();
  Type({kDown, Alt('M'), kEnter, [] { EXPECT_THAT(Row(10), HasSubstr("in use")); }, " ", kEsc});
  // Unused area 4, onto itself.
  Type({kDown, kDown, kDown, Alt('M'), kDown, kDown, kDown, kEnter, CursorOn(1, 4)});
  Edit();
  EXPECT_FALSE(Move(2, 40).moved);
  EXPECT_FALSE(Move(2, 131).moved);
  EXPECT_FALSE(MoveFileArea(LoadedSuite(), "C:\\UNMOUNTED\\", 2, 120).moved);
  ExpectFiles(before);
}

TEST_F(FileAreaMoveTest, AFileThatTheHostIsWritingStopsTheMove) {
  PutLeftovers();
  const Files before = AllFiles();
  for (const char* path : {kAreas, kPaths, kCounts, kSettings, kHeader, kText, kScreen, kNewHeader,
                           kNewScreen, kBackup}) {
    const std::string dos_path = "C:\\" + StrReplaceChar(path, '/', '\\');
    // The file stays open until the end of the round, so the move and the comparison both run
    // while it is held. A refused move changes nothing, so the next round needs no reset.
    const Result<File> held = FileOpenShared(dos_path, OpenMode::kUpdate);
    TypeMoveOf2To120();
    Type({StatusIs("Not moved: " + dos_path + ": Sharing conflict")});
    Edit();
    ExpectFiles(before);
  }
}

TEST_F(FileAreaMoveTest, ASourceThatCannotBeDeletedIsReportedAndTheRestStillGo) {
  ChangeJournal journal;
  const std::string directory = "C:\\HRB\\FILEBASE\\AREA1\\";
  journal.Move(directory + "FLH00002.BBS", directory + "FLH00004.BBS");
  journal.Move(directory + "FLT00002.BBS", directory + "FLT00004.BBS");
  Remove(kHeader);
  // A directory takes the header file's name only after both moves are queued, so the failure
  // shows up in Commit. The texts come second, and their absence shows that Commit went on after
  // it.
  std::filesystem::create_directory(Native(kHeader));
  EXPECT_THAT(journal.Commit().error().path, EndsWith("FLH00002.BBS"));
  EXPECT_FALSE(Exists(kText));
}

TEST_F(FileAreaMoveTest, AWriteThatFailsAtAnyStepLeavesEverythingAsItWas) {
  struct Case {
    int source;
    int target;
    // The largest size that a file may grow to. 200 stops the header file of 300 bytes, 400 lets
    // it pass but stops the texts of 500, and 600 stops the screen of 700.
    int limit;
    const char* fails;
  };
  // A move upwards fails on the new records, one downwards only when it clears the old ones.
  const Case cases[] = {
      {2, 120, 200, "FLH00120.BBS"},         {2, 120, 400, "FLT00120.BBS"},
      {2, 120, 600, "FL00120.ASC"},          {2, 120, InPath(120, 5), "FILEPATH.HRB"},
      {125, 4, InArea(125, 5), "FILES.HRB"}, {125, 4, InPath(125, 5), "FILEPATH.HRB"},
  };
  SetRebinding(true);
  PutLeftovers();
  Put("HRB/FILEBASE/AREA2/FLH00125.BBS", Bytes(128, 'p'));
  Patch(kSettings, [](Bytes& b) { b.Byte(InSettings(125, 2), 1); });
  const Files before = AllFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    const FileAreaMoveResult result = [&] {
      // The limit lasts until Move has returned, so Move also has to undo its work under it. It is
      // gone before the drive is compared.
      const FileSizeLimit limit(c.limit);
      return Move(c.source, c.target);
    }();
    EXPECT_THAT(result.moved.error().path, EndsWith(c.fails));
    EXPECT_TRUE(result.tidied);
    ExpectFiles(before);
  }
}

}  // namespace
}  // namespace kestov
