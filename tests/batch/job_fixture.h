// A board on which a test calls a job directly.
#pragma once

#include "batch/job.h"
#include "support/board_test.h"

namespace kestov {

using testing::ElementsAreArray;
using testing::IsSupersetOf;
using testing::SizeIs;

class JobFixture : public BoardTest {
 protected:
  JobFixture() {
    Configure([](Bytes& b) { b.Text(0, "Test Board").Text(746, "Sam Sysop"); });
  }

  // Loads the suite, the host version and the paths on each call, so a Configure or Patch between
  // two calls takes effect. Version and paths must be readable here; a test that removes host
  // files can build its own request instead.
  static Outcome Do(Outcome (*job)(const JobRequest&), std::vector<std::string> functions = {""}) {
    const Suite suite = LoadedSuite();
    return job({suite, *ReadHostVersion(suite.host_directory),
                *ReadHostPaths(suite.HostFile("CONFIG.HRB")), std::move(functions)});
  }

  /// The log's events without their times.
  std::vector<std::string> Logged() const {
    std::vector<std::string> events;
    for (const std::string& line : Lines("KESTOV/KESTOV.LOG")) {
      // The prefix, as in "* 09:05  ", is nine characters long.
      if (line.starts_with("* ")) events.push_back(line.substr(9));
    }
    return events;
  }

  // A missing file counts as empty.
  void Append(std::string_view path, const std::string& bytes) const {
    Put(path, (Exists(path) ? Get(path) : "") + bytes);
  }

  // The two files run in parallel: the records at the same position belong to one user, so both
  // must grow together.
  void AddUser(const Bytes& user, const Bytes& extended) const {
    Append("HRB/USERS.BBS", user);
    Append("HRB/USERSEXT.BBS", extended);
  }
  static Bytes User(std::string_view name) { return Bytes(128).Counted(0, name); }
  static Bytes MsgArea(std::string_view name, std::string_view tag, int type = 2) {
    return Bytes(272).Counted(0, name).Counted(31, tag).Byte(120, type);
  }

  /// A tool that adds a line to KESTOV/CALLS, each argument in brackets, and fails on "BAD".
  void PutRecordingTool(std::string_view path) const {
    // CALLS is a relative path, so finding it in KESTOV also shows in which directory the tool
    // ran.
    PutScript(path, R"sh(printf '%s' "${0##*/}" >>CALLS; printf '[%s]' "$@" >>CALLS
printf '\r\n' >>CALLS; case "$*" in *BAD*) exit 3;; esac)sh");
  }

  static std::string Times(int count, std::string_view piece) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  }
};

}  // namespace kestov
