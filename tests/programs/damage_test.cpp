// The built programs on damaged boards, under random keys, and on a disk that fills up.
// KESTOV_DAMAGE_ROUNDS widens the hunt; the seeds are fixed, so a failure names its round.
#include <random>

#include "platform/process.h"
#include "primitives/numbers.h"
#include "sample_board/sample_board.h"
#include "support/cut_runs.h"

namespace kestov {
namespace {

namespace fs = std::filesystem;

// Also the stride between a shard's rounds: of 20 rounds, shard 3 plays 3, 11 and 19. As the
// number is even, a shard's rounds are all even or all odd, and the tests split their work by
// that. With a single shard, the default run would play round 0 alone and skip half the commands
// of the full disk test.
constexpr int kShards = 8;

constexpr const char* kBatchCommands[] = {
    "KSTVHIST",
    "KESTOV",
    "KSTVDOOR /P1",
    "KSTVDOOR /R",
    "FTPPATCH",
    "KSTVMISC /FB",
    "KSTVMISC /HT",
    "KSTVMISC /DI /SC /CL",
    "KSTVMISC /USERUP",
    "KSTVMISC /PURGE",
    "KSTVMISC /TR /STR",
    "KSTVMISC /POST /NOTIFY",
    "KSTVMISC /U=A /CD /UP /VI",
    "KSTVMISC /STAT3 /AGE /POINTS /DOOR",
    "KSTVMISC /FI /MS /USERDUMP /ECHO",
    "KSTVMISC /IM 2:250/14 /FD 2:250/14",
    "KSTVMISC /MB /LIS",
    "KSTVMISC /MB /LIS /TAG",
    "KSTVMISC /MB",
};

/// As a terminal sends them; the likelier keys stand here more than once. Alt-Z is left out.
constexpr const char* kKeys[] = {
    "\r",        "\r",        "\r",         "\r",     "\r",      "\r",       "\x1B[B",   "\x1B[B",
    "\x1B[B",    "\x1B[A",    "\x1B[C",     "\x1B[D", "\x1B[5~", "\x1B[6~",  "\x1B[H",   "\x1B[F",
    "\x1B[2~",   "\x1B[3~",   "\x1B[Z",     "\t",     "\x7F",    " ",        " ",        "y",
    "y",         "n",         "l",          "s",      "0",       "1",        "7",        "99999",
    "ar",        "\x1BOP",    "\x1BOQ",     "\x1BOR", "\x1BOS",  "\x1B[19~", "\x1B[20~", "\x1B[21~",
    "\x1B[1;3P", "\x1B[1;3Q", "\x1B[21;3~", "\033a",  "\033c",   "\033d",    "\033e",    "\033g",
    "\033m",     "\033p",     "\033r",      "\033s",  "\033v",   "\x19",     "\x1B\x01", "\x1B\x01",
};

/// The menu and item, from 0, of everything that KSTVMENU runs itself.
constexpr std::pair<int, int> kMenuItems[] = {{0, 1}, {0, 3}, {0, 6}, {0, 7}, {1, 0}, {1, 1},
                                              {2, 1}, {2, 3}, {2, 5}, {3, 0}, {3, 2}, {3, 3}};

// Random choices come from random_, seeded anew with the round number, so a round repeats as long
// as its draws keep their number and order. A draw added in the middle changes the damage, keys
// and limits that follow.
class DamageTest : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MakeSampleBoard(
        {.file_areas = 16, .files = 60, .message_areas = 24, .users = 25, .history_days = 40}));
    for (const char* tool : {"HRB/HRBUTIL", "HRB/HRBMAIL", "TOOLS/HRBNET"}) PutScript(tool, "");
  }

  /// Plays this shard's rounds, each on a fresh board.
  void ForEachRound(const std::function<void(int round)>& play) {
    const Files fresh = Snapshot();
    const int rounds = std::max(WholeValue(EnvironmentValue("KESTOV_DAMAGE_ROUNDS")), kShards);
    for (int round = GetParam(); round < rounds && !HasFailure(); round += kShards) {
      SCOPED_TRACE(Concat("round ", round));
      random_.seed(round);
      play(round);
      Restore(fresh);
    }
  }

  // A number from 0 to limit - 1. A limit of 0 counts as 1 and gives 0, so an empty file's size
  // can be passed.
  int Below(std::size_t limit) {
    return static_cast<int>(random_() % std::max<std::size_t>(limit, 1));
  }

  // One draw in ten deletes the file, two in ten cut it shorter, and the rest overwrite bytes in
  // place: an 800-byte file gets 1 to 100 changes, one of 1 to 15 bytes a single change.
  void Damage(const std::string& path, std::string content) {
    const int kind = Below(10);
    if (kind == 0) return Remove(path);
    if (kind <= 2) content.resize(Below(content.size()));
    const int changes = kind > 2 && !content.empty() ? 1 + Below(content.size() / 8) : 0;
    for (int change = 0; change < changes; ++change) {
      constexpr char kExtremes[] = {'\x00', '\x7F', '\x80', '\xFF'};
      content[Below(content.size())] =
          Below(2) == 0 ? kExtremes[Below(4)] : static_cast<char>(Below(256));
    }
    Put(path, content);
  }

  /// The files without which nothing starts are spared in most rounds, so that the rest is reached.
  void DamageBoard() {
    for (const auto& [path, content] : Snapshot()) {
      if (path.starts_with("FILES/") || path.starts_with("TOOLS/")) continue;
      const bool vital =
          Contains(path, "/CON") || Contains(path, "KESTOV.CFG") || Contains(path, ".LNG");
      if (Below(vital ? 12 : 3) == 0) Damage(path, content);
    }
  }

  std::string RandomKeys() {
    std::string keys;
    for (int count = 0; count < 120; ++count) keys += kKeys[Below(std::size(kKeys))];
    return keys;
  }

  /// A crash, a sanitizer's finding and a hang all give another status.
  int RunSoundly(const std::string& command, const std::string& keys = "",
                 const std::string& limit = "") const {
    // timeout ends a hung program with status 124, and death by a signal gives more than 128, so
    // neither passes for 0 or 1. The limit stands first in the line, so that it binds the shell
    // and what the shell starts.
    const ProgramRun run = Run(Concat(limit, "PATH=$PATH:", Quoted(Native("TOOLS").string()),
                                      " SHELL=true timeout 100 ", command),
                               keys);
    EXPECT_THAT(run.status, testing::AnyOf(0, 1)) << command << '\n' << Right(run.output, 3000);
    Remove("KESTOV/KESTOV.NOW");
    return run.status;
  }

  void RunInteractivePrograms() {
    for (const auto& [menu, item] : kMenuItems) {
      std::string keys;
      // Right moves along the menus and Down within one: {2, 3} becomes two Rights and three
      // Downs, and Enter then picks the item.
      for (int step = 0; step < menu + item; ++step) keys += step < menu ? "\x1B[C" : "\x1B[B";
      RunSoundly("KSTVMENU", keys + '\r' + RandomKeys());
    }
    // The file is checked again for each code, since damage or the run before may have removed or
    // shortened it, and Configure writes at fixed offsets.
    for (int code = 1; code <= 6 && fs::exists("KESTOV.CFG") && fs::file_size("KESTOV.CFG") == 2346;
         ++code) {
      Configure([code](Bytes& b) { b.Byte(1441, code).Word(190, 24); });
      RunSoundly("KESTOV2", RandomKeys());
    }
  }

 private:
  std::mt19937 random_;
};

TEST_P(DamageTest, NoProgramCrashesOrHangsOnADamagedBoard) {
  ForEachRound([this](int round) {
    DamageBoard();
    // Nothing is restored between programs, so the batch commands also meet what the interactive
    // ones made of the damage.
    if (round % 2 == 0) RunInteractivePrograms();
    for (const char* command : kBatchCommands) RunSoundly(command);
  });
}

TEST_P(DamageTest, AFullDiskIsReportedAndLeavesTheOldData) {
  ForEachRound([this](int round) {
    for (std::size_t index = round % 2; index < std::size(kBatchCommands); index += 2) {
      const std::string command = kBatchCommands[index];
      // A run without a limit shows the wanted result first, and the limited run then starts from
      // the same files. Restoring the wanted files at the end gives the next command a finished
      // board.
      const Files before = Snapshot();
      ASSERT_EQ(RunSoundly(command), 0) << command;
      Files wanted = Snapshot();
      Restore(before);

      // The inner draw picks a power of two from 1 to 64 and the outer one a limit below it, so
      // small limits come up most and 63 is the largest. With 0, no byte can be written to a
      // regular file.
      const int blocks = Below(1U << Below(7));
      const int status = RunSoundly(command, "", Concat("ulimit -f ", blocks, "; "));
      SCOPED_TRACE(Concat(command, " with files of at most ", blocks, " blocks"));
      // A log that cannot be written is said on standard error and stops nothing.
      const Files found = Snapshot();
      if (status == 0) {
        EXPECT_THAT(Differences(wanted, found), IsEmpty()) << "lost in silence";
      }
      EXPECT_THAT(MixedFiles(before, wanted, found), IsEmpty());
      EXPECT_THAT(OutOfStep(before, wanted, found), IsEmpty());
      Restore(wanted);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Shard, DamageTest, testing::Range(0, kShards));

}  // namespace
}  // namespace kestov
