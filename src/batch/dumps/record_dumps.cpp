/*
 * Writes one kind of host record as a paged text list. A public function picks a Dump, which holds
 * the wording, the output file and the page length, and a Layout, which holds the heading and the
 * function that formats a record. WriteDump does the rest for each kind: it loads the records,
 * writes the pages, closes the file and logs the count. The start is logged before that, so a dump
 * that fails still leaves its opening line in the log.
 */
#include "batch/dumps/record_dumps.h"

#include "batch/credits.h"
#include "batch/users/user_files.h"
#include "primitives/screen.h"
#include "primitives/text_writer.h"
#include "records/host_files.h"
#include "records/host_messages.h"

namespace kestov {
namespace {

constexpr char kFormFeed = '\f';

/// How the log speaks of a dump, and where that goes.
struct Dump {
  std::string_view log_prefix;
  std::string_view subject;
  std::string_view file_name;
  // Counts records only; the form feed, the heading and the closing lines come on top.
  int page_length;
  Statement on_reading;
};

constexpr Dump kUserDump{"USERDUMP: ", "user base", "KSTOUSER.DMP", 52, {Unit::kUserDump, 11, 23}};
constexpr Dump kFileDump{"FILEDUMP: ", "file base", "KSTOFILE.DMP", 52, {Unit::kFileDump, 11, 19}};
constexpr Dump kMsgDump{"MSGDUMP: ", "message base", "KSTOMESS.DMP", 54, {Unit::kMsgDump, 13, 24}};

// The record type ties the line function to the records that WriteDump loads, so a layout for the
// wrong file does not compile.
template <typename Record>
struct Layout {
  std::string_view heading;
  std::string (*line)(int number, const Record& record);
  bool with_credit = true;
};

std::string_view OrDash(std::string_view text) { return text.empty() ? "-" : text; }

std::string UserLine(int number, const HostUserRecord& user) {
  return Concat(StrFormatNumber(number, "##### "), Fit(PrintableText(user.name.text()), 36),
                StrFormatNumber(user.level, "#####   "),
                Fit(PrintableText(user.voice_phone.text()), 15),
                Fit(PrintableText(user.data_phone.text()), 15));
}

std::string FileAreaLine(int number, const HostFileArea& area) {
  // Each conversion takes four columns: 0 gives columns 1 to 4, "None", and 2 gives columns 9 to
  // 12, "LZH ". A new name must keep that width and its place in the order.
  constexpr std::string_view kConversions = "NoneZIP LZH ARJ PAK ARC ZOO SQZ";
  return Concat(StrFormatNumber(number, "#####  "), Fit(OrDash(area.name.text()), 30),
                StrFormatNumber(area.group, "  ###     "),
                StrFormatNumber(area.list_access.level, " #####"),
                StrFormatNumber(area.minimum_age, "    ###     "),
                Columns(kConversions, 4 * area.conversion + 1, 4 * area.conversion + 4), ' ');
}

// An area's name and tag may come from another board, as an echo that it offered.
std::string MsgAreaLine(int number, const HostMsgArea& area) {
  return Concat(StrFormatNumber(number, "##### "), Fit(OrDash(PrintableText(area.name.text())), 30),
                StrFormatNumber(area.group, "   ###      "),
                PrintableText({&area.manager_group, 1}),
                StrFormatNumber(area.read_access.level, "   #####"),
                StrFormatNumber(area.write_access.level, "   #####"),
                StrFormatNumber(area.max_messages, "   #####"));
}

// The tag comes last and is not fitted to a width, so a long one is written in full.
std::string EchoTagLine(int number, const HostMsgArea& area) {
  return Concat(StrFormatNumber(number, "##### "), OrDash(PrintableText(area.echo_tag.text())));
}

constexpr Layout<HostUserRecord> kUserLayout{
    "User# User Name                          SecLvl   Voice Phone    Data Phone", UserLine};
constexpr Layout<HostFileArea> kFileAreaLayout{
    "Area#  Area Name                      AreaGrp  ListSec  MinAge  Convert", FileAreaLine};
constexpr Layout<HostMsgArea> kMsgAreaLayout{
    "Board Area Name                     AreaGrp MgrGrp ReadSec WriteSec MaxMess", MsgAreaLine};
constexpr Layout<HostMsgArea> kEchoTagLayout{"Board Echoarea tag name", EchoTagLine, false};

void Log(const Suite& suite, const Dump& dump, const auto&... pieces) {
  WriteLog(suite, StatusText(dump.log_prefix, pieces...), Echo::kYes);
}

void LogStart(const Suite& suite, const Dump& dump) {
  Log(suite, dump, "Begin creation of Basic ", dump.subject, " information list");
}

void LogCount(const Suite& suite, const Dump& dump, int lines) {
  Log(suite, dump, lines, " lines written to ", dump.subject, " list");
}

template <typename Record>
Outcome WriteDump(const Suite& suite, const Dump& dump, const Layout<Record>& layout,
                  const std::string& source) {
  // The source is read before the output file is opened, so a failed read does not touch the dump
  // of an earlier run.
  const Records<Record> records = Must(LoadRecords<Record>(source), dump.on_reading);
  auto file = TextWriter::Open(suite.File(dump.file_name));
  // An output file that cannot be opened ends the whole run: RunBatch catches this, releases the
  // session lock and throws it on, so the jobs after this one are not started. A failed Close
  // below only returns an outcome, and RunJobs carries on.
  if (!file) throw ProgramEnd{LogFailure(suite, file.error())};

  // The form feed is written on a line of its own and precedes the first page too.
  const auto start_page = [&] {
    file->Line(kFormFeed);
    file->Line(layout.heading);
  };
  start_page();
  // The number shown is the record's position in the file, counted from 1, whereas records is
  // indexed from 0.
  for (int number = 1; number <= records.Count(); ++number) {
    file->Line(layout.line(number, records[number - 1]));
    // The new page starts right after the last record of the full one. With exactly 52 users the
    // closing lines therefore stand under a second heading.
    if (number % dump.page_length == 0) start_page();
  }
  file->Line(' ');
  if (layout.with_credit) file->Line(Blanks(14), credit::kProgram);
  // The count and the completion are logged only once the file has closed without an error.
  if (const Status closed = file->Close(); !closed) return LogFailure(suite, closed.error());

  LogCount(suite, dump, records.Count());
  Log(suite, dump, "Creation of Basic ", dump.subject, " information list completed");
  return Outcome::kDone;
}

}  // namespace

Outcome DumpUsers(const JobRequest& request) {
  const std::string path = UserFilePaths(request.paths).users;
  LogStart(request.suite, kUserDump);
  // A missing user file is reported here with a count of 0 and fails just this job. The two area
  // dumps make no such check and leave a missing source to Must in WriteDump.
  if (!FileExists(path)) {
    PrintLine(StatusText("Unable to locate ", path));
    LogCount(request.suite, kUserDump, 0);
    return Outcome::kFailed;
  }
  return WriteDump(request.suite, kUserDump, kUserLayout, path);
}

Outcome DumpFileAreas(const JobRequest& request) {
  const Suite& suite = request.suite;
  LogStart(suite, kFileDump);
  return WriteDump(suite, kFileDump, kFileAreaLayout, suite.HostFile(kFileAreasFile));
}

Outcome DumpMsgAreas(const JobRequest& request) {
  const Suite& suite = request.suite;
  LogStart(suite, kMsgDump);
  // Both layouts read the same records from the same file, so TAG changes only the heading, the
  // line function and the credit.
  return WriteDump(suite, kMsgDump, request.HasOption("TAG") ? kEchoTagLayout : kMsgAreaLayout,
                   suite.HostFile(kMsgAreasFile));
}

}  // namespace kestov
