#include <span>

#include "batch/logs/log_jobs.h"
#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "primitives/text_writer.h"

namespace kestov {
namespace {

using LogLines = std::span<const std::string>;

/// The column at which a header has its date, "21 Dec 2026".
constexpr int kSuiteDateColumn = 14;
constexpr int kMailerDateColumn = 17;

/// How the logs' names begin, for mailer types 1 to 5.
constexpr std::string_view kMailerPrefixes[] = {"FD", "IM", "BT", "PP", "DB"};

int DaysKept(const Suite& suite) { return std::max<int>(suite.config.log_days, 0); }

/// Nothing for a line that is no header, or whose date cannot be read.
std::optional<int> HeaderDay(const Suite& suite, std::string_view line, int column) {
  if (!line.starts_with("-----")) return std::nullopt;
  const std::string month = Columns(line, column + 3, column + 5);
  return DateToDays({.year = WholeValue(Columns(line, column + 7, column + 10)),
                     .month = StrFindNoCase(1, suite.Text(msg::kMonthNames), month) / 3 + 1,
                     .day = WholeValue(Columns(line, column, column + 1))});
}

/// Nothing when no header can be dated: then nothing says that any line is old.
std::optional<LogLines> LinesToKeep(const Suite& suite, LogLines lines, int date_column) {
  const int first_day = TodayAsDays() - DaysKept(suite);
  std::optional<LogLines> kept;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::optional<int> day = HeaderDay(suite, lines[index], date_column);
    if (day && *day >= first_day) return lines.subspan(index);
    if (day) kept = LogLines();
  }
  return kept;
}

Status WriteLines(TextWriter log, LogLines lines) {
  for (const std::string& line : lines) log.Line(line);
  return log.Close();
}

Status ReplaceLog(const std::string& path, LogLines lines) {
  Result<TextWriter> log = TextWriter::Open(path, OpenMode::kReplace);
  if (!log) return log.error();
  return WriteLines(*std::move(log), lines);
}

std::int64_t CountUnindented(LogLines lines) {
  return std::ranges::count_if(lines,
                               [](const std::string& line) { return !line.starts_with(' '); });
}

std::string CountsLine(std::int64_t read, std::int64_t written) {
  return StatusText("TRIM: ", read, " lines read, ", written, " lines written");
}

/// Reads and trims the suite log while holding it, so that a line that a program logs meanwhile
/// waits for the trimmed log instead of going into the old one; and so nothing is logged here.
/// `kept` stays empty when the log is left as it is.
Status TrimHeldLog(const Suite& suite, const std::string& path, std::vector<std::string>& lines,
                   std::optional<LogLines>& kept) {
  Result<TextWriter> log = TextWriter::Open(path, OpenMode::kReplace);
  if (!log) return log.error();
  lines = LoadTextFile(path).ValueOr({});
  if (lines.empty()) return {};
  PrintLine("Trimming ", std::ssize(lines), " lines in ", path, " to ", DaysKept(suite),
            " days or less..");
  kept = LinesToKeep(suite, lines, kSuiteDateColumn);
  return kept ? WriteLines(*std::move(log), *kept) : Status();
}

Outcome LeaveUndatedLog(const Suite& suite, const std::string& path) {
  WriteLog(suite, StatusText("TRIM: No dated header in ", path, ", left as it is"), Echo::kYes);
  return Outcome::kDone;
}

Outcome TrimMailerLog(const Suite& suite, const std::string& path) {
  WriteLog(suite, Concat(suite.Text(msg::kTrimMailerLog), ' ', path));
  if (const DosErrorCode refusal = FileOpenShared(path, OpenMode::kUpdate).code();
      refusal != DosErrorCode::kNone) {
    WriteLog(suite, Concat(path, ' ', suite.Text(msg::kTrimLogInUse)));
    return refusal == DosErrorCode::kSharingConflict ? Outcome::kDone
                                                     : LogFailure(suite, {refusal, path});
  }
  PrintLine("Trimming ", path, " to ", DaysKept(suite), " days or less..");
  const auto lines = LoadTextFile(path);
  if (!lines) return LogFailure(suite, lines.error());
  const std::optional<LogLines> kept = LinesToKeep(suite, *lines, kMailerDateColumn);
  if (!kept) return LeaveUndatedLog(suite, path);
  if (const Status done = ReplaceLog(path, *kept); !done) return LogFailure(suite, done.error());
  WriteLog(suite, CountsLine(std::ssize(*lines), CountUnindented(*kept)));
  WriteLog(suite, StatusText("TRIM: Log file successfully trimmed"));
  return Outcome::kDone;
}

}  // namespace

Outcome TrimLog(const JobRequest& request) {
  const Suite& suite = request.suite;
  const std::string& path = suite.log_path;
  if (!FileExists(path)) {
    WriteLog(suite, suite.Text(msg::kTrimNoLog), Echo::kYes);
    return Outcome::kDone;
  }
  WriteLog(suite, suite.Text(msg::kTrimStarted));
  std::vector<std::string> lines;
  std::optional<LogLines> kept;
  if (const Status done = TrimHeldLog(suite, path, lines, kept); !done) {
    return LogFailure(suite, done.error());
  }
  if (lines.empty()) {
    WriteLog(suite, StatusText("TRIM: Error trimming ", path, " to 0 lines"));
    return Outcome::kFailed;
  }
  if (!kept) return LeaveUndatedLog(suite, path);

  constexpr int kClosingLines = 2;  // The two below go into the trimmed log as well.
  WriteLog(suite, CountsLine(std::ssize(lines), CountUnindented(*kept) + kClosingLines),
           Echo::kYes);
  WriteLog(suite, suite.Text(msg::kTrimEnded));
  return Outcome::kDone;
}

Outcome TrimMailerLogs(const JobRequest& request) {
  const Suite& suite = request.suite;
  const int type = suite.config.mailer_type;
  if (type == 0 || type > std::ssize(kMailerPrefixes)) return Outcome::kDone;
  const std::string directory = WithBackslash(suite.config.mailer_log_directory.text());
  if (OnUnsetDrive(suite, directory)) return Outcome::kFailed;
  if (!DirectoryExists(directory)) {
    PrintLine(StatusText("Path to mailer log file is invalid!"));
    return Outcome::kFailed;
  }
  const auto names = DirNames(directory, Concat(kMailerPrefixes[type - 1], "*.Log"));
  if (names.empty()) WriteLog(suite, suite.Text(msg::kTrimNoMailerLogs));
  Outcome outcome = Outcome::kDone;
  for (const std::string& name : names) outcome |= TrimMailerLog(suite, directory + name);
  return outcome;
}

}  // namespace kestov
