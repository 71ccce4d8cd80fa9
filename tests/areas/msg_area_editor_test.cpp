/*
 * Drives the message area editor with queued keys and checks the form, the areas file and its
 * index. Keys and checks share one queue, so a check sees the screen as the keys before it left
 * it. Edit then runs the editor until it ends. The tests compute the expected bytes from the files
 * before Edit is called and compare by changed offsets, so that a stray write to another field or
 * record also shows. Several tests hold or limit a file to see that a save that fails loses
 * nothing and can be repeated.
 */
#include "areas/message_areas/address_lists.h"
#include "msg_area_board.h"
#include "shared/program.h"

namespace kestov {
namespace {

using namespace key;

class MsgAreaEditorTest : public MsgAreaBoard {
 protected:
  static Step AsksToSave() { return Sees(12, 31, "Save changes (Y/n):[Y]"); }
  /// Only the field that is being edited has the fourth screen colour.
  static Step OnField(int row, int column) {
    return [=] {
      EXPECT_EQ(ColourAt(row, column), 31) << row << ',' << column << '\n' << Screen();
    };
  }
};

TEST_F(MsgAreaEditorTest, FormShowsWhatEachTypeHasAUseFor) {
  // Bits stand for addresses, the lowest bit first: 5 at 224 picks links 1 and 3, and the two
  // bytes at 214 pick own addresses 1 and 9. The 70 at 223 is the number of a link, not a set of
  // bits.
  const ByteChanges settings = {
      {131, Word(40000)}, {133, "\xFF\xFF\xFF\xFF"}, {143, "\1"}, {162, "\4Here"}, {213, "\2"},
      {214, "\1\1"},      {223, Byte(70)},           {224, "\5"}};
  for (const int number : {1, 2, 3, 4}) SetArea(number, settings);
  // Changes lie on top of the settings above, since SetArea starts from the file as it is.
  SetArea(2, {{120, Byte(0)}});
  // Link 71 is the first without an address, so the form has no uplink to show.
  SetArea(3, {{120, Byte(3)}, {223, Byte(71)}});
  // An unused area with a type and an address number out of range. The form has to leave those
  // fields blank and not look the numbers up.
  SetArea(4, {{0, Byte(0)}, {120, Byte(200)}, {213, Byte(99)}});
  Edit({Sees(3, 19, "Area 1 "),
        Sees(5, 19, "[Unused]"),
        Sees(6, 19, "EchoMail"),
        Sees(9, 19, "40000"),
        Sees(10, 19, "All On "),
        Sees(12, 19, Blanks(7)),
        Sees(14, 19, "All off"),
        Sees(11, 64, "Yes"),
        Sees(17, 19, "3:633/1 9 "),
        Sees(18, 19, "2:250/1 3 "),
        Sees(17, 64, "2:250/70 "),
        Sees(20, 19, "3:633/2 "),
        Sees(20, 64, "   "),
        Sees(21, 19, "Here"),
        kDown,
        Sees(17, 64, "N/A     "),
        Sees(20, 19, Blanks(7)),
        Sees(20, 64, "No "),
        Sees(21, 19, Blanks(4)),
        kDown,
        Sees(9, 19, Blanks(5)),
        Sees(18, 19, Blanks(9)),
        Sees(15, 64, "   "),
        Sees(16, 64, "No "),
        Sees(17, 64, "[No Uplink]"),
        kDown,
        Sees(3, 19, "[Unused]"),
        Sees(6, 19, Blanks(8)),
        Sees(17, 19, Blanks(9))});
}

TEST_F(MsgAreaEditorTest, MovesBetweenAreas) {
  // The cursor wraps at both ends. Pages are five areas: 1, 6, 11, and then back to 1, as 16 is
  // beyond the last. A page up from 2 lands on 12 in the same way. Typed numbers do not wrap but
  // are held between 1 and 12.
  Edit({kUp,
        OnArea(12),
        kDown,
        OnArea(1),
        kPgDn,
        kPgDn,
        OnArea(11),
        kPgDn,
        OnArea(1),
        kDown,
        kPgUp,
        OnArea(12),
        kHome,
        AltF(1),
        "0",
        kEnter,
        OnArea(1),
        AltF(1),
        "999",
        kEnter,
        OnArea(12),
        Alt('P'),
        Sees(15, 31, "   12 Area 12" + Blanks(24) + "EchoMail"),
        kUp,
        kEnter,
        OnArea(11),
        Alt('P'),
        kUp,
        kEsc,
        OnArea(11),
        Browsing(),
        " ",
        Browsing()});
}

TEST_F(MsgAreaEditorTest, FindsNamesAndTagsOfAreasInUse) {
  SetArea(10, {{0, Byte(0)}});
  // "tag1" also fits TAG10, but area 10 is unused, so the next hit is 11. After 12 there is no
  // further hit: the bell rings and the cursor stays. Esc at the question does not search, yet F3
  // then looks for the text typed there.
  Edit({AltF(2), "tag1", kEnter, OnArea(1), F(3), OnArea(11), F(3), F(3), OnArea(12), kHome,
        AltF(2), "area 7", kEsc, OnArea(1), F(3), OnArea(7)});
  EXPECT_EQ(Bells(), 1);
}

TEST_F(MsgAreaEditorTest, EachFieldChangesItsOwnBytesAndItsIndexCopy) {
  // A text field is written at its full width plus the count byte, so the rest of a longer old
  // text is expected to be gone.
  const auto counted = [](std::string_view text, int width) {
    return Bytes(width + 1).Counted(0, text, width).str();
  };
  // One row for each field, in the order in which Down reaches them. Fields that are also kept in
  // the index name their bytes there too; the others must leave it alone. Numbers too large are
  // held at the field's maximum, 300 at 255 and 99999 at 65000. Byte 122 starts as 8, and that bit
  // has to survive every switch.
  const struct {
    std::vector<Step> keys;
    ByteChanges area;
    ByteChanges index = {};
  } fields[30] = {
      {{Alt('C'), "news", kEnter}, {{0, counted("News", 30)}}},
      {{"new.tag", kEnter}, {{31, counted("NEW.TAG", 75)}}},
      {{"short", kEnter}, {{107, counted("SHORT", 12)}}},
      {{"   ", kEnter}, {{120, Byte(5)}}, {{14, Byte(5)}}},
      {{"300", kEnter}, {{125, Byte(255)}}},
      {{"99999", kEnter}, {{127, Word(65000)}}},
      {{"40000", kEnter}, {{131, Word(40000)}}, {{15, Word(40000)}}},
      {{kIns, " ", kEsc}, {{133, Byte(1)}}},
      {{"300", kEnter}, {{141, Word(300)}}, {{25, Word(300)}}},
      {{kIns, kEnd, kLeft, " ", kEsc}, {{146, Byte(128)}}},
      {{"301", kEnter}, {{151, Word(301)}}},
      {{kIns, "xx", kEsc}, {{153, Byte(3)}}},
      {{"   ", kEnter}, {{122, Byte(8 + 4)}}},
      {{"  ", kEnter}, {{121, Byte(2)}}},
      {{"Our board", kEnter}, {{162, counted("Our board", 50)}}},
      {{"7", kEnter}, {{219, Byte(7)}}, {{37, Byte(7)}}},
      {{"q", kEnter}, {{218, "Q"}}, {{36, "Q"}}},
      {{"9", kEnter}, {{126, Byte(9)}}},
      {{"513", kEnter}, {{129, Word(513)}}},
      {{" "}, {{122, Byte(8 + 16)}}},
      {{" "}, {{123, Byte(64)}}},
      {{" "}, {{123, Byte(128)}}},
      {{" "}, {{123, Byte(2)}}},
      {{"18", kEnter}, {{161, Byte(18)}}, {{35, Byte(18)}}},
      {{" "}, {{122, Byte(8 + 64)}}},
      {{" "}, {{123, Byte(1)}}},
      {{" "}, {{123, Byte(4)}}},
      {{" "}, {{123, Byte(32)}}},
      {{" "}, {{122, Byte(8 + 128)}}},
      {{" "}, {{122, Byte(8 + 32)}}},
  };
  for (int field = 0; field < 30; ++field) {
    SCOPED_TRACE(field + 1);
    ResetAreas();
    const std::string areas = With(Get(kAreas), fields[field].area, 0);
    // The index record at 63 is the first of the two for area 1. The second, at 189, is expected
    // to stay as it was.
    const std::string index = With(Get(kIndex), fields[field].index, 63);
    Type({kEnter});
    Press(kDown, field);
    for (const Step& step : fields[field].keys) Type({step});
    Edit({kEsc, AsksToSave(), kEnter, kEsc});
    EXPECT_THAT(ChangedOffsets(areas, Get(kAreas)), IsEmpty());
    EXPECT_THAT(ChangedOffsets(index, Get(kIndex)), IsEmpty());
  }
}

TEST_F(MsgAreaEditorTest, PassingThroughTheFieldsChangesNothing) {
  // A tag of the full 75 characters, 3 in byte 122 and a * for the group have to come through the
  // fields unaltered.
  SetArea(1, {{31, Byte(75) + std::string(75, 'T')}, {122, Byte(3)}, {218, "*"}});
  // Down leaves a field without taking what was typed, so the type goes back to EchoMail and the
  // 12 is dropped.
  Type({kEnter, kEnter, kEnter, kEnter, kEnter, OnField(6, 19), " ", kDown, Sees(6, 19, "EchoMail"),
        "12", kDown});
  Press(kEnter, 8);
  Type({OnField(16, 19), kDown});
  Press(kEnter, 16);
  // From field 15, sixteen steps pass field 30 and wrap to the first. Esc then drops "Typed", and
  // no question about saving may appear.
  Edit({OnField(3, 19), "Typed", kEsc, Browsing(), Sees(3, 18, " Area 1 ")});
}

TEST_F(MsgAreaEditorTest, CursorKeysJumpBetweenFields) {
  // With type 5 the field in row 21 is skipped, so Down from row 16 goes straight to the right
  // column and Up comes back. Area 1 does stop at row 21.
  SetArea(2, {{120, Byte(5)}});
  Edit({kEnter,
        kUp,
        OnField(4, 19),
        kHome,
        kHome,
        OnField(19, 64),
        kLeft,
        OnField(21, 19),
        kUp,
        kRight,
        OnField(16, 64),
        kEnd,
        kEnd,
        OnField(20, 64),
        kDown,
        OnField(3, 19),
        kEsc,
        kDown,
        kEnter,
        kHome,
        kLeft,
        OnField(16, 19),
        kDown,
        OnField(5, 64),
        kUp,
        OnField(16, 19)});
}

TEST_F(MsgAreaEditorTest, PickersSwitchOnlyAddressesInUse) {
  // Link 70 is bit 69, counted from 0: byte 224 + 8 = 232, bit 5, value 32. Own address 9 is bit
  // 8, the lowest of byte 215.
  const std::string expected = With(Get(kAreas), {{215, Byte(1)}, {232, Byte(32)}}, 0);
  Type({F(10), kEnter, Sees(7, 3, " - 2:250/1"), F(10),  // Browsing only views.
        kEnter, F(10), kPgUp, kEnd, kEnter, kEsc, kEsc, Browsing(), kEnter, F(10), kPgUp, kPgDn,
        kPgDn});
  Press(kDown, 5);
  Edit({kEnter, Sees(12, 3, " ■ 2:250/70"), F(10), Sees(18, 19, "2:250/70"), F(8), kRight, kPgDn,
        kEnter, F(8), kEsc, kEnter});
  EXPECT_THAT(ChangedOffsets(expected, Get(kAreas)), IsEmpty());
}

TEST_F(MsgAreaEditorTest, EmptyLinkFileLeavesNothingToPick) {
  Put("HRB/ECHOMGR.HRB", "");
  const std::string before = Get(kAreas);
  // The refusal must come both while browsing and while editing, hence the two bells. Since
  // nothing changed, Esc then leaves without a question.
  const Step refused = Sees(24, 1, "Attempted to display unbuilt list");
  Edit({F(10), refused, " ", Browsing(), kEnter, F(10), refused, " ", kEnter, kEsc, Browsing()});
  EXPECT_THAT(ChangedOffsets(before, Get(kAreas)), IsEmpty());
  EXPECT_EQ(Bells(), 2);
}

TEST_F(MsgAreaEditorTest, SummaryAbbreviatesWrapsAndEnds) {
  AddressList list;
  for (const auto& [zone, net, node, point] : std::vector<std::array<int, 4>>{
           {3, 633, 2, 0}, {2, 251, 7, 1}, {2, 250, 3, 4}, {2, 250, 3, 0}, {2, 250, 1, 0}}) {
    NodeAddress& address = list.emplace_back();
    address.zone = zone;
    address.net = net;
    address.node = node;
    address.point = point;
  }
  // The list is sorted first, and parts shared with the address before are left out. The width
  // does not count the leading blank: the whole text has 25 characters, so at 24 the last address
  // gives way to two dots.
  EXPECT_THAT(SummariseAddresses(list, 25, 1), ElementsAre(" 2:250/1 3.4 251/7 3:633/2"));
  EXPECT_THAT(SummariseAddresses(list, 24, 1), ElementsAre(" 2:250/1 3.4 251/7 .."));
  EXPECT_THAT(SummariseAddresses(list, 11, 2), ElementsAre(" 2:250/1 3.4", " 251/7 .."));
  // A point can be parted from its node at the line end. The dots may run past the width: ".4
  // 251/7 .." takes 11 characters where 9 were asked for.
  EXPECT_THAT(SummariseAddresses(list, 9, 2), ElementsAre(" 2:250/1 3", " .4 251/7 .."));
}

TEST_F(MsgAreaEditorTest, UnsavedChangesReachNoRecord) {
  SetArea(1, {{224, "\1"}});
  const std::string before = Get(kAreas);
  // Clearing the exports while browsing changes only the area in memory. Moving away and back
  // reads the record again, and the link is still there. After "n" the form goes on showing Xrea
  // 1, but the change no longer counts as one to save.
  Edit({AltF(10), "y", Sees(18, 19, Blanks(7)), kDown, AltF(1), "1", kEnter,
        Sees(18, 19, "2:250/1"), kEnter, "X", kEnter, kEsc, "n", kEnter, Sees(3, 19, "Xrea 1"),
        kEnter, kEsc, Browsing(),
        // Esc at the question leaves the change pending, and the next area must not inherit it.
        kEnter, "Y", kEnter, kEsc, kEsc, AltF(1), AsksToSave(), kEsc, Browsing(), AltF(2), kEsc,
        "tag5", kEnter, OnArea(5), kEnter, kEsc, Browsing()});
  EXPECT_THAT(ChangedOffsets(before, Get(kAreas)), IsEmpty());
}

TEST_F(MsgAreaEditorTest, PickingWhileEditingSavesEachAreaInItsOwnRecord) {
  Type({kEnter, "X", kEnter, Alt('P'), kEsc, OnField(4, 19), Alt('P'), kEnter, kDown, kEnter,
        OnArea(2), Browsing(), kEnter});
  Press(kDown, 7);
  // Works because Type only queues: the file has not been touched yet, although the keys for area
  // 1 are already waiting.
  const std::string expected =
      With(Get(kAreas), {{1, Fit("Xrea 1", 30)}, {272 + 133, Byte(1)}, {544 + 133, Byte(2)}}, 0);
  // A pick made while editing goes on editing in the new area, at the same field. Ctrl+F10 saves
  // at once, so the last Esc has nothing to ask.
  Edit({kIns, " ", kEsc, Alt('P'), kEnter, kDown, kDown, kEnter, OnArea(3), OnField(10, 19), kIns,
        kRight, " ", kEsc, CtrlF(10), kEsc, Browsing()});
  EXPECT_THAT(ChangedOffsets(expected, Get(kAreas)), IsEmpty());
}

TEST_F(MsgAreaEditorTest, ClearedExportsAreSavedAfterEditingAndWithoutAskingIfSoConfigured) {
  // With this setting a change is saved on leaving the form, without a question.
  Configure([](Bytes& b) { b.Byte(1146, 2); });
  const std::string without_exports = Get(kAreas);
  SetArea(1, {{224, std::string(32, '\xFF')}});
  // Enter does not answer the question about clearing, so the "n" still does and the link remains.
  // The cleared exports reach the file only once the form has been opened and left.
  Edit({AltF(10), kEnter, "n", Sees(18, 19, " 2:250/1"), AltF(10), "y", kEnter, kEsc, Browsing()});
  EXPECT_THAT(ChangedOffsets(without_exports, Get(kAreas)), IsEmpty());
}

TEST_F(MsgAreaEditorTest, FailedSaveIsReportedAndCanBeTriedAgain) {
  // 272 bytes hold area 1 alone, so writing the record of area 2 fails. The optional lets a queued
  // step lift the limit while the editor is running.
  std::optional<FileSizeLimit> failing(std::in_place, 272);
  const std::string index = Get(kIndex);
  // The index has to be unchanged here: a copy written ahead of a failed record would show values
  // that the areas file does not have.
  const Step reported = [&] {
    EXPECT_THAT(Row(11), HasSubstr("Unable to write MESSAGES.HRB"));
    EXPECT_EQ(Get(kIndex), index);
  };
  Edit({kDown,
        kEnter,
        kDown,
        kDown,
        kDown,
        " ",
        kEnter,
        kEsc,
        kEnter,
        reported,
        " ",
        Alt('P'),
        kEnter,
        reported,
        " ",
        Browsing(),
        [&] { failing.reset(); },
        kEnter,
        kEsc,
        AsksToSave(),
        kEnter});
  EXPECT_EQ(ByteAt(Get(kAreas), 272 + 120), 3);
  EXPECT_EQ(ByteAt(Get(kIndex), 14), 3);
}

TEST_F(MsgAreaEditorTest, BusyIndexIsNamedAndNothingIsWrittenUntilItIsFree) {
  // Area 3 was saved by a run that ended before its index copy was written.
  SetArea(3, {{131, Word(900)}});
  // The journal lists the numbers of areas whose index copy is still to be written.
  Put(kJournal, "3\r\n");
  const std::string areas = Get(kAreas);
  const std::string index = Get(kIndex);
  // Held from before the start, so the copy for area 3 cannot be made up then either and its
  // journal line has to stay.
  std::optional<Result<File>> node(FileOpenShared("C:\\HRB\\MESSAGES.IDX", OpenMode::kUpdate));
  const Step refused = [&] {
    EXPECT_THAT(Row(11), HasSubstr("MESSAGES.IDX is in use elsewhere, so nothing was saved"));
    EXPECT_EQ(Get(kAreas), areas);
    EXPECT_EQ(Get(kIndex), index);
    EXPECT_EQ(Get(kJournal), "3\r\n");
  };
  // Once the index is free, one save writes area 2 and also makes up for area 3.
  Edit({kDown, kEnter, kDown, kDown, kDown, " ", kEnter, kEsc, kEnter, refused, " ", Browsing(),
        [&] { node.reset(); }, kEnter, kEsc, AsksToSave(), kEnter});
  EXPECT_THAT(ChangedOffsets(areas, Get(kAreas)), ElementsAre(272 + 120));
  // Records 1 and 3 belong to areas 2 and 3.
  EXPECT_THAT(ChangedOffsets(index, Get(kIndex)), ElementsAre(14, 126 + 15, 126 + 16));
  EXPECT_FALSE(Exists(kJournal));
}

TEST_F(MsgAreaEditorTest, AChangeThatABusyIndexKeptFromBeingSavedIsOfferedAgainOnLeaving) {
  const std::string areas = Get(kAreas);
  std::optional<Result<File>> node(FileOpenShared("C:\\HRB\\MESSAGES.IDX", OpenMode::kUpdate));
  // Esc comes right after the index is free, without opening the form again. The change must still
  // count as unsaved, or it would be lost when the editor ends.
  Edit({kDown, kEnter, kDown, kDown, kDown, " ", kEnter, kEsc, kEnter, " ", Browsing(),
        [&] { node.reset(); }, kEsc, AsksToSave(), kEnter});
  EXPECT_THAT(ChangedOffsets(areas, Get(kAreas)), ElementsAre(272 + 120));
}

TEST_F(MsgAreaEditorTest, SaveCutShortBetweenTheFilesIsFinishedAtTheNextStart) {
  SetArea(2, {{120, Byte(5)}, {218, "Q"}});
  SetArea(3, {{131, Word(900)}});
  const std::string areas = Get(kAreas);
  // The areas file already has the new values and serves as the source. Area 2 has the first index
  // record and area 3 the third, at 2 * 63 = 126.
  const std::string index =
      With(With(Get(kIndex), {{14, Byte(5)}, {36, "Q"}}, 0), {{15, Word(900)}}, 126);
  Put(kJournal, "2\r\n3\r\n");
  // No key is pressed, so the start alone has to bring the index up to date and remove the
  // journal.
  Edit({Browsing()});
  EXPECT_EQ(Get(kAreas), areas);
  EXPECT_THAT(ChangedOffsets(index, Get(kIndex)), IsEmpty());
  EXPECT_FALSE(Exists(kJournal));
}

TEST_F(MsgAreaEditorTest, ShortFileEndsAtItsLastWholeRecord) {
  // Three whole records and 250 bytes of a fourth. That remainder reaches beyond its own byte 125,
  // so a change to all areas that took it for a record would show up at 816 + 125.
  const std::string before = Get(kAreas).substr(0, 3 * 272 + 250);
  Put(kAreas, before);
  Edit({kEnd, OnArea(3), kDown, OnArea(1), AltF(1), "4", kEnter, OnArea(3), Alt('D'), kEnter,
        kEnter, "12", kEnter, "9", kEnter, Sees(24, 1, "3 Areas changed.")});
  EXPECT_THAT(ChangedOffsets(before, Get(kAreas)), ElementsAre(125, 272 + 125, 544 + 125));
}

TEST_F(MsgAreaEditorTest, MissingFilesEndTheProgram) {
  // Gives the unit and statement of the fatal error as "unit:statement". The return type is
  // spelled out because the returns differ in type.
  const auto fatal_place = [](std::initializer_list<Step> steps) -> std::string {
    try {
      Edit(steps);
    } catch (const FatalFileError& fatal) {
      return Concat(static_cast<int>(fatal.unit), ':', fatal.statement);
    }
    return "none";
  };
  // The damage adds up from case to case. Each new fault is met earlier in the run than those
  // before it, so it is the one reported; the other order would hide the later cases.
  Put("KESTOV/HRBTOOLS.LNG", Get("KESTOV/HRBTOOLS.LNG").substr(0, 96 * 81));
  EXPECT_EQ(fatal_place({Alt('S'), kEnter, kEnter, kEnter}), "134:14");
  Remove(kIndex);
  EXPECT_EQ(fatal_place({AltF(10), "y", AltF(1), kEnter}), "110:4");
  Remove("HRB/ECHOMGR.HRB");
  // From here on no keys are needed, as the editor already fails while starting.
  EXPECT_EQ(fatal_place({}), "111:23");
  Put(kAreas, "");
  EXPECT_EQ(fatal_place({}), "109:7");
  Remove(kAreas);
  // A missing areas file ends the program with a printed line, whereas an empty one is a fatal
  // file error.
  EXPECT_THROW(Edit({}), ProgramEnd);
  EXPECT_EQ(Printed(), "MESSAGES.HRB missing.\n");
}

}  // namespace
}  // namespace kestov
