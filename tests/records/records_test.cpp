#include "records/history.h"
#include "records/host_files.h"
#include "records/host_messages.h"
#include "shared/program.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using RecordsTest = BoardTest;

TEST_F(RecordsTest, TheDefaultConfigurationByteForByte) {
  Bytes expected(2346);
  expected.Text(0, "", 40).Text(40, "*SBOX", 75).Text(115, "", 45).Long(168, 65000);
  expected.Text(172, "<Offline>", 16).Byte(189, 38).Byte(306, 11).Word(307, 1).Byte(415, 126);
  expected.Word(298, 30).Word(300, 23).Word(302, 27).Word(304, 31);
  expected.Word(416, 9).Word(418, 15).Word(420, 14).Word(422, 10).Word(456, 30);
  expected.Text(458, "ALLFILES.LSTNEWFILES.LST")
      .Text(746, "", 35)
      .Text(781, "Not Described Yet", 50);
  expected.Text(831, "C:\\HRB\\", 45).Word(1088, 21).Byte(1090, 48).Text(1091, "C:\\DELETED\\", 45);
  expected.Word(1144, 1).Byte(1146, 64).Text(1147, "NEWS", 12).Byte(1159, 255);
  expected.Text(1160, "EXCLUDE.CTL", 12).Text(1229, "  C:\\IM\\LOGS\\", 47).Word(1431, 21);
  expected.Text(1433, "ECHOTAG ").Text(1445, std::string(26, '\xFF')).Byte(1477, 12);
  expected.Byte(1718, 255).Byte(1719, 252).Text(1722, "", 45).Text(2048, "", 8).Text(2060, "", 12);
  for (const int at : {192, 245, 309, 362}) expected.Text(at, "C:\\KESTOV\\", 45);
  for (const int at : {160, 237, 290, 354, 407, 876, 1136, 1192, 1200, 1208, 1276, 1767}) {
    expected.Text(at, "", 8);
  }
  const std::string all_groups(32, '\xFF');
  expected.Text(424, all_groups);
  for (int k = 0; k < 6; ++k) {
    for (const int at : {482, 1775}) expected.Text(at + 44 * k, Blanks(12) + all_groups);
  }
  int at = 1478 - 30;
  for (const char* text :
       {"-ao", "a -tm", "a -ey", "-oct -a", "A /O WA /L", "a:q", "a /m4", "a -m4 -ep"}) {
    expected.Text(at += 30, text, 30);
  }

  Put("KESTOV/KESTOV.CFG", "an older one");
  WriteDefaultConfig();
  EXPECT_THAT(ChangedOffsets(expected.str(), Get("KESTOV/KESTOV.CFG")), IsEmpty());
}

TEST_F(RecordsTest, SetUpInTheRootAndInTooDeepADirectory) {
  std::filesystem::current_path(Native(""));
  MountDrives();
  WriteDefaultConfig();
  EXPECT_EQ(Get("KESTOV.CFG").substr(309, 5), "C:\\  ");

  const std::string deep(42, 'D');
  std::filesystem::create_directory(Native(deep));
  std::filesystem::current_path(Native(deep));
  MountDrives();
  EXPECT_THROW(WriteDefaultConfig(), ProgramEnd);
  EXPECT_THAT(Printed(), HasSubstr("at most 45 characters"));
  EXPECT_FALSE(Exists(deep + "/KESTOV.CFG"));
}

TEST_F(RecordsTest, OnlyWholeRecordsAreReadAndUnknownBytesSurviveAnUpdate) {
  const std::string before = Bytes(128, '\xEE').str() + Bytes(100, 't').str();
  Put("HRB/FILES.HRB", before);
  auto file = *RecordFile<HostFileArea>::Open("C:\\HRB\\FILES.HRB", OpenMode::kUpdate);
  EXPECT_EQ(file.ReadAll()->Count(), 1);
  EXPECT_EQ(file.Read(1)->name.text().size(), 30U);
  for (const int number : {0, 2}) EXPECT_FALSE(file.Update(number, [](HostFileArea&) {}));

  ASSERT_TRUE(file.Update(1, [](HostFileArea& area) { area.list_access.level += 50000; }));
  EXPECT_THAT(ChangedOffsets(before, Get("HRB/FILES.HRB")), ElementsAre(43, 44));
  EXPECT_EQ(WordAt(Get("HRB/FILES.HRB"), 43), 65535);
}

TEST_F(RecordsTest, AWriteThatCannotLengthenTheFileTakesBackWhatItAdded) {
  const std::string before = Bytes(256, 'a').str();
  Put("HRB/FILES.HRB", before);
  auto file = *RecordFile<HostFileArea>::Open("C:\\HRB\\FILES.HRB", OpenMode::kUpdate);
  const HostFileArea area{};
  const FileSizeLimit limit(300);
  const std::vector<Status> writes{file.Append(area), file.Write(3, area), file.Write(5, area)};
  for (const Status& written : writes) EXPECT_EQ(written.code(), DosErrorCode::kDiskFull);
  EXPECT_EQ(Get("HRB/FILES.HRB"), before);

  // What lay within the old length is written; only the part beyond it is taken back.
  EXPECT_FALSE(file.WriteAll(std::vector(2, area), 2));
  EXPECT_EQ(Get("HRB/FILES.HRB"), Concat(before.substr(0, 128), BytesOf(area)));
  EXPECT_TRUE(file.Write(1, area));
}

TEST_F(RecordsTest, APassOverAFileSeesEveryWholeRecordOnce) {
  Bytes counts(2 * 600 + 1);
  for (int area = 1; area <= 600; ++area) counts.Word(2 * (area - 1), area);
  Put("HRB/MSGBASE/MSGCOUNT.BBS", counts);
  const auto file = *RecordFile<HostAreaMsgCounts>::Open("C:\\HRB\\MSGBASE\\MSGCOUNT.BBS");
  std::vector<int> seen;
  ASSERT_TRUE(file.ForEach([&seen](HostAreaMsgCounts count) { seen.push_back(count); }));
  ASSERT_EQ(seen.size(), 600U);
  for (int area = 1; area <= 600; ++area) EXPECT_EQ(seen[area - 1], area);
}

TEST(Records, OddEncodings) {
  KestovConfig config{};
  UpgradeRule rule{};
  rule.required_level = 20;
  config.SetRule(0, rule);
  config.SetRule(6, rule);
  EXPECT_EQ(LongAt(BytesOf(config), 888), 20);
  EXPECT_EQ(LongAt(BytesOf(config), 888 + 124), 20);
  EXPECT_EQ(config.Rule(6).required_level, 20);

  HostPackedDate date;
  date = Date{1996, 3, 5};
  EXPECT_EQ(WordAt(BytesOf(date), 0), 4 + 2 * 32 + 16 * 512);

  HostMsgArea area{};
  area.seen_by.Toggle(9);
  EXPECT_EQ(ByteAt(BytesOf(area), 215), 1);

  const char* const lengths = "312831303130313130313031";
  EXPECT_EQ(DayOfYearIndex({1997, 3, 1}, lengths), 60);
  EXPECT_EQ(DayOfYearIndex({2000, 3, 1}, lengths), 59);
}

}  // namespace
}  // namespace kestov
