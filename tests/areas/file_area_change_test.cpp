/*
 * Checks the commands that change many file areas at once, by comparing the whole drive with the
 * expected files afterwards. Type() queues keys and checks, and Edit() then runs the editor, which
 * works through them in order. The expected files are copied after the patches to the test data
 * and then changed by hand, so a stray byte in any file fails the test.
 */
#include "areas/file_area_board.h"

namespace kestov {
namespace {

using namespace key;

class FileAreaChangeTest : public FileAreaBoardTest {
 protected:
  // Alt-C empties the second field before the last area is typed, as that field already holds a
  // number; pressing Enter alone accepts it.
  static void TypeRange(const char* from, const char* to) {
    Type({from, kEnter, Alt('C'), to, kEnter});
  }
};

TEST_F(FileAreaChangeTest, EachSettingChangesItsOwnBytesOnly) {
  struct Case {
    char key;
    std::vector<Step> answer;
    const char* file;
    int offset;
    std::string bytes;  ///< Empty when nothing may change.
  };
  // All are made to area 2, whose path record is 3. The option bytes start as 0x20 and 0xF2.
  const auto byte = [](int value) { return Bytes(1).Byte(0, value).str(); };
  // The order matters, since each case starts from the bytes that the ones before it left. The
  // area's option byte goes from 0x20 to 0xB0, 0x30, 0xA0 and back to 0x20, so the 0x20 bit has to
  // survive each choice. Words lie low byte first: 40000 is 0x9C40, stored as 40 9C. An entry of
  // 99999 is stored as 65000 (E8 FD), while -1 and 300 are refused and asked for again.
  const Case cases[] = {
      {'A', {"l", kEnter, "x", kEsc}, kAreas, 45, byte(1)},
      {'A', {"s", kEnter, kEnd, kLeft, " ", kEsc}, kAreas, 68, byte(128)},
      {'A', {"d", kEnter, kDown, kRight, " ", kEsc}, kPaths, 126, byte(2)},
      {'B', {"l", kEnter, "40000", kEnter}, kAreas, 43, "\x40\x9C"},
      {'B', {"s", kEnter, "99999", kEnter}, kAreas, 63, "\xE8\xFD"},
      {'B', {"d", kEnter, "-1", kEnter, "25", kEnter}, kPaths, 123, byte(25)},
      {'B', {"l", kEnter, kEnter}, kAreas, 0, ""},
      {'C', {"b", kEnter}, kAreas, 31, byte(0xB0)},
      {'C', {"e", kEnter}, kAreas, 31, byte(0x30)},
      {'C', {"o", kEnter}, kAreas, 31, byte(0xA0)},
      {'C', {"x", kEnter}, kAreas, 0, ""},
      {'C', {"n", kEnter}, kAreas, 31, byte(0x20)},
      {'D', {"300", kEnter, "255", kEnter}, kPaths, 144, byte(255)},
      {'E', {"r", kEnter}, kAreas, 33, byte(8)},
      {'E', {"p", kEnter}, kAreas, 33, byte(4)},
      {'F', {"f", kEnter}, kPaths, 145, byte(0xF6)},
      {'H', {"y", kEnter}, kPaths, 145, byte(0xFE)},
      {'O', {"y", kEnter}, kPaths, 145, byte(0xFF)},
      {'F', {"n", kEnter}, kPaths, 145, byte(0xFB)},
      {'H', {"n", kEsc}, kPaths, 0, ""},
      {'I', {"y", kEnter}, kAreas, 31, byte(0x60)},
      {'J',
       {"secret", [] { EXPECT_THAT(Row(10), HasSubstr("[******  ]")); }, kEnter},
       kPaths,
       135,
       "\6SECRET  "},
      {'K', {"n", kEnter}, kPaths, 0, ""},
      {'K', {kEnter}, kPaths, 135, byte(0) + "        "},
      {'M', {"d", kEnter, "7", kEnter}, kAreas, 73, byte(7)},
      {'M', {"a", kEnter, "8", kEnter}, kAreas, 75, byte(8)},
      {'M', {"n", kEnter, "9", kEnter}, kAreas, 77, byte(9)},
      {'N', {"k", kEnter}, kAreas, 31, byte(0x63)},
      {'N', {"y", kEnter}, kAreas, 31, byte(0x62)},
      {'P', {"a", kEnter}, kAreas, 31, byte(0x6A)},
      {'P', {"d", kEnter}, kAreas, 31, byte(0x66)},
  };
  Patch(kAreas, [](Bytes& b) { b.Byte(InArea(2, 31), 0x20); });
  Patch(kPaths, [](Bytes& b) { b.Byte(InPath(3, 145), 0xF2); });
  Files expected = AllFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(Concat("Alt-", c.key, ", case ", &c - cases));
    // Compares pointers, not text, which works because the table takes its file names from these
    // same constants.
    const int start = c.file == kAreas ? InArea(2, c.offset) : InPath(3, c.offset);
    Change(expected, c.file, [&](Bytes& b) { b.Text(start, c.bytes); });
    Type({Alt('G'), Alt(c.key)});
    TypeRange("2", "2");
    Type({kEnter});
    for (const Step& step : c.answer) Type({step});
    // The count must appear exactly when the case expects a change. The captured case is still
    // alive when this runs, as Edit() is called in the same round.
    Type({[&] { EXPECT_EQ(Row(24) == "1 Areas changed", !c.bytes.empty()) << Row(24); }});
    Type({kEsc, kEsc});
    Edit();
    ExpectFiles(expected);
  }
}

TEST_F(FileAreaChangeTest, ReachesTheTickedGroupsWithinTheRange) {
  Files expected = AllFiles();
  Change(expected, kAreas, [](Bytes& b) { b.Byte(InArea(3, 33), 1); });
  // The menu's fifth line is the conversion. A first area of 0 is asked for again.
  Type({Alt('G'), kDown, kDown, kRight, kRight, kEnter, "0", kEnter});
  TypeRange("1", "124");
  // Minus unticks all groups, and two steps down tick group 2. It holds areas 3 and 125, and 125
  // lies beyond the range, so one area changes.
  Type({"-", kDown, kDown, " ", kEnter, "z", kEnter, StatusIs("1 Areas changed"), kEsc});
  Edit();
  ExpectFiles(expected);

  // Unused areas are included, but none beyond the host's maximum.
  SetHostMaxima(128, 20);
  Type({Alt('I')});
  TypeRange("1", "999");
  Type({kEnter, "y", kEnter, StatusIs("128 Areas changed")});
  Edit();
}

TEST_F(FileAreaChangeTest, MovesTheAreasOfOneGroupToAnother) {
  Files expected = AllFiles();
  Change(expected, kAreas, [](Bytes& b) { b.Byte(InArea(2, 34), 3).Byte(InArea(40, 34), 3); });
  // Group 1 is picked as source and as target here, which leads back to the list without a change.
  Type({Alt('L'), kEnter, kEnter, kDown, kEnter, kDown, kEnter, CursorOn(1, 4)});
  // Up from the first group wraps round to the last, 3. Areas 2 and 40 are the ones in group 1.
  Type({Alt('L'), kEnter, kEnter, kDown, kEnter, kUp, kEnter, kEnter, StatusIs("2 Areas changed")});
  Edit();
  ExpectFiles(expected);
}

TEST_F(FileAreaChangeTest, FlagsStartFromTheAreaLastViewed) {
  Patch(kAreas, [](Bytes& b) { b.Byte(InArea(2, 46), 6); });
  Files expected = AllFiles();
  Change(expected, kAreas, [](Bytes& b) { b.Byte(InArea(1, 46), 6); });
  // Viewing area 2 makes its flags, 6, the starting value. Esc without ticking any then writes
  // them to area 1.
  Type({kDown, kEnter, " ", Alt('A')});
  TypeRange("1", "1");
  Type({kEnter, "l", kEnter, kEsc});
  Edit();
  ExpectFiles(expected);
}

TEST_F(FileAreaChangeTest, CountsOnlyTheAreasThatWereWritten) {
  // Area 2 has no path record, and unused area 4 still names that of area 125.
  Patch(kAreas, [](Bytes& b) { b.Word(InArea(2, 41), 999).Word(InArea(4, 41), 125); });
  Files expected = AllFiles();
  Change(expected, kPaths, [](Bytes& b) {
    // Areas 1, 3 and 5 name records 1, 2 and 5. Area 4 is passed over, so record 125, which a used
    // area needs, stays as it was.
    for (const int record : {1, 2, 5}) b.Byte(InPath(record, 145), 8);
  });
  Type({Alt('H')});
  TypeRange("1", "5");
  Type({kEnter, "y", kEnter, StatusIs("3 Areas changed. C:\\HRB\\FILEPATH.HRB: Input past end")});
  Type({Alt('B'), kEnter, kEnter, kEnter, "q", kEnter, "5", kEnter, StatusIs("0 Areas changed")});
  Edit();

  // Has to stay open until Edit() returns, or there would be no sharing conflict.
  const Result<File> held_by_host = FileOpenShared("C:\\HRB\\FILES.HRB", OpenMode::kUpdate);
  Type({Alt('I'), kEnter, kEnter, kEnter, "y", kEnter,
        StatusIs("0 Areas changed. C:\\HRB\\FILES.HRB: Sharing conflict")});
  Edit();
  ExpectFiles(expected);
}

}  // namespace
}  // namespace kestov
