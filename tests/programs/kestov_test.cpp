#include "support/board_test.h"
#include "support/tmux.h"

namespace kestov {
namespace {

using KestovProgramTest = BoardTest;

TEST_F(KestovProgramTest, PrintsPlainLinesFromCronAndDrawsInATerminal) {
  UseSampleBoard();
  const ProgramRun run = Run("KESTOV nos");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.output, HasSubstr("\n■ Total file list name is ALLFILES.LST\n"));
  EXPECT_THAT(run.output, Not(HasSubstr("\x1B")));
  EXPECT_THAT(Get("KESTOV/ALLFILES.LST"), HasSubstr("on 21-12-2026"));
  EXPECT_EQ(Run("HRB=q: KESTOV").status, 1);

  const Tmux tmux;
  tmux.Start("KESTOV");
  EXPECT_TRUE(tmux.Shows("records this run\n[status 0]"));
}

TEST_F(KestovProgramTest, ADriveLeftUnsetIsNamedWithTheVariableThatSetsIt) {
  const std::string root = Native("").string();
  const std::string only_d = "env -u KESTOV_DRIVE_C KESTOV_DRIVE_D=" + Quoted(root) + ' ';
  const std::string set_c = "Drive C: has no directory. Set KESTOV_DRIVE_C to the one that is C:\\";
  const std::pair<std::string, std::string> cases[] = {
      {only_d + "KESTOV", "\n" + set_c + "\n"},
      {only_d + "KESTOV=C:\\KESTOV KSTVMENU", "environment variable\n" + set_c + "\n"},
      // A job whose host directory is out of reach does not run, and no fatal report follows.
      {only_d + "KSTVMISC /FB", "\n■ " + set_c + "\n"},
      // With no drive set, the directory started in is C:\ and holds no HRB\.
      {"env -u KESTOV_DRIVE_C KESTOV",
       "■ Unable to locate Harbex system directory C:\\HRB\\\nNo KESTOV_DRIVE_C is set, so C:\\ is "
       "the directory started in, " +
           Native("KESTOV").string() + "\n"},
  };
  for (const auto& [command, said] : cases) {
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_THAT(run.output, HasSubstr(said)) << command;
    Remove("KESTOV/KESTOV.NOW");
  }
  // The fatal report shows what the program was started with, not the drive that it set itself.
  const ProgramRun fatal = Run("env -u KESTOV_DRIVE_C KESTOV= HRB='C:\\HRB' KSTVMISC /FB");
  EXPECT_THAT(fatal.output, HasSubstr("■ Environment strings...\n  HRB=C:\\HRB\n\n"));
  EXPECT_THAT(fatal.output, Not(HasSubstr("KESTOV_DRIVE_C=")));
  Remove("KESTOV/KESTOV.NOW");

  // An area on an unset drive, as a CD-ROM's often is: said once, and the other areas go on.
  UseSampleBoard();
  Patch("HRB/FILEPATH.HRB", [](Bytes& b) {
    std::string bytes = b.str();
    bytes[bytes.find("C:\\FILES\\")] = 'D';
    b = Bytes(bytes);
  });
  const std::string set_d = "Drive D: has no directory. Set KESTOV_DRIVE_D to the one that is D:\\";
  for (const char* command : {"KESTOV nos", "KSTVMISC /FB"}) {
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_EQ(run.output.find(set_d), run.output.rfind(set_d)) << command;
    EXPECT_THAT(run.output, HasSubstr("■ " + set_d + "\n")) << command;
  }
  const std::string log = Get("KESTOV/KESTOV.LOG");
  EXPECT_THAT(log, Not(HasSubstr("Count error")));
  EXPECT_THAT(log, HasSubstr("Wrote ")) << "the other areas' FILES.BBS";
  EXPECT_THAT(Get("KESTOV/ALLFILES.LST"), Not(HasSubstr(" 0 files")));
}

}  // namespace
}  // namespace kestov
