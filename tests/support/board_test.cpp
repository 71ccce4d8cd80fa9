/*
 * Gives each test its own board in a temporary directory and puts a scripted terminal behind the
 * console. The terminal and the static helpers of the fixture share one script: Type() fills it,
 * the code under test drains it by reading keys, and printed text and bells collect in it. The
 * constructor resets that state, and the destructor fails the test if steps remain and then
 * deletes the directory. Shell() and Run() start real processes, which get the same drive and the
 * test's clock through their environment.
 */
#include "support/board_test.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/console.h"
#include "primitives/files.h"
#include "sample_board/sample_board.h"

namespace kestov {
namespace {

namespace fs = std::filesystem;

struct Script {
  std::deque<Step> steps;
  std::string printed;
  int bells = 0;
  bool has_display = false;
};

// The console owns the terminal, and the static helpers have no object to reach it through, so
// both sides meet in this one variable.
Script script;

class ScriptedTerminal : public Terminal {
 public:
  bool HasDisplay() const override { return script.has_display; }
  // Nothing is drawn, because At() and ColourAt() read the frame that the console itself keeps.
  void Show(const Frame& /*frame*/) override {}
  void Stream(std::string_view text, Colour /*colour*/) override { script.printed += ToUtf8(text); }
  void StreamLineEnd() override { script.printed += '\n'; }
  std::optional<int> CursorColumn() override { return std::nullopt; }
  void Bell() override { ++script.bells; }
  std::string ReadLine() override { return ""; }
  void DiscardKeys() override {}

  /// A key of the same step counts as typed ahead; one behind a look at the screen does not.
  bool TakeKeyIfWaiting(Key key) override {
    if (script.steps.empty() || script.steps.front().keys.empty()) return false;
    std::deque<Key>& keys = script.steps.front().keys;
    if (keys.front() != key) return false;
    keys.pop_front();
    // A step must go as soon as its last key is taken. Left in the queue without keys, it would
    // pass for a look at the screen and count as left over at the end.
    if (keys.empty()) script.steps.pop_front();
    return true;
  }
  void Release() override {}

  std::optional<Key> ReadKey() override {
    // Looks run only now, when the code asks for a key, so they see the screen as a user would at
    // that moment. Several in a row run in order before the next key is handed out.
    while (!script.steps.empty() && script.steps.front().keys.empty()) {
      if (script.steps.front().look) script.steps.front().look();
      script.steps.pop_front();
    }
    if (script.steps.empty()) return std::nullopt;
    std::deque<Key>& keys = script.steps.front().keys;
    const Key key = keys.front();
    keys.pop_front();
    if (keys.empty()) script.steps.pop_front();
    return key;
  }
};

fs::path MakeTemporaryDirectory() {
  // mkdtemp() writes the chosen name over the six X's, so it needs a writable string of its own.
  std::string pattern = fs::temp_directory_path() / "kestov-XXXXXX";
  return mkdtemp(pattern.data());
}

}  // namespace

Step::Step(const char* text) {
  // Each character becomes one key. Going through unsigned char keeps codes above 127 from turning
  // negative.
  for (const unsigned char c : FromUtf8(text)) keys.push_back(c);
}

BoardTest::BoardTest() : root_(MakeTemporaryDirectory()) {
  // These come first because copy_file() does not create the directory it copies into.
  for (const char* directory : {"KESTOV", "HRB/FILEBASE", "HRB/MSGBASE", "HRB/NODES"}) {
    fs::create_directories(Native(directory));
  }
  for (const auto name :
       {kLanguageFile, kToolsLanguageFile, kHelpIndexFile, kHelpTextFile, kManualFile}) {
    fs::copy_file(fs::path(SUITE_DIR) / name, Native("KESTOV") / name);
  }
  Put("KESTOV/KESTOV.CFG", std::string(BytesOf(DefaultConfig("C:\\KESTOV\\"))));
  Put("HRB/CONSTANT.HRB", Bytes(679).Counted(0, "1.48g0").Word(159, 20).Word(161, 20));
  Put("HRB/CONFIG.HRB", Bytes(1611)
                            .Counted(452, "C:\\HRB\\MSGBASE\\")
                            .Counted(513, "C:\\HRB\\FILEBASE\\")
                            .Counted(757, "C:\\HRB\\")
                            .Counted(1550, "C:\\HRB\\NODES\\"));

  // Settings from the calling shell would otherwise reach the test and the programs it starts.
  // Only C: is mapped afterwards, to the temporary root.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    unsetenv(Concat("KESTOV_DRIVE_", letter).c_str());
  unsetenv("KESTOV");
  unsetenv("HRB");
  setenv("KESTOV_DRIVE_C", root_.c_str(), 1);
  fs::current_path(Native("KESTOV"));
  MountDrives();
  SetClock({{2026, 12, 21}, {9, 5, 30}});
  // A file that a test holds on purpose is held for good, so the wait for it need only be short.
  SharingWait::SetLength(std::chrono::milliseconds(100));
  script = {};
  TheConsole() = Console(std::make_unique<ScriptedTerminal>());
}

// The file is opened in the lambda's capture, on the calling thread, so the hold has begun when
// the constructor returns. The new thread checks the result, sleeps and lets the file go when it
// ends. Destroying the object joins the thread and so waits out the rest of the length.
BriefHold::BriefHold(std::string_view path, std::chrono::milliseconds length)
    : thread_([held = FileOpenShared(path, OpenMode::kUpdate), length]() mutable {
        EXPECT_TRUE(held) << held.error().path;
        std::this_thread::sleep_for(length);
      }) {}

BoardTest::~BoardTest() {
  EXPECT_EQ(script.steps.size(), 0U) << "scripted steps were left over at\n" << Screen();
  // The constructor made a directory inside the root current, so the process steps out before the
  // tree is removed.
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(root_);
}

void BoardTest::Put(std::string_view path, const std::string& bytes) const {
  fs::create_directories(Native(path).parent_path());
  std::ofstream(Native(path), std::ios::binary) << bytes;
}

std::string BoardTest::Get(std::string_view path) const {
  // The check does not stop the function: a missing file is reported and then reads as an empty
  // string.
  EXPECT_TRUE(Exists(path)) << path << " is missing";
  std::ostringstream content;
  content << std::ifstream(Native(path), std::ios::binary).rdbuf();
  return content.str();
}

Files BoardTest::Snapshot() const {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(Native(""))) {
    const std::string path = entry.path().lexically_relative(Native(""));
    // Directories are left out, and so is a path from MakeFull(), since its link leads to a device
    // and not to a regular file.
    if (entry.is_regular_file()) files[path] = Get(path);
  }
  return files;
}

std::vector<std::string> BoardTest::Lines(std::string_view path) const {
  const std::string content = Get(path);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < content.size();) {
    // Without a further CR LF the line runs to the end of the content, which fails the check but
    // still returns the line. In "a\r\nb" the second line starts at 3 and ends at 4, the size, so
    // "b" is reported.
    const std::size_t end = std::min(content.find("\r\n", start), content.size());
    EXPECT_LT(end, content.size()) << path << " does not end in CR LF";
    lines.push_back(ToUtf8(content.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

bool BoardTest::Exists(std::string_view path) const { return fs::exists(Native(path)); }

void BoardTest::Remove(std::string_view path) const { fs::remove_all(Native(path)); }

void BoardTest::Patch(std::string_view path, const std::function<void(Bytes&)>& change) const {
  Bytes bytes(Get(path));
  change(bytes);
  Put(path, bytes);
}

void BoardTest::Configure(const std::function<void(Bytes&)>& change) const {
  Patch("KESTOV/KESTOV.CFG", change);
}

void BoardTest::SetHostMaxima(int file_areas, int message_areas) const {
  // The stored order is the reverse of the parameters: message areas at 159, file areas at 161.
  Patch("HRB/CONSTANT.HRB", [=](Bytes& b) { b.Word(159, message_areas).Word(161, file_areas); });
}

void BoardTest::PutScript(std::string_view path, std::string_view body) const {
  Put(path, Concat("#!/bin/sh\n", body, '\n'));
  fs::permissions(Native(path), fs::perms::owner_all);
}

void BoardTest::MakeFull(std::string_view path) const {
  // create_symlink() fails on a path that exists, so the old file has to go first.
  Remove(path);
  fs::create_symlink("/dev/full", Native(path));
}

void BoardTest::Restore(const Files& files) const {
  const Files found = Snapshot();
  for (const auto& [path, content] : found) {
    if (!files.contains(path)) Remove(path);
  }
  for (const auto& [path, content] : files) {
    const auto now = found.find(path);
    // Skipping equal files leaves their time stamps as they were.
    if (now == found.end() || now->second != content) Put(path, content);
  }
}

FileSizeLimit::FileSizeLimit(long bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  old_limit_ = limit.rlim_cur;
  // Without this the process would be ended by the signal that comes with the failed write.
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft one
  // again without special rights. Programs started meanwhile inherit both the limit and the
  // ignored signal.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(old_limit_);
  setrlimit(RLIMIT_FSIZE, &limit);
  // The handler comes back last, once the old limit is in force, so no write can meet the low
  // limit with the signal active.
  std::signal(SIGXFSZ, old_handler_);
}

void BoardTest::UseSampleBoard() const { ASSERT_TRUE(MakeSampleBoard({})); }

Suite BoardTest::LoadedSuite() { return RequireSuite({Unit::kMiscops, 0}); }

void BoardTest::SetClock(const DateTime& now) { FixClock(now); }

void BoardTest::AttachDisplay() { script.has_display = true; }

void BoardTest::Type(std::initializer_list<Step> steps) {
  script.steps.insert(script.steps.end(), steps);
}

std::string BoardTest::At(int row, int column, int length) {
  std::string text;
  for (const Cell& cell : TheConsole().frame().rows.at(row - 1)) text += cell.character;
  // The cut is made while one character is still one column; in UTF-8 a character may take several
  // bytes. Rows and columns count from 1.
  return ToUtf8(text.substr(column - 1, length));
}

std::string BoardTest::Row(int row) { return TrimRight(At(row, 1, kScreenColumns)); }

std::string BoardTest::Screen() {
  std::string screen;
  for (int row = 1; row <= kScreenRows; ++row) screen += Row(row) + '\n';
  return screen;
}

int BoardTest::ColourAt(int row, int column) {
  return TheConsole().frame().rows.at(row - 1).at(column - 1).colour;
}

std::string BoardTest::Printed() { return script.printed; }

int BoardTest::Bells() { return script.bells; }

ProgramRun BoardTest::Run(const std::string& command, const std::string& input) const {
  // The input goes through "%s", so percent signs and backslashes in it arrive unchanged. The
  // status is that of the command, the last part of the pipeline.
  return Shell(Concat("printf %s ", Quoted(input), " | ", ProgramEnvironment(), " sh -c ",
                      Quoted(command), " 2>&1"));
}

// Exit code 99 tells a sanitizer report from a program's own status. The link order check is off
// because the preloaded clock library comes ahead of the sanitizer's runtime.
constexpr std::string_view kAsanOptions = "verify_asan_link_order=0:exitcode=99";

// The clock value is written into the words at this call, so SetClock() has to come before it to
// count.
std::string ProgramEnvironment() {
  // The clock stands still. File stamps and timeouts stay real.
  return Concat("env PATH=", Quoted(SUITE_DIR), ":\"$PATH\" ASAN_OPTIONS=", kAsanOptions,
                " UBSAN_OPTIONS=exitcode=99", " LD_LIBRARY_PATH=", Quoted(STILL_CLOCK_DIR),
                " LD_PRELOAD=libstill_clock.so STILL_CLOCK=", FromLocalTime(Now()));
}

bool CanTrace() {
  static const bool can = Shell("strace -qq -o /dev/null true 2>&1").status == 0;
  return can;
}

std::string Traced(std::string_view options) {
  // Leaks are not looked for in a traced program: the leak check cannot run under a tracer.
  return Concat("ASAN_OPTIONS=", kAsanOptions, ":detect_leaks=0 strace -qq -f ", options);
}

ProgramRun Shell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // The output is read to its end before pclose() waits, since a program facing a full pipe would
  // never finish. A signal is reported as shells do it: 9 gives 137.
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

std::string Quoted(std::string_view word) {
  std::string quoted = "'";
  // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and opens
  // them again: it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  return quoted + '\'';
}

}  // namespace kestov
