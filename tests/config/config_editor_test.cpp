/*
 * Drives the configuration editor from a script and checks the screen and the stored record. Type,
 * Press, Enter, ExpectAt and ExpectStatus line up keys and checks in order, and Edit then plays
 * them in one session. A check written directly in a test therefore runs before or after the
 * session, and one that belongs in the middle is passed to Type as a function. Expected records
 * start from the bytes before the edit and change just the offsets that the script should touch,
 * so an unwanted change elsewhere fails the test.
 */
#include "config/editor/config_editor.h"

#include <set>

#include "config/form_test.h"

namespace kestov {
namespace {

using namespace key;

class ConfigEditorTest : public FormTest {
 protected:
  // The suite is asked for again in each session, so a test can change its files between two
  // calls.
  static void Edit() { EditConfiguration(LoadedSuite()); }

  /// Saves on leaving, and gives the record as it was before.
  Bytes EditAndSave() const {
    // Copied before the session starts. The caller's changes to the copy are complete before
    // ExpectConfig reads the file again.
    const Bytes before(Config());
    Type({kEsc, "y"});
    Edit();
    return before;
  }

  void ExpectConfig(const Bytes& expected) const {
    EXPECT_THAT(ChangedOffsets(expected.str(), Config()), IsEmpty());
  }
};

TEST_F(ConfigEditorTest, EnterWalksThroughAFreshConfigurationAndChangesNothing) {
  const std::string before = Config();
  // The page has 34 fields, so 34 Enters go once round it and end on the first field's hint again.
  Press(kEnter, 34);
  ExpectStatus("header files for CD-ROM");
  // One more Enter each for the question about KESTOV and for two directories that are missing.
  Type({kPgDn});
  Press(kEnter, 10 + 3);
  ExpectStatus("has no description");
  Type({kPgDn});
  Press(kEnter, 12 * 4 + 4 + 1);
  ExpectStatus("group list 1.");
  Type({kPgDn});
  // Ten rules of eight fields, which again ends where it began.
  Press(kEnter, 80);
  ExpectAt(24, 56, "[Rule 1] ");
  Type({kPgDn});
  Press(kEnter, 20);
  ExpectStatus("news text");
  Type({F(10), kPgDn});
  ExpectAt(1, 2, "[General]");
  Edit();
  EXPECT_THAT(ChangedOffsets(before, Config()), IsEmpty());
}

TEST_F(ConfigEditorTest, OddStoredValuesAreShownAndKept) {
  Configure([](Bytes& b) {
    // These values lie outside what the fields accept or offer. Word 456, for one, is limited to
    // 255 when typed. Passing over them with Enter must not bring them into range.
    b.Word(456, 1000).Byte(1284, 200).Word(307, -3).Byte(1721, 99).Word(298, 158);
    b.Text(1147, "NEWSLETTER12").Text(40, std::string(75, '~')).Text(172, "  Away", 16);
  });
  const std::string before = Config();
  ExpectAt(18, 30, "200 ");
  Press(kEnter, 34);
  Type({kPgDn, kUp, kUp, kUp, kEnter, kPgDn, kUp, kUp, kUp, kEnter, kEnter});
  ExpectStatus("archived lists are moved");
  Type({kPgDn, kPgDn});
  Press(kEnter, 20);
  Type({F(10)});
  Edit();
  EXPECT_THAT(ChangedOffsets(before, Config()), IsEmpty());
}

TEST_F(ConfigEditorTest, EachSwitchOfTheGeneralPageOwnsOneBit) {
  struct Switch {
    int field;
    int offset;
    int mask;
  };
  // Field numbers count from 0 at the top of the page, so the same number of Downs leads to the
  // field.
  const Switch switches[] = {{0, 415, 128}, {1, 415, 1},     {2, 415, 32},   {3, 306, 32},
                             {4, 415, 16},  {9, 306, 4},     {10, 1146, 32}, {12, 1146, 2},
                             {13, 306, 1},  {17, 415, 64},   {18, 415, 8},   {19, 415, 2},
                             {20, 415, 4},  {21, 306, 16},   {22, 1159, 32}, {23, 306, 128},
                             {24, 306, 64}, {26, 1146, 128}, {27, 1146, 16}, {28, 1146, 64},
                             {30, 1146, 1}, {32, 1159, 128}, {33, 1159, 64}};
  const std::string fresh = Config();
  for (const auto& [field, offset, mask] : switches) {
    SCOPED_TRACE(field);
    // Each switch starts from the same record, or the changes would add up.
    Put("KESTOV/KESTOV.CFG", fresh);
    Press(kDown, field);
    // Space turns the switch over, Enter accepts it and F10 saves.
    Type({kSpace, kEnter, F(10), kEsc});
    Edit();
    // Exclusive or fits both directions, whether the fresh record has the bit set or clear.
    ExpectConfig(Bytes(fresh).Byte(offset, ByteAt(fresh, offset) ^ mask));
  }
}

TEST_F(ConfigEditorTest, GeneralPageLimitsNumbersAndStepsChoices) {
  // Gives the fields known starting values. Choice 2 in byte 1284 is the last one, so a single
  // Space has to wrap round to 0.
  Configure([](Bytes& b) { b.Long(168, 10).Byte(1146, 128).Byte(1284, 2); });
  Press(kDown, 5);
  Enter("70000");
  // Two dots are refused and the cursor stays, so new.txt goes into the same field.
  Enter("a.b.c");
  ExpectStatus("not a valid file name");
  Enter("new.txt");
  Enter("all.txt");
  // Numbers out of range are moved to the nearest limit: 300 and 999 become 255, 0 becomes 1, 50
  // becomes 39 and 256 becomes 255.
  Enter("300");
  Press(kDown, 2);
  Enter("999");
  Press(kDown, 2);
  Enter("0");
  // No Enter follows: a choice field takes effect with Space alone, unlike the yes/no fields.
  Type({kSpace, kDown});
  Enter("50");
  Press(kDown, 8);
  Type({kSpace, kSpace, kDown, "n", kEnter, kDown, kDown});
  ExpectAt(11, 70, "3  ╔══╝");
  Enter("42");
  Type({kDown});
  Enter("256");
  ExpectConfig(EditAndSave()
                   .Long(168, 65000)
                   .Text(470, "NEW.TXT", 12)
                   .Text(458, "ALL.TXT", 12)
                   .Word(456, 255)
                   .Byte(1090, 255)
                   .Word(1431, 1)
                   .Byte(1284, 0)
                   .Byte(189, 39)
                   .Word(307, 3)
                   .Byte(1146, 0)
                   .Word(1719, 0)
                   .Word(1144, 42)
                   .Byte(1430, 255));
}

TEST_F(ConfigEditorTest, WithoutFileListsTheirFieldsArePassedOver) {
  // Turns the file lists off. Their fields then read [Not Used], and every way of moving, arrows
  // as well as Home and End, has to step over them.
  Type({kDown, kDown, "n", kEnter});
  ExpectAt(9, 30, "[Not Used]  ");
  Press(kDown, 3);
  ExpectStatus("offline");
  Type({kRight, kUp, kLeft});
  ExpectStatus("counts as new");
  Type({kHome, kEnd});
  ExpectStatus("download level");
  Type({kPgDn, kPgDn});
  ExpectAt(14, 3, "[Not Used]          ");
  ExpectAt(3, 34, "Select file group");
  Type({kEsc});
  ExpectStatus("file that is offline");
  Type({kEsc, "n"});
  Edit();
}

TEST_F(ConfigEditorTest, OnlyEnterStoresAndLeavingAsksAboutChanges) {
  const std::string before = Config();
  // Space changes what is shown, but without Enter the record keeps No, as the return to this page
  // proves.
  Type({kSpace, kTab});
  ExpectAt(3, 30, "Yes");
  // Going back from the first page leads to the fifth. The x typed there is also dropped, so the
  // session ends without a question.
  Type({kPgUp});
  ExpectAt(23, 72, "[Page 5]");
  Type({"x", kTab});
  ExpectAt(3, 31, "XEWS");
  Type({kPgDn});
  ExpectAt(3, 30, "No ");
  Type({kEsc});
  Edit();
  EXPECT_EQ(Bells(), 0);

  Type({"y", kEnter, kEsc});
  ExpectAt(12, 30, "Save Changes");
  // The first Esc withdraws the question and returns to the form, the second asks again, and n
  // discards the change.
  Type({kEsc, kEsc, "n"});
  Edit();
  EXPECT_EQ(Config(), before);

  // The second y is typed but not entered when F10 saves, so the file gains bit 128 and not bit 1:
  // 126 becomes 254.
  Type({"y", kEnter, "y", F(10)});
  ExpectAt(23, 64, "[Saved]");
  Type({[&] { ExpectConfig(Bytes(before).Byte(415, 126 + 128)); }, "y", kEnter});
  ExpectAt(23, 64, "───────");
  // Leads to field 12, bit 2 of byte 1146. Once that is on, Esc saves without asking, which is why
  // no answer follows it.
  Press(kDown, 10);
  Type({"y", kEnter, kEsc});
  Edit();
  ExpectConfig(Bytes(before).Byte(415, 255).Byte(1146, 64 + 2));
}

TEST_F(ConfigEditorTest, PathsAreCheckedOnceAndTidied) {
  // Creates the directory, so that it exists but lacks the files the editor looks for.
  Put("OTHER/FILE", "");
  Configure([](Bytes& b) { b.Text(245, "C:\\OLD\\", 45); });
  Type({kPgDn});
  Enter("None");
  Enter("");
  ExpectStatus("cannot work without");
  Enter("c:\\other");
  ExpectStatus("KESTOV is not in this directory");
  // The first answer refuses the directory, Enter brings the question up again and y accepts it.
  Type({"n", kEnter, "y"});
  Enter("c:\\other");
  ExpectStatus("CONSTANT.HRB is not in");
  Type({"n", kDown});
  // Tidying puts names in capitals, removes the doubled backslash and ends a directory with one.
  // The file name on the next line loses its trailing backslash instead.
  Enter("c:\\\\hrb");
  Enter("q:\\top.txt\\");
  Enter("");
  ExpectStatus("log needs a directory");
  // A missing drive brings a warning, and a second Enter keeps the path all the same. The missing
  // directory further down works the same way.
  Enter("q:\\logs");
  ExpectStatus("Drive Q: does not exist");
  Type({kEnter});
  Enter("");
  Enter("*BOX");
  ExpectStatus("After a single *");
  // A slash and one character fill the line with that character, 74 of them in a field of 75
  // bytes.
  Enter("/=");
  Enter("c:\\none");
  ExpectStatus("no such directory");
  Type({kEnter});
  Enter("");
  ExpectConfig(EditAndSave()
                   .Text(781, "None", 50)
                   .Text(309, "C:\\OTHER\\", 45)
                   .Text(362, "C:\\HRB\\", 45)
                   .Text(115, "Q:\\TOP.TXT", 45)
                   .Text(192, "Q:\\LOGS\\", 45)
                   .Text(245, "C:\\OTHER\\", 45)
                   .Text(40, std::string(74, '='), 75)
                   .Text(1091, "C:\\NONE\\", 45)
                   .Text(1231, "", 45));
}

TEST_F(ConfigEditorTest, FileListsPageEditsAGroupListAndTheArchiver) {
  Configure([](Bytes& b) { b.Byte(1146, 128); });
  Type({kPgDn, kPgDn});
  // Eight lists of five fields lie before list 9.
  Press(kEnter, 8 * 5);
  Enter("games.lst");
  // The picker works on a set of 32 bytes, one bit per group. Minus clears it, and Down and Space
  // then turn on a single group, stored as 64 in the first byte.
  Type({"-", kDown, kSpace, kEnter, kSpace, kEnter});
  // Cut to 255. It is list 9's byte, eight after the first list's byte at 1219.
  Enter("300");
  Enter("new.lst");
  ExpectAt(11, 3, "GAMES.LST    1                              Long  255  NEW     ");
  // Going upwards, a picker that is closed with Esc does not send the cursor down again.
  Type({kUp, kUp, kUp, kUp, kEsc});
  ExpectStatus("group list 9.");
  // From the first field Up wraps to the end of the page, where three spaces step the archiver to
  // choice 3.
  Type({kHome, kUp, kUp, "   ", kEnter});
  ExpectAt(19, 41, "a -ey");
  Enter("-x");
  Enter("c:\\kestov");
  ExpectStatus("not the current one");
  Enter("c:\\hrb");
  // The Long switches take one bit per list, highest bit first, so list 9 owns the 128 in the
  // second byte, 1720.
  ExpectConfig(EditAndSave()
                   .Text(1863, "GAMES.LST", 12)
                   .Text(1875, std::string(32, '\0'))
                   .Byte(1875, 64)
                   .Byte(1720, 128)
                   .Byte(1227, 255)
                   .Text(1200, "NEW", 8)
                   .Byte(1721, 3)
                   .Text(1538, "-x", 30)
                   .Text(1722, "C:\\HRB\\", 45));
}

TEST_F(ConfigEditorTest, UpgradeRulesAreLimitedAndStoredUnsigned) {
  Type({kPgUp, kPgUp});
  // Six rules of eight fields are passed to reach rule 7.
  Press(kDown, 6 * 8);
  Enter("70000");
  // A new level below the old one brings a warning but is stored.
  Enter("20");
  ExpectStatus("demotes");
  // 33000 is cut to 32000, while the other four values above 32767 have to survive as unsigned
  // words. Rule 7 takes 123456 at 1008 and its level at 1012, the reverse of the other rules'
  // order.
  for (const char* text : {"123456", "40000", "50000", "60000", "33000", "40001"}) Enter(text);
  Type({kUp, kUp});
  ExpectAt(24, 59, "[Rule 7]");
  ExpectConfig(EditAndSave()
                   .Long(1008, 123456)
                   .Long(1012, 65000)
                   .Word(1016, 50000)
                   .Word(1018, 60000)
                   .Word(1020, 32000)
                   .Word(1022, 40000)
                   .Long(1024, 20)
                   .Word(1184, 40001));

  // A second session reads the file back and must not show the large words as negative numbers.
  Type({kPgUp, kPgUp});
  ExpectAt(11, 3, " 7  65000       20    123456     40000      50000     60000    32000  40001");
  Edit();
}

TEST_F(ConfigEditorTest, MiscellaneousPageStoresNamesArgumentsAndColours) {
  Type({kPgUp});
  Enter("today");
  Enter("7");
  Type({kSpace, kDown, "y", kEnter});
  Enter("ninechars.x");
  ExpectStatus("not a valid file name");
  Enter("skip.ctl");
  Enter("5");
  // Arguments are stored trimmed and in capitals. The empty last entry has to leave the whole
  // alphabet at 1445.
  for (const char* text : {" -a ", "-b", "-c", "-d", "tags", ""}) Enter(text);
  // Checked during the session, because the chosen colour must show on the screen at once.
  Type({kDown, kEnter, [] { EXPECT_EQ(ColourAt(1, 1), 31); }});
  Press(kEnter, 6);
  Type({kRight, kEnter, kUp});
  ExpectConfig(EditAndSave()
                   .Text(1147, "TODAY", 12)
                   .Word(1088, 7)
                   .Byte(306, 9)
                   .Byte(1146, 64 + 4)
                   .Text(1160, "SKIP.CTL", 12)
                   .Byte(1477, 5)
                   .Text(1285, "-A", 45)
                   .Text(1330, "-B", 35)
                   .Text(1365, "-C", 45)
                   .Text(1410, "-D", 20)
                   .Text(1433, "TAGS", 8)
                   .Text(1445, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                   .Word(298, 31)
                   .Word(422, 26));
}

TEST_F(ConfigEditorTest, EveryFieldHasAHintAndAHelpTopic) {
  Configure([](Bytes& b) { b.Byte(1146, 128).Byte(1721, 1); });
  std::set<std::string> topics;
  const auto look_at_field = [&] {
    // Row 24 holds the hint. The help window is closed again so that the next key reaches the
    // form.
    Type({[] { EXPECT_NE(Row(24), ""); }, F(1), [&] { topics.insert(HelpTitle()); }, kEsc});
  };
  const auto walk = [&](int fields, Key onward) {
    for (int field = 0; field < fields; ++field) {
      look_at_field();
      Type({onward});
    }
    Type({kPgDn});
  };
  walk(34, kDown);
  walk(10, kDown);
  // Up from the first field wraps to the last one, which is looked at before the walk starts.
  Type({kUp});
  look_at_field();
  Type({kDown});
  walk(64, kEnter);
  // One rule is enough, since the ten rules have the same eight fields.
  walk(8, kEnter);
  walk(20, kEnter);
  Edit();

  // The set keeps each title once, so fields that share a topic count once: the 64 fields of the
  // third page have six topics.
  EXPECT_EQ(topics.size(), 34U + 10 + 6 + 2 + 14);
  EXPECT_THAT(topics, testing::Each(Not(HasSubstr("no topic"))));
  EXPECT_THAT(topics, testing::Each(Not(HasSubstr("five pages"))));
}

TEST_F(ConfigEditorTest, AFieldThatTheTopicTableLacksGetsTheGeneralHelp) {
  ExpectHelp("Headers for CD-ROM areas");
  Edit();
  // Puts topic 0 into the table entry for the first field, in the language file's 81-byte records.
  // F1 then falls back to the general help.
  Patch("KESTOV/KESTOV.LNG", [](Bytes& b) { b.Text(1213 * 81, "   0"); });
  Type({F(1)});
  ExpectAt(1, 1, "Configuration Editor help");
  Edit();
}

TEST_F(ConfigEditorTest, MissingGroupsOrHelpDoNotCostTheEdits) {
  ASSERT_TRUE(FileDelete("C:\\HRB\\FILEGRP.HRB"));
  ASSERT_TRUE(FileDelete("KSTVHELP.IDX"));
  // The change is made before the help and the group list fail, and it still has to be saved at
  // the end.
  Type({"y", kEnter, F(1)});
  ExpectStatus("Cannot show the help. KSTVHELP.IDX: ");
  Type({kPgDn, kPgDn, kEnter});
  ExpectStatus("Cannot show the file groups. FILEGRP.HRB: ");
  Enter("7");
  ExpectConfig(EditAndSave().Byte(415, 126 + 128).Byte(1219, 7));
}

TEST_F(ConfigEditorTest, EditsStayPendingWhileAnotherProgramHoldsTheFile) {
  // With bit 2 set, Esc saves without a question, so the held file is met at once.
  Configure([](Bytes& b) { b.Byte(1146, 2); });
  const Bytes before(Config());
  // Optional, so that the script can open the file after the editor has read it and let it go in
  // mid-session.
  std::optional<Result<File>> held;
  Type({"y", kEnter, [&] { held = FileOpenShared("KESTOV.CFG", OpenMode::kUpdate); }, kEsc});
  ExpectStatus("Not saved");
  // After the failed save, Esc asks instead of saving by itself, and the pending change is still
  // there to be stored.
  Type({[&] { held.reset(); }, kEsc});
  ExpectAt(12, 30, "Save Changes");
  Type({"y"});
  Edit();
  ExpectConfig(Bytes(before).Byte(415, 126 + 128));
}

TEST_F(ConfigEditorTest, ASaveThatFailsIsFatal) {
  // Unlike a file in use, which leaves the editor running, a full disk ends the session with an
  // exception.
  Type({"y", kEnter, [this] { MakeFull("KESTOV/KESTOV.CFG"); }, F(10)});
  EXPECT_THROW(Edit(), FatalFileError);
}

}  // namespace
}  // namespace kestov
