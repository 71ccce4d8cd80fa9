// A small board in a temporary directory, a scripted keyboard, and the screen to look at.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <concepts>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"
#include "platform/keys.h"
#include "shared/suite.h"
#include "support/bytes.h"

namespace kestov {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A key, a text to type, or a look at the screen while the code waits for its next key.
struct Step {
  Step(Key key) : keys{key} {}
  Step(const char* text);
  Step(std::invocable auto check) : look(check) {}

  std::deque<Key> keys;
  std::function<void()> look;
};

/// Every regular file of the drive, by its path as Get() names it.
using Files = std::map<std::string, std::string>;

struct ProgramRun {
  int status;
  std::string output;  ///< Standard output and standard error.
};

/// Drive C: holds KESTOV\ (the current directory, with the shipped texts and a default
/// configuration) and HRB\ (CONSTANT.HRB and CONFIG.HRB, which name HRB\FILEBASE\, HRB\MSGBASE\,
/// HRB\ for the users and HRB\NODES\). It is Monday, 21 December 2026, 09:05:30.
///
/// Paths are relative to the drive's root, with "/", and are matched exactly: "HRB/FILES.HRB".
class BoardTest : public testing::Test {
 protected:
  BoardTest();
  ~BoardTest() override;

  std::filesystem::path Native(std::string_view path) const { return root_ / path; }
  void Put(std::string_view path, const std::string& bytes) const;
  /// Fails the test when there is no such file.
  std::string Get(std::string_view path) const;
  /// The lines of a CR LF text file, as UTF-8. An escape character reads as "←".
  std::vector<std::string> Lines(std::string_view path) const;
  bool Exists(std::string_view path) const;
  Files Snapshot() const;
  /// Leaves the drive holding just these files. Those already as given are not written again.
  void Restore(const Files& files) const;
  void Remove(std::string_view path) const;
  /// Overwrites bytes of a file, as in Patch("KESTOV/KESTOV.CFG", [](Bytes& b) { b.Byte(306, 1);
  /// }).
  void Patch(std::string_view path, const std::function<void(Bytes&)>& change) const;
  void Configure(const std::function<void(Bytes&)>& change) const;
  void SetHostMaxima(int file_areas, int message_areas) const;
  /// A shell script that stands in for an outside program.
  void PutScript(std::string_view path, std::string_view body) const;
  /// Every write to this path fails as on a full disk.
  void MakeFull(std::string_view path) const;
  /// Fills the drive with the sample board at its default size.
  void UseSampleBoard() const;

  /// The suite as a program would find it now.
  static Suite LoadedSuite();
  /// Also for the programs that Run() starts.
  static void SetClock(const DateTime& now);

  /// Makes HasTerminal() true. Lines printed on a drawn screen then no longer reach Printed().
  static void AttachDisplay();
  /// Queues input. Once it has run out every key is Esc; input left over fails the test.
  static void Type(std::initializer_list<Step> steps);
  /// The screen as UTF-8: one row without trailing blanks, a part of one, or all of them.
  static std::string Row(int row);
  static std::string At(int row, int column, int length);
  static std::string Screen();
  static int ColourAt(int row, int column);
  /// The lines printed so far, as UTF-8.
  static std::string Printed();
  static int Bells();

  /// Runs a command line without a terminal, in the current directory, with the built programs on
  /// the PATH. What it reads is `input`.
  ProgramRun Run(const std::string& command, const std::string& input = "") const;

 private:
  std::filesystem::path root_;
};

/// While it lives, no file of this process grows past `bytes`: a write that would goes in part
/// and then fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long old_limit_;
  void (*old_handler_)(int);
};

/// Holds a file as a node's writer does, from now until `length` has passed on another thread.
class BriefHold {
 public:
  BriefHold(std::string_view path, std::chrono::milliseconds length);

 private:
  std::jthread thread_;
};

/// The shell words that make a command see the built programs and the test's clock.
std::string ProgramEnvironment();
/// Runs a shell command.
ProgramRun Shell(const std::string& command);
/// Whether strace may trace the programs here, to land a signal on one of their calls. Where it
/// may, Traced() gives the words that run a command under it, with these options.
bool CanTrace();
std::string Traced(std::string_view options);
std::string Quoted(std::string_view word);

}  // namespace kestov
