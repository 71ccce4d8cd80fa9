/*
 * Edits the posting schedule through queued keys and compares the control file, a plain row of
 * 160-byte events, with the bytes expected. The fixture sets the host's limits and the default
 * sender before each test. Changes pass through two stages that the tests keep apart: Enter stores
 * a field in the event, and a later save writes the events to the file.
 */
#include "config/schedule/post_events.h"

#include "support/board_test.h"

namespace kestov {
namespace {

constexpr const char* kControl = "KESTOV/HRBPOST.CTL";
constexpr Key kClear = key::Alt('C');
constexpr Key kEnter = key::kEnter;

class PostEventsTest : public BoardTest {
 protected:
  PostEventsTest() {
    SetHostMaxima(10, 50000);
    Configure([](Bytes& b) { b.Text(746, "Ann Sysop", 35).Byte(1146, 0); });
  }

  static std::string Event(int number) {
    // Bytes 120 and 159 are not zero, so that an edit which fails to carry them over shows up in
    // the comparison.
    return Bytes(160)
        .Long(0, 2026300)
        .Text(4, Concat("NEWS", number, ".TXT"), 12)
        .Word(16, number)
        .Byte(18, 2)
        .Byte(19, 3)
        .Text(20, "News", 30)
        .Text(50, "Ann", 35)
        .Text(85, "All", 35)
        .Byte(120, 129)
        .Text(121, "", 35)
        .Byte(159, 7);
  }

  static std::string Events(int count) {
    std::string events;
    for (int number = 1; number <= count; ++number) events += Event(number);
    return events;
  }

  static Step Sees(const std::string& text) {
    return [=] { EXPECT_THAT(Screen(), HasSubstr(text)); };
  }

  static void Edit() { EditPostEvents(LoadedSuite()); }
};

TEST_F(PostEventsTest, OnlyYCreatesTheFile) {
  // Enter alone does not accept the offered answer, so no file may appear. The "y" below creates
  // an empty one.
  Type({Sees("Create it? [Y]"), kEnter});
  Edit();
  EXPECT_FALSE(Exists(kControl));
  Type({"y", kEnter, key::kDel, Sees("Nothing is scheduled")});
  Edit();
  EXPECT_EQ(Get(kControl), "");
}

TEST_F(PostEventsTest, ANewEventStartsEmptyAndItsFieldsAreChecked) {
  Put(kControl, Events(1));
  // 60000 is above the host's maximum and becomes 50000. The "9" typed further on becomes 7 in the
  // same way.
  Type({key::kIns, kEnter, "60000", kEnter, "      ", key::kRight, kEnter, kEnter});
  // The names fail for a path, a drive, a base of nine characters and an empty base.
  for (const char* name : {"..\\a.txt", "c:a.txt", "ninechars.t", ".txt"}) {
    Type({name, kEnter, Sees(Concat("file name: '", StrUpperCase(name), '\'')), kClear});
  }
  Type({"rules.txt", kEnter, "9", kEnter, kEnter, "rules", kEnter, kEnter, kEnter, "House rules",
        kEnter, key::kEsc, "Y", Sees("  2 50000 Week RULES.TXT      7 RULES")});
  Edit();
  EXPECT_EQ(Get(kControl), Event(1) + Bytes(160)
                                          .Text(4, "RULES.TXT", 12)
                                          .Word(16, 50000)
                                          .Byte(18, 2)
                                          .Byte(19, 7)
                                          .Text(20, "RULES", 30)
                                          .Text(50, "Ann Sysop", 35)
                                          .Text(85, "All", 35)
                                          .Text(121, "House rules", 35)
                                          .str());
}

TEST_F(PostEventsTest, OnlyEnterStoresAndOnlyYSaves) {
  Put(kControl, Events(2));
  // kTab and kDown leave a field without storing what was typed, so this kEsc brings no question
  // about saving.
  Type({key::kEnd, kEnter, "9", key::kTab, " ", key::kDown, key::kEsc, Sees("Yes   2026300")});
  Type({kEnter, "9", kEnter, key::kEsc, Sees("Save changes? [Y]"), kEnter});
  Type({[this] { EXPECT_EQ(Get(kControl), Events(2)); }});
  Type({kEnter, key::kUp, "bob", kEnter, key::kEsc, "y", Sees("Yes   Never")});
  Edit();
  // The refused 9 is gone and the word at 16 is still 2. Saving the changed event sets its date to
  // 0, which the list shows as "Never".
  EXPECT_EQ(Get(kControl), Event(1) + Bytes(Event(2)).Long(0, 0).Text(85, "BOB").str());
}

TEST_F(PostEventsTest, ANewEventThatIsSavedTwiceKeepsItsOwnRecord) {
  Configure([](Bytes& b) { b.Byte(1146, 2); });
  Put(kControl, Events(1));
  Type({key::kIns, "5", kEnter, key::CtrlF(10),
        [this] { EXPECT_EQ(WordAt(Get(kControl), 176), 5); }, key::kUp, "6", kEnter});
  Edit();
  // The second save must overwrite the new record at 160 and not append another: 2 * 160 = 320.
  ASSERT_EQ(Get(kControl).size(), 320);
  EXPECT_THAT(Get(kControl), StartsWith(Event(1)));
  EXPECT_EQ(WordAt(Get(kControl), 176), 6);
}

TEST_F(PostEventsTest, DeletingKeepsTheOtherEventsInOrder) {
  Put(kControl, Events(5));
  // kDown and kRight each move one event on, to the third. Enter at the question keeps it and "y"
  // deletes it.
  Type({key::kDown, key::kRight, key::kDel, kEnter, key::kDel, "y"});
  Edit();
  EXPECT_EQ(Get(kControl), Event(1) + Event(2) + Event(4) + Event(5));
  EXPECT_FALSE(Exists("KESTOV/HRBPOST.$$$"));
  Type({key::F(8), "Y", Sees("Nothing is scheduled")});
  Edit();
  EXPECT_EQ(Get(kControl), "");
}

TEST_F(PostEventsTest, AFullScheduleIsPagedAndTakesNoMore) {
  Put(kControl, Events(255));
  // A page has 19 rows, from 4 to 22, so the second starts with event 20. At the end kPgDn goes no
  // further.
  Type({key::kIns, key::kPgDn, [] { EXPECT_EQ(At(4, 2, 3), " 20"); }, key::kEnd, key::kPgDn,
        [] { EXPECT_EQ(At(22, 2, 3), "255"); }, key::F(1), Sees("The posting schedule")});
  Edit();
  EXPECT_EQ(Bells(), 1);
}

TEST_F(PostEventsTest, AFailedSaveIsReportedAndLeavesNoTornEvent) {
  Put(kControl, Events(2));
  {
    // Three events need 480 bytes, so the third breaks off after 80. The file must then be back at
    // its old 320.
    const FileSizeLimit nearly_full(400);
    Type({key::kIns, "5", kEnter, key::kEsc, "y", Sees("Disk is full")});
    Edit();
  }
  EXPECT_EQ(Get(kControl), Events(2));
}

}  // namespace
}  // namespace kestov
