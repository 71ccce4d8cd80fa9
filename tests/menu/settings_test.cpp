#include "menu/cleanup_settings.h"
#include "menu/settings_report.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;

constexpr char kSettings[] = "KESTOV/KSTVFILE.CFG";

/// Twenty areas: "Games", a CD-ROM area, "[Unsorted]" without a path, and unused ones.
class CleanupTest : public BoardTest {
 protected:
  CleanupTest() {
    Put("HRB/FILES.HRB", Bytes(20 * 128)
                             .Counted(0, "Games")
                             .Word(41, 2)
                             .Counted(128, "Disc")
                             .Word(128 + 41, 1)
                             .Counted(256, "[Unsorted]"));
    Put("HRB/FILEPATH.HRB", Bytes(512).Byte(145, 1));
    Put(kSettings, Bytes(21 * 61).Byte(5, 7).Text(6, "ftp://kept").Byte(20 * 61 + 2, 1));
  }

  static void Edit() { EditCleanupSettings(LoadedSuite(), {.max_file_areas = 20}); }
};

TEST_F(CleanupTest, RecordsAreAddedAfterTheLastWholeOne) {
  Remove(kSettings);
  EnsureCleanupRecords(LoadedSuite(), 2);
  EXPECT_EQ(Get(kSettings), Bytes(122).Word(0, 1).Word(61, 2).str());

  const std::string whole(61, 'w');
  Put(kSettings, whole + std::string(40, 't'));
  EnsureCleanupRecords(LoadedSuite(), 3);
  EnsureCleanupRecords(LoadedSuite(), 1);
  EXPECT_EQ(Get(kSettings), whole + Bytes(122).Word(0, 2).Word(61, 3).str());
}

TEST_F(CleanupTest, SavesTheThreeValuesAndNothingElse) {
  const std::string before = Get(kSettings);
  Type({kSpace,
        [] { EXPECT_EQ(At(5, 23, 8), "║ √Games"); },
        Alt('A'),
        "300",
        kTab,
        kEnter,
        Alt('D'),
        "9",
        kEsc,
        kDown,
        kEnter,
        [] { EXPECT_THAT(Row(24), HasSubstr("CD-ROM")); },
        kDown,
        kEnter,
        kDown,
        kEnter,
        [] { EXPECT_THAT(Row(24), HasSubstr("not in use")); },
        kPgDn,
        Alt('D'),
        "12",
        kEnter,
        kPgDn,
        [] { EXPECT_EQ(ColourAt(5, 56), 112); },
        F(1),
        [] { EXPECT_THAT(Row(3), HasSubstr("Clean-up settings")); },
        kEsc,
        kEsc,
        "y"});
  Edit();
  EXPECT_EQ(Get(kSettings),
            Bytes(before).Byte(2, 1).Byte(3, 255).Byte(124, 1).Byte(19 * 61 + 4, 12).str());

  Configure([](Bytes& b) { b.Byte(1146, 2); });
  Type({Alt('R'), kEsc});
  Edit();
  EXPECT_EQ(Get(kSettings), before);
}

TEST_F(CleanupTest, ChangesSinceTheLastSaveAreDroppedUnlessConfirmed) {
  Type({kSpace, F(10), kSpace, kEsc, [] { EXPECT_EQ(At(11, 32, 18), "Save changes (Y/n)"); }, "n"});
  Edit();
  EXPECT_EQ(ByteAt(Get(kSettings), 2), 1);
}

TEST_F(CleanupTest, ReportListsTheMarkedAreas) {
  Suite suite = LoadedSuite();
  Put(kSettings, Bytes(122).Byte(2, 1).Byte(3, 24).Byte(4, 255).Byte(64, 6));
  Type({[&] {
    EXPECT_THAT(Lines("KESTOV/KESTOV.TMP"),
                ElementsAre("   1 Games                          Months:  24 D/Loads: 255 "));
  }});
  ViewCleanupReport(suite);
  EXPECT_FALSE(Exists("KESTOV/KESTOV.TMP"));

  Put(kSettings, "");
  Type({[] { EXPECT_THAT(Row(24), HasSubstr("missing or empty")); }});
  ViewCleanupReport(suite);
}

using ConfigReportTest = BoardTest;

TEST_F(ConfigReportTest, ShowsTheConfigurationThatIsOnDisk) {
  Suite suite = LoadedSuite();
  Configure([](Bytes& b) {
    b.Byte(1721, 1).Long(884, 51226).Text(1775, "SEVEN.LST").Text(1787, std::string(32, '\0'));
  });
  std::vector<std::string> lines;
  const auto read_report = [&] { lines = Lines("KESTOV/KESTOV.TMP"); };
  Type({read_report});
  ViewConfigReport(suite);
  ASSERT_EQ(lines.size(), 35U);
  EXPECT_EQ(lines[4], "Log file       : C:\\KESTOV\\KESTOV.LOG");
  EXPECT_EQ(lines[8], "Archiver       : ZIP            - Parms -ao" + Blanks(27));
  EXPECT_EQ(lines[15], "Group list 1   :               Groups: 0 .. 255");
  EXPECT_EQ(lines[21], "Group list 7   : SEVEN.LST     Groups: Global only");
  EXPECT_EQ(lines[27], "Highest level  : 65000");
  EXPECT_EQ(lines[31], "General flags  : 0 0 0 0 1 0 1 1");
  EXPECT_EQ(lines[34], "Last run/level : 51226");
  EXPECT_EQ(suite.config.archiver, 1);

  Configure([](Bytes& b) { b.Byte(1721, 200); });
  Type({read_report});
  ViewConfigReport(suite);
  EXPECT_EQ(TrimRight(lines[8]), "Archiver       :");
}

}  // namespace
}  // namespace kestov
