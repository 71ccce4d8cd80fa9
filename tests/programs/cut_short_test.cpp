// Each writing job killed at a random moment, or run on a disk that fills up: what it leaves is old
// or new, and one more run ends as an uninterrupted run does.
// KESTOV_KILL_ROUNDS widens the hunt; the seeds are fixed, so a failure names its round.
#include <csignal>
#include <random>

#include "platform/process.h"
#include "primitives/numbers.h"
#include "sample_board/sample_board.h"
#include "support/cut_runs.h"

namespace kestov {
namespace {

constexpr int kShards = 4;

struct Job {
  const char* name;
  const char* command;
  BoardSize board;
  /// Run once on the fresh board, to give the job its work.
  const char* preparation = "";
  /// What the job writes about its own run, which a rerun tells differently.
  const char* report = "";
  /// Where the job keeps what a later run has to finish. While that is on the disk, what belongs
  /// together may be out of step: the next run puts it right.
  const char* journal = "";
  /// A file that the job changes inside its length. A full disk fails only the writes that need
  /// more room, so the trial never sets a limit below this file's size.
  const char* overwritten = "";
};

// A page for each file: made anew, and with FULL made again over the pages already there.
const Job kHtmlPages{"HtmlPages", "KSTVMISC /HT", {.file_areas = 30, .files = 1500, .users = 20}};
const Job kHtmlPagesFull{"HtmlPagesFull",
                         "KSTVMISC /HT /FULL",
                         {.file_areas = 30, .files = 1500, .users = 20},
                         "KSTVMISC /HT"};

// Each board is large enough that most kills land while the job is writing.
const Job kJobs[] = {
    {"UserUpgrade",
     "KSTVMISC /US",
     {.file_areas = 4, .files = 20, .users = 3000},
     "",
     "",
     "HRB/UPGRADE.JNL"},
    {"MsgAreaDeletion",
     "KSTVMISC /MB",
     {.files = 20, .message_areas = 600, .users = 20},
     "KSTVMISC /MB /LIS /TAG",
     "KESTOV/MSGAREAS.DEL",
     "KESTOV/MSGDEL.TXT",
     "HRB/MESSAGES.HRB"},
    {"NewsPurgeAndLogTrim", "KSTVMISC /PU /TR", {.file_areas = 4, .files = 20, .users = 20}},
    {"FilesBbs", "KSTVMISC /FB", {.file_areas = 30, .files = 2500, .users = 20}},
    // The report before is there, so that a run cut short could lose it.
    {"FileAnalysis",
     "KSTVMISC /SC",
     {.file_areas = 300, .files = 600, .users = 2000},
     "KSTVMISC /SC /NOSUM"},
    {"History", "KSTVHIST", {.files = 200, .message_areas = 800, .users = 200}},
    {"ForcedHistory", "KSTVHIST /F", {.files = 200, .message_areas = 800, .users = 200}},
    {"DoorAdd", "KSTVDOOR /A=Moria", {.file_areas = 2, .files = 10, .users = 10}},
    {"Processor", "KESTOV", {.file_areas = 30, .files = 2500, .users = 100}},
    kHtmlPages,
    kHtmlPagesFull,
    {"ConfigPatch", "FTPPATCH", {.file_areas = 300, .files = 300, .users = 10}},
};

void PrintTo(const Job& job, std::ostream* out) { *out << job.command; }

class CutShortTest : public BoardTest, public testing::WithParamInterface<std::tuple<Job, int>> {
 protected:
  const Job& job() const { return std::get<0>(GetParam()); }

  /// The board before the job, after one uninterrupted run, and after a second.
  void SetUp() override {
    ASSERT_TRUE(MakeSampleBoard(job().board));
    if (*job().preparation != '\0') {
      ASSERT_EQ(RunJob(job().preparation).status, 0);
    }
    before_ = Snapshot();
    const CutRun first = RunJob(job().command);
    ASSERT_EQ(first.status, 0) << first.output;
    took_ = first.took;
    after_ = Snapshot();
    ASSERT_EQ(RunJob(job().command).status, 0);
    twice_ = Snapshot();
    Restore(before_);
  }

  /// A lock left by a killed or failed run is the sysop's to remove, once he has looked.
  CutRun RunJob(const std::string& command, const Cut& cut = {}) const {
    CutRun run = RunCut(command, cut);
    Remove("KESTOV/KESTOV.NOW");
    return run;
  }

  /// Plays this shard's rounds, each on the board as it was before the job.
  void ForEachRound(const std::function<void()>& play) {
    const int rounds = std::max(WholeValue(EnvironmentValue("KESTOV_KILL_ROUNDS")), kShards);
    for (int round = std::get<1>(GetParam()); round < rounds && !HasFailure(); round += kShards) {
      SCOPED_TRACE(Concat("round ", round));
      random_.seed(round);
      play();
      Restore(before_);
    }
  }

  std::int64_t Below(std::int64_t limit) {
    return static_cast<std::int64_t>(random_() % std::max<std::int64_t>(limit, 1));
  }

  /// What a run cut short left, then one more run of the job, which must end as one or two
  /// uninterrupted runs do.
  void ExpectOldOrNewThenFinished() {
    const Files cut = Snapshot();
    EXPECT_THAT(MixedFiles(before_, after_, cut), IsEmpty()) << "after the cut run";
    if (!cut.contains(job().journal)) {
      EXPECT_THAT(OutOfStep(before_, after_, cut), IsEmpty()) << "after the cut run";
    }
    const CutRun rerun = RunJob(job().command);
    EXPECT_EQ(rerun.status, 0) << rerun.output;
    const Files found = Compared(Snapshot());
    const std::vector<std::string> once = Differences(Compared(after_), found);
    if (!once.empty()) {
      EXPECT_THAT(Differences(Compared(twice_), found), IsEmpty())
          << "after the rerun; against one uninterrupted run:\n"
          << testing::PrintToString(once);
    }
  }

  /// Backups hold what the run before found, and a report tells of its own run.
  Files Compared(Files files) const {
    std::erase_if(files, [this](const auto& file) {
      return file.first.ends_with(".BAK") || file.first == job().report;
    });
    return files;
  }

  /// The largest file that the job writes.
  std::int64_t LargestWritten() const {
    std::size_t largest = 0;
    for (const auto& [path, content] : after_) {
      const auto old = before_.find(path);
      if (old == before_.end() || old->second != content)
        largest = std::max(largest, content.size());
    }
    return static_cast<std::int64_t>(largest);
  }

  Files before_, after_, twice_;
  std::chrono::microseconds took_{};

 private:
  std::mt19937_64 random_;
};

TEST_P(CutShortTest, AKilledJobLeavesEveryRecordOldOrNewAndTheNextRunFinishes) {
  ForEachRound([this] {
    const std::chrono::microseconds moment(Below(took_.count()));
    const CutRun cut = RunJob(job().command, {.kill_after = moment, .file_size_limit = {}});
    SCOPED_TRACE(Concat(job().command, cut.killed ? " killed after " : " ended before ",
                        moment.count() / 1000, " of ", took_.count() / 1000, " ms"));
    EXPECT_THAT(cut.status, testing::AnyOf(0, 128 + SIGKILL)) << cut.output;
    ExpectOldOrNewThenFinished();
  });
}

TEST_P(CutShortTest, AFullDiskIsReportedLeavesEveryRecordOldOrNewAndTheNextRunFinishes) {
  ForEachRound([this] {
    const auto overwritten = before_.find(job().overwritten);
    const std::int64_t least = overwritten == before_.end() ? 0 : std::ssize(overwritten->second);
    const std::int64_t largest = std::max(LargestWritten(), least);
    const std::int64_t limit = least + Below(largest - least + 1);
    const CutRun cut = RunJob(job().command, {.kill_after = {}, .file_size_limit = limit});
    SCOPED_TRACE(Concat(job().command, " with files of at most ", limit, " bytes"));
    const Files found = Snapshot();
    if (cut.status == 0) {
      EXPECT_THAT(Differences(after_, found), IsEmpty()) << "lost in silence";
    } else {
      EXPECT_EQ(cut.status, 1);
      // A failure is said on a line that starts with "? ", by naming the full disk, or by the
      // fatal report.
      EXPECT_THAT(cut.output,
                  testing::ContainsRegex("(^|\n)\\? |Disk is full|returned error code"));
    }
    ExpectOldOrNewThenFinished();
  });
}

/// A job that writes many small files, each in a moment: a kill at a random moment seldom lands
/// inside one, so here it lands on one of its calls.
class StruckCallTest : public CutShortTest {};

TEST_P(StruckCallTest, AKillAtOneOfItsCallsLeavesEveryFileOldOrNewAndTheNextRunFinishes) {
  if (!CanTrace()) GTEST_SKIP() << "strace cannot trace programs on this machine";
  // Where a file is opened, made or deleted, and where it is written.
  constexpr const char* kCalls[] = {"openat", "unlink", "pwrite64"};
  ForEachRound([this, &kCalls] {
    const char* call = kCalls[Below(std::ssize(kCalls))];
    const std::int64_t when = 1 + Below(1500);
    SCOPED_TRACE(Concat(job().command, " killed at ", call, ' ', when));
    const CutRun cut = RunJob(
        Concat(Traced(Concat("-o /dev/null -e inject=", call, ":signal=SIGKILL:when=", when)), ' ',
               job().command));
    EXPECT_THAT(cut.status, testing::AnyOf(0, 128 + SIGKILL)) << cut.output;
    ExpectOldOrNewThenFinished();
  });
}

INSTANTIATE_TEST_SUITE_P(Trial, StruckCallTest,
                         testing::Combine(testing::Values(kHtmlPages, kHtmlPagesFull),
                                          testing::Range(0, kShards)),
                         [](const testing::TestParamInfo<StruckCallTest::ParamType>& trial) {
                           return Concat(std::get<0>(trial.param).name, '_',
                                         std::get<1>(trial.param));
                         });

INSTANTIATE_TEST_SUITE_P(Trial, CutShortTest,
                         testing::Combine(testing::ValuesIn(kJobs), testing::Range(0, kShards)),
                         [](const testing::TestParamInfo<CutShortTest::ParamType>& trial) {
                           return Concat(std::get<0>(trial.param).name, '_',
                                         std::get<1>(trial.param));
                         });

}  // namespace
}  // namespace kestov
