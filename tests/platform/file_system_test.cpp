#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/process.h"
#include "platform/signals.h"
#include "primitives/files.h"
#include "support/board_test.h"

namespace kestov {
namespace {

namespace fs = std::filesystem;
using enum DosErrorCode;
using FileSystemTest = BoardTest;
using ProcessTest = BoardTest;

TEST_F(FileSystemTest, PathsMatchInAnyCaseAndStayInsideTheDrive) {
  Put("data/MixedCase/files.hrb", "x");
  for (const char* path : {R"(C:\DATA\MIXEDCASE\FILES.HRB)", R"(c:/data\\mixedcase/Files.Hrb)",
                           R"(..\..\..\DATA\.\MIXEDCASE\FILES.HRB)"}) {
    EXPECT_TRUE(FileExists(path)) << path;
  }
  const std::pair<std::string, DosErrorCode> failures[] = {
      {R"(C:\..\..\ETC\PASSWD)", kPathNotFound},
      {R"(C:\DATA\NONE)", kFileNotFound},
      {R"(Q:\FILE)", kInvalidDrive},
      {R"(C:\DATA)", kAccessDenied},
      {std::string(65, 'A'), kBadFileName},
      {"", kBadFileName}};
  for (const auto& [path, code] : failures) EXPECT_EQ(FileOpenShared(path).code(), code) << path;
  EXPECT_EQ(DirCurrent(), R"(C:\KESTOV\)");
}

TEST_F(FileSystemTest, ALargeDirectoryFollowsOwnAndOthersChanges) {
  for (int i = 0; i < 300; ++i) Put(Concat("big/Page", i, ".Htm"), "");
  EXPECT_TRUE(FileExists(R"(\BIG\PAGE299.HTM)"));
  ASSERT_TRUE(FileCreate(R"(\BIG\Ours.Htm)"));
  ASSERT_TRUE(FileDelete(R"(\BIG\PAGE1.HTM)"));
  EXPECT_TRUE(Exists("big/Ours.Htm") && FileExists(R"(\BIG\OURS.HTM)"));
  EXPECT_FALSE(FileExists(R"(\BIG\PAGE1.HTM)"));
  Sleep(std::chrono::milliseconds(20));
  Put("big/Theirs.Htm", "");
  ASSERT_TRUE(FileDelete(R"(\BIG\Page2.Htm)"));  // Ours comes on top of theirs.
  EXPECT_TRUE(FileExists(R"(\BIG\THEIRS.HTM)"));
  EXPECT_EQ(FileCount(R"(\BIG\)"), 300);
  EXPECT_THAT(DirNames(R"(\BIG)", "t*.htm"), ElementsAre("THEIRS.HTM"));
}

TEST_F(FileSystemTest, AWriterShutsOutOtherWritersButNoReader) {
  Put("KESTOV/HELD.DAT", "precious");
  const Result<File> holder = FileOpenShared("HELD.DAT", OpenMode::kUpdate);
  for (const OpenMode mode :
       {OpenMode::kUpdate, OpenMode::kCreate, OpenMode::kReplace, OpenMode::kAppend}) {
    EXPECT_EQ(FileOpenShared("HELD.DAT", mode).code(), kSharingConflict);
  }
  EXPECT_EQ(FileDelete("HELD.DAT").code(), kSharingConflict);

  if (fork() == 0) {
    const auto refusal = FileOpenShared("HELD.DAT", OpenMode::kUpdate).code();
    _exit(FileOpenShared("HELD.DAT") ? static_cast<int>(refusal) : 0);
  }
  int status = 0;
  wait(&status);
  EXPECT_EQ(WEXITSTATUS(status), 86);
  EXPECT_EQ(Get("KESTOV/HELD.DAT"), "precious");
}

TEST_F(FileSystemTest, AReplacementKeepsNameAndPermissionsOrLeavesNoTrace) {
  Put("d/Old.txt", "old");
  Put("d/Old.$$$", "a bystander");
  const Result<File> bystander = FileOpenShared(R"(\D\OLD.$$$)", OpenMode::kUpdate);
  fs::permissions(Native("d/Old.txt"), fs::perms(0640));
  ASSERT_TRUE(FileOpenShared(R"(\D\OLD.TXT)", OpenMode::kReplace)->Write(0, "abandoned"));
  EXPECT_EQ(Get("d/Old.txt"), "old");

  ASSERT_TRUE(FileReplace(R"(\D\OLD.TXT)", "new"));
  EXPECT_EQ(Get("d/Old.txt"), "new");
  Result<File> remade = FileOpenShared(R"(\D\OLD.TXT)", OpenMode::kRemake);
  ASSERT_TRUE(remade && remade->Write(0, "remade"));
  EXPECT_EQ(FileOpenShared(R"(\D\OLD.TXT)", OpenMode::kUpdate).code(), kSharingConflict);
  ASSERT_TRUE(remade->Close());
  EXPECT_EQ(Get("d/Old.txt"), "remade");
  EXPECT_EQ(fs::status(Native("d/Old.txt")).permissions(), fs::perms(0640));
  EXPECT_EQ(Get("d/Old.$$$"), "a bystander");
  EXPECT_EQ(FileCount(R"(\D)"), 2);

  // Respelt, it is the same file under the name as given.
  ASSERT_TRUE(FileRespell(R"(\D\OLD.TXT)"));
  EXPECT_EQ(Get("d/OLD.TXT"), "remade");
  EXPECT_EQ(fs::status(Native("d/OLD.TXT")).permissions(), fs::perms(0640));
  EXPECT_FALSE(Exists("d/Old.txt"));

  // A new file has no name until it is whole; one that took the name meanwhile is replaced.
  Result<File> late = FileOpenShared(R"(\D\Late.txt)", OpenMode::kRemake);
  ASSERT_TRUE(late && late->Write(0, "ours"));
  EXPECT_EQ(FileCount(R"(\D)"), 2);
  Put("d/Late.txt", "theirs");
  ASSERT_TRUE(late->Close());
  EXPECT_EQ(Get("d/Late.txt"), "ours");
  EXPECT_THAT(DirNames(R"(\D)", "*"), ElementsAre("LATE.TXT", "OLD.$$$", "OLD.TXT"));
}

TEST_F(FileSystemTest, AReplacementThatKeepsThePreviousFileChangesNothingUntilItIsWhole) {
  Put("d/Rep.Txt", "old");
  Put("d/Rep.Bak", "older");
  const auto open = [](OpenMode mode) {
    Result<File> file = FileOpenKeepingPrevious(R"(\D\REP.TXT)", R"(\D\REP.BAK)", mode);
    EXPECT_TRUE(!file || file->Write(0, "new"));
    return file;
  };
  ASSERT_TRUE(open(OpenMode::kRemake));  // Dropped before it is whole.
  EXPECT_EQ(Get("d/Rep.Txt"), "old");
  EXPECT_EQ(Get("d/Rep.Bak"), "older");
  {
    const Result<File> node = FileOpenShared(R"(\D\REP.BAK)", OpenMode::kUpdate);
    EXPECT_EQ(open(OpenMode::kRemake).code(), kSharingConflict);
  }
  for (const OpenMode mode : {OpenMode::kRemake, OpenMode::kReplace}) {
    ASSERT_TRUE(open(mode)->Close());
    EXPECT_EQ(Get("d/Rep.Txt"), "new");
    EXPECT_EQ(Get("d/Rep.Bak"), mode == OpenMode::kRemake ? "old" : "new");
  }
  // With no file to keep, no older copy may pass for it.
  Remove("d/Rep.Txt");
  ASSERT_TRUE(open(OpenMode::kRemake)->Close());
  EXPECT_THAT(DirNames(R"(\D)", "*"), ElementsAre("REP.TXT"));
}

TEST_F(FileSystemTest, WorkFilesLeftByAKillAreTakenOverButNoOtherFile) {
  Put("d/List.txt", "old");
  Put("d/List.$$$", "left by a kill");
  Put("d/List.$1", "left while the first was held");
  Put("elsewhere", "not to be emptied");
  fs::create_symlink(Native("elsewhere"), Native("d/Link.$$$"));
  ASSERT_TRUE(FileReplace(R"(\D\LIST.TXT)", "new"));
  ASSERT_TRUE(FileReplace(R"(\D\Link.txt)", "linked"));
  EXPECT_EQ(Get("d/List.txt"), "new");
  EXPECT_EQ(Get("d/Link.txt"), "linked");
  EXPECT_EQ(Get("elsewhere"), "not to be emptied");
  EXPECT_THAT(DirNames(R"(\D)", "*"), ElementsAre("LINK.$$$", "LINK.TXT", "LIST.TXT"));
}

TEST_F(FileSystemTest, ATerminationSignalRemovesTheWorkFilesInProgress) {
  Put("d/Cut.txt", "old");
  if (fork() == 0) {
    InstallSignalHandlers();
    Result<File> first = FileOpenShared(R"(\D\CUT.TXT)", OpenMode::kReplace);
    Result<File> second = FileOpenShared(R"(\D\NEW.TXT)", OpenMode::kReplace);
    if (first && second && first->Write(0, "half") && second->Write(0, "new")) raise(SIGTERM);
    _exit(1);
  }
  int status = 0;
  wait(&status);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(Get("d/Cut.txt"), "old");
  EXPECT_THAT(DirNames(R"(\D)", "*"), ElementsAre("CUT.TXT"));
}

TEST_F(FileSystemTest, ATerminationSignalInAHoldActsWhenTheHoldEnds) {
  Put("d/Held.txt", "old");
  if (fork() == 0) {
    InstallSignalHandlers();
    Result<File> work = FileOpenShared(R"(\D\HELD.TXT)", OpenMode::kRemake);
    {
      const TerminationHold hold;
      raise(SIGTERM);
      std::ignore = FileReplace(R"(\D\AFTER.TXT)", "in the hold");
    }
    _exit(1);
  }
  int status = 0;
  wait(&status);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(Get("d/AFTER.TXT"), "in the hold");
  EXPECT_EQ(Get("d/Held.txt"), "old");
  EXPECT_THAT(DirNames(R"(\D)", "*"), ElementsAre("AFTER.TXT", "HELD.TXT"));
}

TEST_F(FileSystemTest, CopyAndRenameLoseNothing) {
  Put("KESTOV/A.DAT", std::string(600'000, 'a'));
  fs::last_write_time(Native("KESTOV/A.DAT"),
                      fs::file_time_type::clock::now() - std::chrono::hours(99));
  ASSERT_TRUE(FileCopy("A.DAT", "B.DAT"));
  EXPECT_EQ(FileOpenShared("B.DAT")->Stamp(), FileOpenShared("A.DAT")->Stamp());
  EXPECT_EQ(FileCopy("A.DAT", R"(c:\kestov\a.dat)").code(), kAccessDenied);
  EXPECT_EQ(FileRename("A.DAT", "b.dat").code(), kFileExists);
  EXPECT_EQ(Get("KESTOV/A.DAT").size(), 600'000U);
  EXPECT_TRUE(Get("KESTOV/A.DAT") == Get("KESTOV/B.DAT"));
}

TEST_F(ProcessTest, AWrapperBesideADosToolGetsItsArgumentsUnread) {
  Put("HRB/TOOL.EXE", "MZ");
  EXPECT_TRUE(ProgramExists(R"(C:\HRB\TOOL)"));
  EXPECT_EQ(RunCommand({R"(C:\HRB\TOOL)"}).code(), kAccessDenied);
  EXPECT_EQ(RunCommand({"NO-SUCH-TOOL"}).code(), kFileNotFound);

  PutScript("HRB/tool", R"(printf '%s\n' "$@" > args; exit 3)");
  EXPECT_EQ(
      RunCommand({R"(C:\HRB\TOOL)", {"two words; $(id)"}, {R"(C:\HRB\tool.exe)"}}).ValueOr(-1), 3);
  EXPECT_EQ(Get("KESTOV/args"), "two words; $(id)\n" + Native("HRB/TOOL.EXE").string() + '\n');
}

}  // namespace
}  // namespace kestov
