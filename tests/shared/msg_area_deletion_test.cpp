#include "shared/msg_area_deletion.h"

#include <array>
#include <cstdio>

#include "support/board_test.h"

namespace kestov {
namespace {

constexpr int kAreas = 150;

/// Every byte that does not matter is "U". Area 1 is local, area 2 has messages, and area 7's tag
/// is in mixed case.
class MsgAreaDeletionTest : public BoardTest {
 protected:
  MsgAreaDeletionTest() {
    std::string areas;
    for (int n = 1; n <= kAreas; ++n) {
      const std::string tag = n == 1 ? "" : n == 7 ? "Rail" : Concat("TAG", n);
      areas += Bytes(272, 'U').Counted(0, Concat("Area ", n)).Counted(31, tag).str();
    }
    Put("HRB/MESSAGES.HRB", areas);
    Put("HRB/MESSAGES.IDX", Index({150, 7, 1, 2, 7, 3}));
    Put("HRB/MSGBASE/MSGCOUNT.BBS", Bytes(2 * kAreas).Word(2, 256));
    Put("HRB/MSGBASE/MSGEXPRT.BBS", Bytes(kAreas, 'U'));
    Put("HRB/MSGBASE/MSGREPLY.BBS", Bytes(kAreas, 'U'));
    for (const char* file : {"1/MH00002", "1/MH00007", "1/MT00007", "2/MH00150"}) {
      Put(Concat("HRB/MSGBASE/AREA", file, ".BBS"), "data");
    }
  }

  static std::string Index(std::initializer_list<int> areas) {
    std::string index;
    for (const int area : areas) index += Bytes(63, 'U').Word(0, area).str();
    return index;
  }

  Outcome Delete(const std::string& list, int max_areas = kAreas) const {
    Put("KESTOV/MSGDEL.TXT", list);
    return DeleteMsgAreas(LoadedSuite(), max_areas, "C:\\HRB\\MSGBASE\\");
  }

  /// The name and content of every file of the host.
  std::map<std::string, std::string> HostFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Native("HRB"))) {
      const std::string path = entry.path().lexically_relative(Native(""));
      if (entry.is_regular_file()) files[path] = Get(path);
    }
    return files;
  }

  std::string Log() const { return ToUtf8(Get("KESTOV/KESTOV.LOG")); }

  /// The host's files as removing these areas in one run leaves them.
  static std::map<std::string, std::string> AfterRemoving(std::map<std::string, std::string> files,
                                                          std::initializer_list<int> areas) {
    Bytes cleared(272, 'U');
    cleared.Counted(0, "", 30).Counted(31, "", 75).Counted(107, "", 12).Byte(120, 0);
    cleared.Counted(162, "", 50).Byte(213, 0).Long(214, 0).Text(218, "A0");
    cleared.Text(223, std::string(35, '\0'));
    std::string& index = files["HRB/MESSAGES.IDX"];
    files["HRB/MESSAGES.BAK"] = index;
    for (const int area : areas) {
      files["HRB/MESSAGES.HRB"].replace((area - 1) * 272, 272, cleared);
      files["HRB/MSGBASE/MSGEXPRT.BBS"][area - 1] = 0;
      files["HRB/MSGBASE/MSGREPLY.BBS"][area - 1] = 0;
      for (const char* kind : {"MH", "MT"}) {
        std::array<char, 40> name{};
        std::snprintf(name.data(), name.size(), "HRB/MSGBASE/AREA%d/%s%05d.BBS",
                      (area - 1) / 100 + 1, kind, area);
        files.erase(name.data());
      }
      for (std::size_t entry = 0; entry < index.size();) {
        if (WordAt(index, entry) == area) {
          index.erase(entry, 63);
        } else {
          entry += 63;
        }
      }
    }
    return files;
  }
};

TEST_F(MsgAreaDeletionTest, ChangesExactlyWhatBelongsToTheRemovedAreas) {
  const auto expected = AfterRemoving(HostFiles(), {7, 150});
  EXPECT_EQ(Delete("rail\r\nTAG2\r\nTAG150\nTAG150\r\n"), Outcome::kDone);
  EXPECT_TRUE(HostFiles() == expected);

  const std::vector<std::string> report = Lines("KESTOV/MSGAREAS.DEL");
  EXPECT_THAT(
      std::vector(report.begin() + 4, report.end()),
      ElementsAre(" ", " Rail" + Blanks(43) + "Area 7", " TAG150" + Blanks(41) + "Area 150"));
  EXPECT_THAT(Log(), HasSubstr("  2 message areas removed♪◙"
                               "* 09:05  1 message areas not removed because not empty♪◙"
                               "* 09:05  1 message areas not found in message base♪◙"));
  EXPECT_FALSE(Exists("KESTOV/MSGDEL.TXT"));
}

TEST_F(MsgAreaDeletionTest, AnAreaWhoseFilesAreHeldStaysWholeAndListedForTheNextRun) {
  const auto after_first_run = AfterRemoving(HostFiles(), {150});
  std::optional<Result<File>> node(
      FileOpenShared("C:\\HRB\\MSGBASE\\AREA1\\MH00007.BBS", OpenMode::kUpdate));
  EXPECT_EQ(Delete("rail\r\nTAG150\r\n"), Outcome::kFailed);
  EXPECT_THAT(Log(), HasSubstr("MH00007.BBS: Sharing conflict"));
  EXPECT_TRUE(HostFiles() == after_first_run);
  EXPECT_EQ(Get("KESTOV/MSGDEL.TXT"), "rail\r\n");

  node.reset();
  EXPECT_EQ(DeleteMsgAreas(LoadedSuite(), kAreas, "C:\\HRB\\MSGBASE\\"), Outcome::kDone);
  EXPECT_TRUE(HostFiles() == AfterRemoving(after_first_run, {7}));
  EXPECT_FALSE(Exists("KESTOV/MSGDEL.TXT"));
  EXPECT_THAT(Lines("KESTOV/MSGAREAS.DEL").back(), " Rail" + Blanks(43) + "Area 7");
}

TEST_F(MsgAreaDeletionTest, OnlyAWholeTagWithinTheMaximumRemovesAnArea) {
  const auto before = HostFiles();
  EXPECT_EQ(Delete("\r\n TAG3\r\n;TAG3\r\nTAG3 \r\nTAG\r\nTAG150\r\n", 149), Outcome::kDone);
  EXPECT_TRUE(HostFiles() == before);
  EXPECT_THAT(Log(), HasSubstr("  3 message areas not found"));
}

TEST_F(MsgAreaDeletionTest, ALineThatCouldStandForSeveralAreasRemovesNone) {
  // The list gives a tag with control characters, as another board may send one, in its printable
  // form: here also another area's tag, or the form of a second such tag.
  const struct {
    const char* tag5;
    const char* tag6;
    const char* line;
  } cases[] = {{"TAG5", "Tag5", "tag5"},
               {"TAG5", "TAG5", "TAG5"},
               {"Tag\a5", "TAG 5", "TAG 5"},
               {"Tag\a5", "tag\t5", "Tag 5"}};
  for (const auto& [tag5, tag6, line] : cases) {
    Patch("HRB/MESSAGES.HRB",
          [&](Bytes& b) { b.Counted(4 * 272 + 31, tag5).Counted(5 * 272 + 31, tag6); });
    const auto before = HostFiles();
    EXPECT_EQ(Delete(Concat(line, "\r\n")), Outcome::kDone);
    EXPECT_TRUE(HostFiles() == before) << line;
    EXPECT_THAT(Log(), HasSubstr(Concat("  Not removed: this echo tag names several areas: 5, 6♪◙",
                                        "* 09:05  0 message areas removed♪◙",
                                        "* 09:05  0 message areas not removed because not empty♪◙",
                                        "* 09:05  0 message areas not found")))
        << line;
    Remove("KESTOV/KESTOV.LOG");
  }
  // Alone, the printable form names no area, and the tag as it is still names its own.
  Patch("HRB/MESSAGES.HRB", [](Bytes& b) { b.Counted(4 * 272 + 31, "TAG5"); });
  const auto before = HostFiles();
  EXPECT_EQ(Delete("TAG 5\r\ntag\t5\r\n"), Outcome::kDone);
  EXPECT_THAT(Log(), HasSubstr("  1 message areas not found"));
  EXPECT_TRUE(HostFiles() == AfterRemoving(before, {6}));
  EXPECT_EQ(Lines("KESTOV/MSGAREAS.DEL").back(), " tag 5" + Blanks(42) + "Area 6");
}

TEST_F(MsgAreaDeletionTest, AFailureBeforeTheIndexIsReplacedChangesNothingAndKeepsTheList) {
  Put("KESTOV/MSGAREAS.DEL", "the last report");
  const auto expect_fatal = [this](int statement) {
    const auto before = HostFiles();
    EXPECT_THAT(
        [this] { Delete("TAG3\r\nTAG150\r\n"); },
        testing::Throws<FatalFileError>(testing::Field(&FatalFileError::statement, statement)));
    EXPECT_TRUE(HostFiles() == before) << statement;
    EXPECT_TRUE(Exists("KESTOV/MSGDEL.TXT"));
    EXPECT_EQ(Get("KESTOV/MSGAREAS.DEL"), "the last report");
  };
  for (const auto& [file, statement] : {std::pair{"C:\\HRB\\MESSAGES.HRB", 29},
                                        {"C:\\HRB\\MSGBASE\\MSGREPLY.BBS", 35},
                                        {"C:\\HRB\\MESSAGES.IDX", 67}}) {
    const Result<File> other_writer = FileOpenShared(file, OpenMode::kUpdate);
    expect_fatal(statement);
  }
  MakeFull("HRB/MESSAGES.BAK");
  expect_fatal(87);
  Remove("HRB/MESSAGES.IDX");
  expect_fatal(37);
  // An area whose count cannot be read is not taken for empty.
  Put("HRB/MSGBASE/MSGCOUNT.BBS", Bytes(2 * kAreas - 1));
  expect_fatal(62);
}

TEST_F(MsgAreaDeletionTest, WithoutAHostConfigurationStrayCountsAreNotBelieved) {
  Remove("HRB/CONFIG.HRB");
  for (const char* file : {"MSGCOUNT.BBS", "MSGEXPRT.BBS", "MSGREPLY.BBS"}) {
    Put(Concat("KESTOV/", file), Bytes(2 * kAreas));
  }
  Put("KESTOV/MSGDEL.TXT", "RAIL\r\n");
  const auto before = HostFiles();
  EXPECT_EQ(DeleteMsgAreas(LoadedSuite(), kAreas, ""), Outcome::kFailed);
  EXPECT_TRUE(HostFiles() == before);
  EXPECT_TRUE(Exists("KESTOV/MSGDEL.TXT"));
  EXPECT_THAT(Log(), HasSubstr("Unable to locate the Harbex configuration"));
}

TEST_F(MsgAreaDeletionTest, ReportsWhatItCouldNotDo) {
  EXPECT_EQ(DeleteMsgAreas(LoadedSuite(), kAreas, ""), Outcome::kDone);
  EXPECT_THAT(Printed(), HasSubstr("There is no MSGDEL.TXT"));

  MakeFull("KESTOV/MSGAREAS.DEL");
  EXPECT_EQ(Delete("TAG3"), Outcome::kFailed);

  Remove("HRB/MESSAGES.HRB");
  EXPECT_EQ(Delete("TAG4"), Outcome::kFailed);
  EXPECT_TRUE(Exists("KESTOV/MSGDEL.TXT"));
}

}  // namespace
}  // namespace kestov
