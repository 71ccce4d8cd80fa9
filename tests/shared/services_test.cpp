#include "shared/files_bbs.h"
#include "shared/host.h"
#include "shared/log.h"
#include "shared/program.h"
#include "shared/screen_pair.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using ServicesTest = BoardTest;

TEST_F(ServicesTest, TheEnvironmentNamesTheDirectoriesBeforeTheConfiguration) {
  Configure([](Bytes& b) { b.Text(831, "C:\\BOARD", 45).Text(192, "NOT VALID", 45); });
  EXPECT_EQ(LoadedSuite().host_directory, "C:\\BOARD\\");
  EXPECT_EQ(LoadedSuite().log_path, "C:\\KESTOV\\KESTOV.LOG");
  setenv("HRB", " c:\\h rb", 1);
  EXPECT_EQ(LoadedSuite().host_directory, "C:\\HRB\\");
  setenv("KESTOV", "q:\\x", 1);
  EXPECT_THROW(LoadedSuite(), ProgramEnd);
  EXPECT_EQ(Printed(),
            "KESTOV.CFG not in Q:\\X as specified on environment variable\n"
            "Drive Q: has no directory. Set KESTOV_DRIVE_Q to the one that is Q:\\\n");
}

TEST_F(ServicesTest, TheLogGetsWholeLinesAndNeverStopsARun) {
  Suite suite = LoadedSuite();
  WriteLogHeader(suite, "Title");
  WriteLog(suite, "one\r\n* forged");
  EXPECT_EQ(Get("KESTOV/KESTOV.LOG"),
            " \r\n-------- Mon 21 Dec 2026, Title\r\n* 09:05  one  * forged\r\n");

  suite.log_path = "C:\\NONE\\KESTOV.LOG";
  testing::internal::CaptureStderr();
  WriteLog(suite, "lost");
  WriteLog(suite, "shown", Echo::kYes);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Cannot write the log C:\\NONE\\KESTOV.LOG: Path not found\n");
  EXPECT_EQ(Printed(), "shown\n");
}

TEST_F(ServicesTest, HostVersionCodesAndAreaSums) {
  EXPECT_TRUE(ReadHostVersion("C:\\HRB\\")->IsSupported());
  Put("HRB/CONSTANT.HRB", Bytes(163).Counted(0, "1.479"));
  EXPECT_FALSE(ReadHostVersion("C:\\HRB\\")->IsSupported());

  EXPECT_EQ(FormatColourCode(30), "\vb1E");
  EXPECT_EQ(StripCodes("xAbybCzCd  ", "AbCd"), "xyz ");

  Put("HRB/FILEBASE/AREA3/FLH00250.BBS", Bytes(128).Byte(6, 32).Long(22, 1).str() +
                                             Bytes(128).Long(22, 100).Word(30, 40000).str() +
                                             Bytes(128).Long(22, 3700).str());
  const AreaFileStats stats = *GetAreaFileStats(BuildAreaHeaderPath("C:\\HRB\\FILEBASE\\", 250));
  EXPECT_THAT((std::vector{stats.files, stats.smallest_bytes, stats.largest_kilobytes,
                           stats.kilobytes, stats.downloads}),
              ElementsAre(2, 100, 4, 5, 40000));
}

TEST_F(ServicesTest, AFileListEntryCannotBeForgedByItsDescription) {
  FileArea area{};
  area.path.download_path = "C:\\HRB\\";
  HostFileHeader header{};
  header.name = "TOOL.ZIP";
  header.description_length = 75;
  auto list = *FilesBbsWriter::Create(area, ListForm::kLong);
  list.Add(header, "a\r\nFAKE.ZIP " + Repeat('b', 40) + ' ' + Repeat('c', 21));
  ASSERT_TRUE(list.Finish());
  EXPECT_THAT(Lines("HRB/FILES.BBS"), ElementsAre("TOOL.ZIP     a  FAKE.ZIP " + Repeat('b', 40),
                                                  "             |" + Repeat('c', 21)));
}

TEST_F(ServicesTest, AScreenPairDiffersOnlyWhereToldAndReportsAFullDisk) {
  auto pair = *ScreenPair::Create("S.ANS", "S.ASC");
  pair.Line(ansi::kBrightRed, "a", TabStop{4, 11}, 7, Either{"!", "?"});
  ASSERT_TRUE(pair.Close());
  EXPECT_EQ(Get("KESTOV/S.ANS"), "\x1B[1;31ma  7!\r\n");
  EXPECT_EQ(Get("KESTOV/S.ASC"), "a  7?\r\n");

  MakeFull("KESTOV/S.ASC");
  pair = *ScreenPair::Create("S.ANS", "S.ASC");
  pair.Line("x");
  EXPECT_EQ(pair.Close().code(), DosErrorCode::kDiskFull);
}

}  // namespace
}  // namespace kestov
