/*
 * Drives the editor's bulk changes of message areas from the keyboard, then compares the area file
 * and its index byte by byte with what they held before. Select and Counts supply the keys for a
 * range of areas and the check of the closing count. An area record takes 272 bytes and an index
 * entry 63, so a changed offset tells which area was written. The expected contents have to be
 * read after the areas are set up and before the keys are run.
 */
#include "msg_area_board.h"

namespace kestov {
namespace {

using namespace key;

class MsgBulkChangeTest : public MsgAreaBoard {
 protected:
  static void Select(const char* first, const char* last) {
    Type({kEnter, first, kEnter, Alt('C'), last, kEnter});
  }
  static Step Counts(int areas) {
    return Sees(24, 1, Concat(areas, " Areas changed. Press a key"));
  }
};

TEST_F(MsgBulkChangeTest, EachActionSetsItsBytesAndTheirIndexCopies) {
  // Some rows type more than the field takes: 70000 is stored as 65000 and 300 as 255. A row
  // without index bytes expects the whole index to stay as it was.
  const struct {
    char hot_key;
    std::vector<Step> keys;
    ByteChanges area;
    ByteChanges index = {};
  } actions[] = {
      {'F', {"s", kEnter, kDown, " ", kEsc}, {{154, Byte(1)}}},
      {'L', {"r", kEnter, "70000", kEnter}, {{131, Word(65000)}}, {{15, Word(65000)}}},
      {'L', {"w", kEnter, "40000", kEnter}, {{141, Word(40000)}}, {{25, Word(40000)}}},
      {'D', {"300", kEnter}, {{125, Byte(255)}}},
      {'C', {"500", kEnter}, {{127, Word(500)}}},
      {'R', {"14", kEnter}, {{126, Byte(14)}}},
      {'B', {"600", kEnter}, {{129, Word(600)}}},
      {'E', {"1", kEnter, kEnter, "b", kEnter}, {{218, "B"}}, {{36, "B"}}},
      {'A', {"256", kEnter, "18", kEnter}, {{161, Byte(18)}}, {{35, Byte(18)}}},
      {'O', {"here", kEnter}, {{162, '\4' + Fit("HERE", 50)}}},
      {'S', {kDown, kDown, kEnter, Sees(10, 47, "No mail check Yes"), kEsc}, {{123, Byte(128)}}},
      {'T', {"    ", Sees(10, 46, "Local   "), kEnter}, {{120, Byte(0)}}, {{14, Byte(0)}}},
      {'K', {" ", Sees(10, 41, "Private only"), kEnter}, {{121, Byte(1)}}},
  };
  for (const auto& [hot_key, keys, area, index] : actions) {
    SCOPED_TRACE(hot_key);
    // Fresh areas for each row, or a byte set by an earlier row could pass for the work of this
    // one.
    ResetAreas();
    const std::string areas = With(With(Get(kAreas), area, 272), area, 544);
    // Areas 2 and 3 own the first and third index entries, at 0 and 2 * 63 = 126, so the index
    // does not follow the order of the areas.
    const std::string entries = With(With(Get(kIndex), index, 0), index, 126);
    Type({Alt(hot_key)});
    Select("2", "3");
    for (const Step& step : keys) Type({step});
    Edit({Counts(2), " ", Browsing(), kEsc});
    EXPECT_THAT(ChangedOffsets(areas, Get(kAreas)), IsEmpty());
    EXPECT_THAT(ChangedOffsets(entries, Get(kIndex)), IsEmpty());
  }
}

TEST_F(MsgBulkChangeTest, LettersSelectByManagerGroup) {
  SetArea(2, {{218, "B"}});
  SetArea(3, {{218, "*"}});
  SetArea(4, {{218, " "}});
  SetArea(5, {{219, "B"}});
  const std::string before = Get(kAreas);
  // Letters that Tab passes over must not turn into every group.
  Type({Alt('D'), Alt('C'), "b", kTab, kEnter, kEnter, "9", kEnter, Counts(1), " "});
  Edit({Alt('D'), Alt('C'), "b c", kEnter, kTab, kEnter, "9", kEnter, Counts(2), " ",
        // Tab keeps the letters of the last time, and shows them.
        Alt('R'), kTab, Sees(5, 42, "B C "), kEnter, kEnter, "9", kEnter, Counts(2)});
  // D sets byte 125 and R byte 126, so 397 is 272 + 125 and 670 is 544 + 126. Only areas 2 and 3
  // change: the star goes along with the letters, while a blank, or a B one byte further on at
  // 219, does not.
  EXPECT_THAT(ChangedOffsets(before, Get(kAreas)), ElementsAre(397, 398, 669, 670));
}

TEST_F(MsgBulkChangeTest, StatusFlagsWritesOnlyTheSwitchedOnes) {
  SetArea(1, {{122, Byte(16)}, {123, Byte(64)}});
  SetArea(2, {{122, Byte(16 + 64)}, {123, Byte(1)}});
  Type({Alt('S')});
  Select("2", "2");
  Edit({kEnter, kUp, kEnter, kUp, kEnter, kEnter, kEsc, Counts(1)});
  // Area 2 held 16 + 64. One bit is cleared and one is set, and its own 64 survives although area
  // 1 lacks it there. The row that gets Enter twice changes nothing.
  EXPECT_EQ(ByteAt(Get(kAreas), 272 + 122), 64 + 128);
  EXPECT_EQ(ByteAt(Get(kAreas), 272 + 123), 1);
}

TEST_F(MsgBulkChangeTest, MenuActionSparesPassThroughAreasAndRenewsTheWorkingCopy) {
  SetArea(2, {{120, Byte(3)}});
  const std::string before = Get(kAreas);
  Type({Alt('G'), kUp, kUp, kEnter});
  Select("1", "2");
  Edit({" ", kEnter, Counts(2), " ", kEsc, kEnter, Sees(16, 19, "Private only")});
  // Area 2 is included in the count of 2 but not written, as 272 + 121 is missing here.
  EXPECT_THAT(ChangedOffsets(before, Get(kAreas)), ElementsAre(121));
}

TEST_F(MsgBulkChangeTest, EveryWayOutLeavesTheAreasAlone) {
  const std::string before = Get(kAreas);
  Type({Alt('D'), kEsc, Browsing(), Alt('D'), kEnter, "0", kEnter, kEsc, Browsing()});
  for (const char letter : std::string_view("FLDCRBEAOSTK")) {
    Type({Alt(letter), kEnter, kEnter, kEnter, " ", kEsc, Browsing()});
  }
  Type({Alt('U'), kEnter, kEnter, kEnter, Browsing()});
  Type({Alt('L'), kEnter, kEnter, kEnter, "x", kEnter, Browsing(), Alt('D')});
  // A range that runs backwards selects nothing and reports 0 areas.
  Select("5", "4");
  Edit({"9", kEnter, Counts(0)});
  EXPECT_THAT(ChangedOffsets(before, Get(kAreas)), IsEmpty());
}

TEST_F(MsgBulkChangeTest, BusyIndexLeavesEveryAreaAsItWas) {
  const std::string areas = Get(kAreas);
  const std::string index = Get(kIndex);
  // The handle has to stay open until Edit returns. This action also sets index bytes, so a busy
  // index must stop it before the first area is written.
  const auto node = FileOpenShared("C:\\HRB\\MESSAGES.IDX", OpenMode::kUpdate);
  Edit({Alt('L'), kEnter, kEnter, kEnter, "r", kEnter, "40000", kEnter,
        [] { EXPECT_THAT(Row(11), HasSubstr("MESSAGES.IDX is in use elsewhere")); }, " ",
        Counts(0)});
  EXPECT_EQ(Get(kAreas), areas);
  EXPECT_EQ(Get(kIndex), index);
  EXPECT_FALSE(Exists(kJournal));
}

TEST_F(MsgBulkChangeTest, FailedWriteIsReportedAndNeitherCountedNorIndexed) {
  const std::string areas = Get(kAreas);
  const std::string index = Get(kIndex);
  // 544 bytes hold areas 1 and 2, so the write of area 3 fails. The first two stay changed, and
  // their index copies are at 35 and 63 + 35.
  const FileSizeLimit failing(2 * 272);
  Edit({Alt('A'), kEnter, kEnter, kEnter, "18", kEnter,
        [] { EXPECT_THAT(Row(11), HasSubstr("Unable to write MESSAGES.HRB")); }, " ", Counts(2)});
  EXPECT_THAT(ChangedOffsets(areas, Get(kAreas)), ElementsAre(161, 272 + 161));
  EXPECT_THAT(ChangedOffsets(index, Get(kIndex)), ElementsAre(35, 63 + 35));
}

}  // namespace
}  // namespace kestov
