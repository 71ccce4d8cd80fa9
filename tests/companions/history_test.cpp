/*
 * Runs the history generator for chosen dates and compares the files it keeps byte by byte: one
 * 156-byte record a day in KESTOV.HST, one 908-byte record an area in MSGBASE.HST and one 7-byte
 * entry a month in HRBHIST.IDX. The fixture sets up three message areas, and most checks follow
 * the third, BOATS, whose count of runs without messages reveals a day counted twice or not at
 * all. The later tests interrupt, starve or block a run and then expect the next one to complete
 * the files without repeating anything.
 */
#include <thread>
#include <tuple>

#include "companions/history/history_generator.h"
#include "support/board_test.h"

namespace kestov {
namespace {

Bytes Echo(std::string_view tag) {
  return Bytes(272).Counted(0, "Echo").Counted(31, tag).Byte(120, 2);
}
// Marked like an echo area, but without name or tag.
Bytes Unused() { return Bytes(272).Byte(120, 2); }

class HistoryTest : public BoardTest {
 protected:
  HistoryTest() {
    SetHostMaxima(20, 3);
    // Three areas of 272 bytes each. Their tags differ in case, while the history stores them in
    // capitals.
    Put("HRB/MESSAGES.HRB", Bytes(272).Counted(0, "Local chat").str() +
                                Echo("cars").Byte(223, 2).Byte(224, 7).str() + Echo("BOATS").str());
    // One word per area: 40000 messages for the first, 5 for cars and none for BOATS.
    Put("HRB/MSGBASE/MSGCOUNT.BBS", Bytes(6).Word(0, 40000).Word(2, 5));
    // This fills the second 192-byte record, the one cars names in its byte 223. The values 2, 250
    // and 14 turn up again at 85, 87 and 89 of that area's history.
    Put("HRB/ECHOMGR.HRB", Bytes(384).Word(192, 2).Word(194, 250).Word(196, 14));
  }

  // The time of day is fixed, so two runs for the same date can be compared byte for byte.
  static Outcome RunOn(Date date, const std::string& tail = "") {
    SetClock({date, {1, 2, 3}});
    return RunHistoryGenerator(tail);
  }

  // Records count from 1, so the third area starts at 2 * 908 = 1816.
  std::string Area(int record) const {
    return Get("KESTOV/MSGBASE.HST").substr((record - 1) * 908, 908);
  }
};

TEST_F(HistoryTest, TheDayRecordCountsCallsAndAges) {
  const auto call = [](int node, int speed, int in, int out) {
    return Bytes(128).Byte(0, node).Long(99, speed).Word(103, in).Word(105, out).str();
  };
  const auto born = [](int year) {
    return Bytes(320).Word(122, year).Byte(124, 3).Byte(125, 5).str();
  };
  Put("HRB/YESTER.BBS",
      call(1, 14400, 2350, 10) + call(10, 14400, 900, 900) + call(1, 57600, 5, 130));
  // All five users enter the total at 128, but the birth years 0 and 2027 give no age, so just
  // three of them appear in the age groups.
  Put("USERS/USERSEXT.BBS", born(2007) + born(2006) + born(1950) + born(0) + born(2027));
  // Points the generator to another directory for the user files, where USERSEXT.BBS was put
  // above.
  Patch("HRB/CONFIG.HRB", [](Bytes& b) { b.Counted(757, "C:\\USERS\\"); });
  Put("HRB/FILES.HRB", Bytes(256).Counted(128, "Games"));

  EXPECT_EQ(RunOn({2027, 3, 5}), Outcome::kDone);
  Bytes expected(156);
  // The date is stored as day, month, year and the time as 1:02:03. Bytes not set here must be
  // zero.
  expected.Long(0, 5032027).Long(4, 10203).Word(8, 20).Word(10, 3).Word(20, 3).Word(22, 1);
  // Word 90 is the minutes online. 2350 to 0010 crosses midnight and gives 20, 0005 to 0130 gives
  // 85, and the call from 0900 to 0900 adds nothing: 105.
  expected.Word(34, 2).Word(66, 21).Word(88, 1).Word(90, 105).Word(108, 1).Word(110, 2);
  expected.Long(128, 5).Long(136, 1).Long(140, 1).Long(152, 1);
  EXPECT_THAT(ChangedOffsets(expected.str(), Get("KESTOV/KESTOV.HST")), IsEmpty());

  // Without a caller file the second day takes over the first day's figures from byte 24 on, the
  // 105 minutes included.
  Remove("HRB/YESTER.BBS");
  RunOn({2027, 3, 6});
  EXPECT_EQ(Get("KESTOV/KESTOV.HST").substr(156 + 24), expected.str().substr(24));
}

TEST_F(HistoryTest, OneRecordADayAndOneIndexEntryAMonth) {
  RunOn({2025, 12, 31});
  RunOn({2026, 12, 30}, "/F");
  RunOn({2026, 12, 31});
  // /NOM leaves the message areas out, so their date at 851 stays at 31 December while the day
  // record is still added.
  RunOn({2027, 1, 1}, "/NOM");
  EXPECT_THAT(Printed(), EndsWith("■ Rebuilding HRBHIST.IDX...\n"
                                  "■ Message base history generation completed\n"));
  const std::string areas = Get("KESTOV/MSGBASE.HST");
  EXPECT_EQ(LongAt(areas, 851), 20261231);
  EXPECT_EQ(RunOn({2027, 1, 1}), Outcome::kDone);
  EXPECT_THAT(Printed(), EndsWith("■ Maintenance already run for today!\n"));
  EXPECT_EQ(Get("KESTOV/MSGBASE.HST"), areas);
  // A forced run replaces the record of its day, which is why four dates give four records after
  // five completed runs.
  RunOn({2027, 1, 1}, "/F");

  EXPECT_EQ(Get("KESTOV/KESTOV.HST").size(), 4U * 156);
  // An entry holds the first record of its month, then month and year. Record 3 shares December
  // 2026 with record 2 and gets none, and the two Decembers are told apart by their year.
  EXPECT_EQ(Get("KESTOV/HRBHIST.IDX"), Bytes(7).Long(0, 1).Byte(4, 12).Word(5, 2025).str() +
                                           Bytes(7).Long(0, 2).Byte(4, 12).Word(5, 2026).str() +
                                           Bytes(7).Long(0, 4).Byte(4, 1).Word(5, 2027).str());
}

TEST_F(HistoryTest, AreasAreFollowedThroughRenumberingRemovalAndGrowth) {
  RunOn({2026, 12, 30});
  RunOn({2026, 12, 31});
  // BOATS has no messages, so word 113 has counted both runs.
  EXPECT_EQ(WordAt(Area(3), 113), 2);
  EXPECT_EQ(LongAt(Area(3), 79), 20261230);

  // Cars moves from area 2 to 4, BOATS disappears, NEW becomes area 5 and the maximum grows to
  // match.
  SetHostMaxima(20, 5);
  Put("HRB/MESSAGES.HRB", Bytes(272).Counted(0, "Local chat").str() + Unused().str() +
                              Unused().str() + Echo("Cars").Byte(223, 2).Byte(224, 3).str() +
                              Echo("NEW").str());
  Put("HRB/MSGBASE/MSGCOUNT.BBS", Bytes(10).Word(6, 4).Word(8, 9));
  EXPECT_EQ(RunOn({2027, 1, 1}), Outcome::kDone);

  Bytes cars(908);
  cars.Text(0, "CARS", 75)
      .Word(75, 4)
      .Word(77, 5)
      .Byte(83, 2)
      .Word(85, 2)
      .Word(87, 250)
      .Word(89, 14);
  // Words 115 and 117 give the new area number 4 and the old number 2. The history record itself
  // keeps its place, because the area is recognised by its tag.
  cars.Word(115, 4).Word(117, 2).Word(119, 4).Word(847, 5).Word(849, 5).Long(851, 20270101);
  EXPECT_THAT(ChangedOffsets(cars.str(), Area(2)), IsEmpty());
  EXPECT_EQ(WordAt(Area(1), 77), 40000);
  // BOATS keeps its record after removal, with 0 as its present number and 3 as its former one.
  EXPECT_THAT((std::vector{ByteAt(Area(3), 84), WordAt(Area(3), 115), WordAt(Area(3), 117)}),
              ElementsAre(32, 0, 3));
  EXPECT_EQ(Area(5).substr(0, 77), Bytes(77).Text(0, "NEW", 75).Word(75, 9).str());
  EXPECT_THAT(Get("KESTOV/KESTOV.LOG"), HasSubstr(" 2 message base misses occured"));
}

TEST_F(HistoryTest, WhatCannotBeReadOrWrittenHarmsNoHistory) {
  RunOn({2026, 12, 1});
  const std::string before = Get("KESTOV/MSGBASE.HST");
  Remove("HRB/MSGBASE/MSGCOUNT.BBS");
  EXPECT_EQ(RunOn({2026, 12, 2}), Outcome::kFailed);
  // A maximum of 2 is below the three areas already in the history, and the run must end rather
  // than cut them off.
  SetHostMaxima(20, 2);
  EXPECT_THROW(RunOn({2026, 12, 3}), ProgramEnd);
  EXPECT_EQ(Get("KESTOV/MSGBASE.HST"), before);

  MakeFull("KESTOV/KESTOV.HST");
  // With /NOM the run gets past the areas to the day file, which is the one that is full.
  EXPECT_THROW(RunOn({2026, 12, 4}, "/NOM"), ProgramEnd);
  EXPECT_THAT(Get("KESTOV/KESTOV.LOG"), HasSubstr("KESTOV.HST: Disk is full"));
}

TEST_F(HistoryTest, ADayThatCannotBeStoredWholeIsNotStoredAtAll) {
  RunOn({2026, 12, 1});
  const std::string days = Get("KESTOV/KESTOV.HST");
  const std::string areas = Get("KESTOV/MSGBASE.HST");
  // The first limit tears the day record, the second lets it through but not the areas.
  for (const int limit : {200, 2000}) {
    {
      // Two day records take 312 bytes, more than the first limit. The second has room for them
      // but not for the 3 * 908 = 2724 bytes of the areas. The inner block lifts the limit before
      // the files are checked.
      const FileSizeLimit nearly_full(limit);
      EXPECT_THROW(RunOn({2026, 12, 2}), ProgramEnd) << limit;
    }
    EXPECT_THAT(Printed(), EndsWith("Disk is full\n"));
    EXPECT_EQ(Get("KESTOV/KESTOV.HST"), days) << limit;
    EXPECT_EQ(Get("KESTOV/MSGBASE.HST"), areas) << limit;
    EXPECT_FALSE(Exists("KESTOV/MSGBASE.$$$"));
  }
  EXPECT_EQ(RunOn({2026, 12, 2}), Outcome::kDone);
  EXPECT_EQ(Get("KESTOV/KESTOV.HST").size(), 2U * 156);
  // Two, not four: the failed attempts left no trace in the count.
  EXPECT_EQ(WordAt(Area(3), 113), 2);
}

TEST_F(HistoryTest, ARunStoppedBetweenTheAreasAndTheDayIsFinishedWithoutCountingTwice) {
  RunOn({2026, 12, 1});
  const std::string first_day = Get("KESTOV/KESTOV.HST");
  EXPECT_EQ(RunOn({2026, 12, 2}), Outcome::kDone);
  const std::string days = Get("KESTOV/KESTOV.HST");
  const std::string areas = Get("KESTOV/MSGBASE.HST");
  // As a run leaves it that stops once the area history is in place, before the day is stored.
  Put("KESTOV/KESTOV.HST", first_day);
  // The areas already carry this date, so the run adds the missing day and leaves them alone.
  EXPECT_EQ(RunOn({2026, 12, 2}), Outcome::kDone);
  EXPECT_EQ(Get("KESTOV/KESTOV.HST"), days);
  EXPECT_EQ(Get("KESTOV/MSGBASE.HST"), areas);
  EXPECT_EQ(WordAt(Area(3), 113), 2);
  // A forced run counts the day again, as it always has.
  EXPECT_EQ(RunOn({2026, 12, 2}, "/F"), Outcome::kDone);
  EXPECT_EQ(WordAt(Area(3), 113), 3);
}

TEST_F(HistoryTest, AnIndexThatCouldNotBeWrittenIsPutRightByTheNextRun) {
  RunOn({2026, 12, 30});
  const std::string month = Get("KESTOV/HRBHIST.IDX");
  {
    const Result<File> held = FileOpenShared("C:\\KESTOV\\HRBHIST.IDX", OpenMode::kUpdate);
    // Within the month the index stays as it is, and is not written at all.
    EXPECT_EQ(RunOn({2026, 12, 31}), Outcome::kDone);
    EXPECT_EQ(RunOn({2027, 1, 1}), Outcome::kFailed);
    EXPECT_THAT(Printed(), HasSubstr("HRBHIST.IDX: Sharing conflict"));
  }
  EXPECT_EQ(Get("KESTOV/HRBHIST.IDX"), month);
  // The day was stored although the index was not, so this run finds its work done but still adds
  // the entry for January, which begins at record 3.
  EXPECT_EQ(RunOn({2027, 1, 1}), Outcome::kDone);
  EXPECT_THAT(Printed(), EndsWith("■ Maintenance already run for today!\n"
                                  "■ Rebuilding HRBHIST.IDX...\n"));
  EXPECT_EQ(Get("KESTOV/HRBHIST.IDX"), month + Bytes(7).Long(0, 3).Byte(4, 1).Word(5, 2027).str());
}

TEST_F(HistoryTest, ASecondRunWaitsForTheFirstAndFindsTheDayDone) {
  RunOn({2026, 12, 20});
  SetClock({{2026, 12, 21}, {1, 2, 3}});
  const std::string days_path = "C:\\KESTOV\\KESTOV.HST";
  const std::string days = Get("KESTOV/KESTOV.HST");
  const std::string areas = Get("KESTOV/MSGBASE.HST");
  {
    // Held longer than a run waits: it gives up, and changes nothing.
    const Result<File> held = FileOpenShared(days_path, OpenMode::kUpdate);
    const ProgramRun run = Run("KSTVHIST");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("KESTOV.HST: Sharing conflict"));
    EXPECT_EQ(Get("KESTOV/KESTOV.HST"), days);
    EXPECT_EQ(Get("KESTOV/MSGBASE.HST"), areas);
  }

  // Both runs start while the file is held a moment; whichever comes second finds the day done.
  Result<File> held = FileOpenShared(days_path, OpenMode::kUpdate);
  // Releases the file after half a second, while both programs are waiting for it. The thread uses
  // held by reference, so it has to be joined before held goes out of scope.
  std::thread let_go([&held] {
    Sleep(std::chrono::milliseconds(500));
    std::ignore = held->Close();
  });
  // The shell starts one program in the background and the other beside it, and waits for both.
  const ProgramRun runs = Run("KSTVHIST & KSTVHIST; wait");
  let_go.join();
  EXPECT_THAT(runs.output, HasSubstr("already run for today"));
  EXPECT_EQ(Get("KESTOV/KESTOV.HST").size(), 2U * 156);
  EXPECT_EQ(WordAt(Area(3), 113), 2);
}

}  // namespace
}  // namespace kestov
