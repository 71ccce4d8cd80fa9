/*
 * Checks what the file-area editor shows and how its list moves, searches, counts and copes with
 * missing files. Each test patches the files of the fixture, queues keys and screen checks with
 * Type() and lets Edit() run them. Checks within the queue see the screen at that point, while
 * those after Edit() see what is left on the screen or on the drive.
 */
#include "areas/file_area_board.h"

namespace kestov {
namespace {

using namespace key;
using FileAreaEditorTest = FileAreaBoardTest;

TEST_F(FileAreaEditorTest, ListsEachAreaWithThePathRecordThatItNames) {
  // Area 2 names path record 3, so the path values for its row are patched there, while its count
  // and settings go by its own number. In area 3 the format 200 and the path record 999 do not
  // exist, and the columns that depend on them stay blank.
  Patch(kAreas, [](Bytes& b) {
    b.Byte(InArea(1, 33), 5).Byte(InArea(2, 33), 4).Word(InArea(2, 43), 40000);
    b.Byte(InArea(3, 33), 200).Word(InArea(3, 41), 999);
  });
  Patch(kPaths, [](Bytes& b) { b.Word(InPath(3, 123), 25).Byte(InPath(3, 145), 8); });
  Patch(kCounts, [](Bytes& b) { b.Word(2, 65535); });
  Patch(kSettings, [](Bytes& b) { b.Byte(InSettings(2, 2), 1); });
  Edit();
  EXPECT_EQ(At(4, 2, 75),
            "    1 Uploads                           0 ARC   No       0     0    11  No ");
  EXPECT_EQ(At(5, 2, 75),
            "    2 Fun and games                     1 PAK   Yes  40000    25 65535  Yes");
  EXPECT_EQ(At(6, 2, 75),
            "    3 Utilities                         2                0          13  No ");
  EXPECT_EQ(At(7, 2, 20), "    4 [Unused]      ");
}

TEST_F(FileAreaEditorTest, MovesThroughTheList) {
  // The host allows 200 areas but the file holds 130 records, so the list ends at 130.
  SetHostMaxima(200, 20);
  // A page has 19 rows, 4 to 22. Moving back from the first area wraps to the last one on the
  // page, and moving on from there wraps to the top.
  Type({kLeft, CursorOn(19, 22), kDown, CursorOn(1, 4), kDown, kPgDn, CursorOn(21, 5)});
  Type({kEnd, CursorOn(113, 5), kHome, CursorOn(1, 4)});
  // A jump puts the area on row 8, with four areas above it where there are that many. 0 leaves
  // the cursor alone and 999 is cut to the last area.
  Type({AltF(1), "40", kEnter, CursorOn(40, 8), AltF(1), "0", kEnter, CursorOn(40, 8)});
  Type({AltF(1), "999", kEnter, CursorOn(130, 8)});
  Edit();
}

TEST_F(FileAreaEditorTest, FindsOnwardFromTheLastMatchOrThePickedArea) {
  Type({F(3), CursorOn(1, 4), AltF(2), "fun", kEnter, CursorOn(2, 5), F(3), CursorOn(40, 8)});
  Type({F(3), StatusIs("No match found for 'FUN'"), CursorOn(40, 8)});
  // Area 3 is called Utilities, but it lies before the last match at 40, and the search does not
  // go round. It is found once area 1 has been picked as the new start.
  Type({AltF(2), "util", kEnter, StatusIs("No match found for 'UTIL'"), kEsc});
  Type({Alt('P'), kHome, kEnter, F(3), CursorOn(3, 6)});
  Edit();
  EXPECT_EQ(Bells(), 2);
}

TEST_F(FileAreaEditorTest, ViewPutsEachValueBesideItsLabelAndHidesThePassword) {
  // The values differ from one another where they could be mixed up, such as the minimum ages 16
  // in the area and 18 in the path record. The words 40000 and 65000 must not turn negative.
  Patch(kAreas, [](Bytes& b) {
    b.Byte(InArea(2, 31), 128 + 32 + 8 + 2).Byte(InArea(2, 38), 16).Word(InArea(2, 39), 40);
    b.Word(InArea(2, 43), 40000).Byte(InArea(2, 45), 1).Word(InArea(2, 53), 20);
    b.Byte(InArea(2, 56), 2).Word(InArea(2, 63), 300).Byte(InArea(2, 68), 128);
    b.Word(InArea(2, 73), 7).Word(InArea(2, 75), 8).Word(InArea(2, 77), 9);
  });
  Patch(kPaths, [](Bytes& b) {
    // Bits 4 and 1 make the 5, and show as Free and CD-ROM.
    b.Byte(InPath(3, 122), 100).Word(InPath(3, 123), 65000).Byte(InPath(3, 127), 3);
    b.Counted(InPath(3, 135), "WICK").Byte(InPath(3, 144), 18).Byte(InPath(3, 145), 5);
    b.Byte(InPath(3, 146), 6);
  });
  Patch(kSettings, [](Bytes& b) { b.Byte(InSettings(2, 2), 1).Text(InSettings(2, 6), "pub/fun"); });
  const std::map<int, std::string> rows = {
      {3, "Area     : 2:     Fun and games"},
      {5, "Path     : C:\\FILES\\2\\"},
      {6, "File list: C:\\LISTS\\2.LST"},
      {7, "Download : 65000  A: --------  B: --------  C: XX------  D: --------"},
      {8, "Cost %   : 100    Free: Yes   Adopt: No     CD-ROM: Yes Disc number: 6"},
      {9, "Password : ****         Minimum age: 18"},
      {13, "List     : 40000  A: X-------  B: --------  C: --------  D: --------"},
      {14, "Upload   : 20     A: --------  B: -X------  C: --------  D: --------"},
      {15, "Sysop    : 300    A: --------  B: --------  C: --------  D: -------X"},
      {17, "Min. age : 16    No descript.: No     Sort order: Alpha"},
      {18, "Keep age : 8      Keep number: 9       Keep days: 7"},
      {19, "Dupes    : Checked                     Listed in: Master list only"},
      {20, "Hold upl.: Yes                     Uploads go to: 40: More fUN"},
      {21, "Group    : 1      (Leisure)              Cleanup: Yes"},
      {22, "Server   : pub/fun"},
  };
  Type({kDown, kEnter, [&] {
          for (const auto& [row, text] : rows) EXPECT_EQ(TrimRight(At(row, 3, 77)), text);
        }});
  Type({" ", CursorOn(2, 5)});
  Edit();
}

TEST_F(FileAreaEditorTest, ViewFallsBackWhereAnAreaNamesNothing) {
  Configure([](Bytes& b) { b.Text(2072, "ftp://all/", 45); });
  // Area 40000 does not exist: the number is shown as signed, 40000 - 65536 = -25536, with the
  // area's own name beside it. Path record 0 cannot be read either.
  Patch(kAreas, [](Bytes& b) { b.Word(InArea(1, 39), 40000).Word(InArea(1, 41), 0); });
  Type({kEnter, [] {
          EXPECT_EQ(At(20, 53, 15), "-25536: Uploads");
          EXPECT_EQ(At(21, 21, 8), "(Global)");
          EXPECT_EQ(At(22, 14, 10), "ftp://all/");
          EXPECT_THAT(Row(24), StartsWith("Unable to read record 0 of FILEPATH.HRB"));
        }});
  Type({" ", kUp, kEnter, [] {
          // Up from area 1 wraps to 19, which is unused, and there the configured server is not
          // shown.
          EXPECT_EQ(At(3, 14, 15), "19:    [Unused]");
          EXPECT_EQ(TrimRight(At(22, 3, 77)), "Server   :");
        }});
  Edit();
}

TEST_F(FileAreaEditorTest, StoresAnFtpPathInLowerCaseAndNeverAnEmptyOne) {
  Files expected = AllFiles();
  Change(expected, kSettings, [](Bytes& b) { b.Text(InSettings(2, 6), "ftp/files/games", 45); });
  // The second time the field is emptied with Alt-C, and the path stored before has to stay.
  Type({kDown, F(4), "FTP/Files/Games", kEnter, F(4), Alt('C'), kEnter});
  Edit();
  ExpectFiles(expected);
}

TEST_F(FileAreaEditorTest, CountsTheWholeFileBase) {
  // The sum needs more than 16 bits: 40000 + 60000 + 13 + 50 + 135 = 100198.
  Patch(kCounts, [](Bytes& b) { b.Word(0, 40000).Word(2, 60000); });
  Patch(kPaths, [](Bytes& b) {
    // Records 7 to 10 belong to unused areas and count all the same. Bit 1 is set in one record,
    // bit 4 in three, and two have a password: the last three figures.
    b.Byte(InPath(1, 145), 5).Byte(InPath(7, 145), 4).Byte(InPath(8, 145), 4);
    b.Counted(InPath(9, 135), "A").Counted(InPath(10, 135), "B");
  });
  Patch("HRB/FILEGRP.HRB", [](Bytes& b) { b.Text(145, "Once"); });
  std::vector<std::string> figures;
  Type({F(10), [&] {
          for (int row = 8; row <= 16; ++row) figures.push_back(TrimLeft(At(row, 53, 6)));
        }});
  Edit();
  EXPECT_THAT(figures, ElementsAre("130", "5", "4", "3", "126", "100198", "1", "3", "2"));
}

TEST_F(FileAreaEditorTest, SaysWhichFileIsMissingAndGoesOn) {
  Remove("HRB/FILEGRP.HRB");
  Put(kSettings, "");
  const Step no_groups = StatusIs("C:\\HRB\\FILEGRP.HRB: File not found");
  Type({no_groups, kDown, CursorOn(2, 5), Alt('H'), kEnter, kEnter, no_groups});
  Type({F(4), StatusIs("C:\\KESTOV\\KSTVFILE.CFG: Input past end")});
  Edit();

  Remove(kAreas);
  // Taken after the removal, so the comparison also shows that none of the keys creates the
  // missing file again.
  const Files before = AllFiles();
  Type({StatusIs("C:\\HRB\\FILES.HRB: File not found"), kEnter, F(4), Alt('M'), kEnd, F(10), " "});
  Edit();
  ExpectFiles(before);
}

}  // namespace
}  // namespace kestov
