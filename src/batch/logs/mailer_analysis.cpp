/*
 * Two jobs that read a mailer's log for the address in the job's parameter and differ only in the
 * Mailer constant they pass on. AnalyseMailerLog loads the log, has ReadMailSessions pick out the
 * sessions, sums them with AddUp and hands the same totals to both writers. The node report gets a
 * line for each session and then the totals. The run summary gains one line a run, and only once
 * the node report has been written and closed.
 */
#include "batch/logs/log_jobs.h"
#include "batch/logs/mailer_sessions.h"
#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "primitives/text_writer.h"

namespace kestov {
namespace {

constexpr std::string_view kNodeReport = "MailNode.TXT";
constexpr std::string_view kRunSummary = "MailSum.txt";

// What sets one mailer apart from the other. The views point at string literals, so a copy stays
// valid for the whole run.
struct Mailer {
  MailerLogForm form;
  std::string_view name;
  std::string_view log_file;
  std::string_view log_prefix;
};

constexpr Mailer kInterMail{MailerLogForm::kInterMail, "InterMail", "IM.LOG", "IMANALYSIS: "};
constexpr Mailer kFrontDoor{MailerLogForm::kFrontDoor, "FrontDoor", "FD.LOG", "FDANALYSIS: "};

struct Totals {
  MailTraffic sent;
  MailTraffic received;
  int sessions = 0;
  int days = 0;
  double seconds = 0;
  int longest_seconds = 0;
};

// Compares a session with the one before it only, so the sessions must stay in log order. Sessions
// ahead of the first day header have an empty date and begin no day: the dates "", "A", "A", "B"
// make two days.
bool BeginsDay(const std::vector<MailSession>& sessions, std::size_t index) {
  return sessions[index].date != (index == 0 ? "" : sessions[index - 1].date);
}

Totals AddUp(const std::vector<MailSession>& sessions) {
  Totals totals;
  for (std::size_t index = 0; index < sessions.size(); ++index) {
    const MailSession& session = sessions[index];
    totals.sent.Add(session.sent);
    totals.received.Add(session.received);
    ++totals.sessions;
    if (BeginsDay(sessions, index)) ++totals.days;
    // The sum is a double although each session gives an int, so a long log cannot overflow it.
    totals.seconds += session.Seconds();
    totals.longest_seconds = std::max(totals.longest_seconds, session.Seconds());
  }
  return totals;
}

// The digit counts become the number masks: 3 and 6 give "###" and "######", which keeps the
// columns of successive lines aligned.
std::string TrafficText(const MailTraffic& traffic, int file_digits, int kilobyte_digits) {
  return Concat(StrFormatNumber(traffic.files, Repeat('#', file_digits)), " files, ",
                StrFormatNumber(traffic.kilobytes, Repeat('#', kilobyte_digits)), "kb");
}

void WriteTotals(TextWriter& report, const Totals& totals) {
  const auto kilobytes = [](auto value) { return StrFormatNumber(value, "#,###,### kb"); };
  // Prints a fixed zero when no session had a duration. The value is worked out before this test,
  // so Quotient is also called with a divisor of zero.
  const auto timed = [&](double value, std::string_view mask) {
    return totals.seconds > 0 ? StrFormatNumber(value, mask) : "         0";
  };
  const auto sent = static_cast<double>(totals.sent.kilobytes);
  // Throughput counts both directions and turns kilobytes back into bytes: 100 kb sent and 20 kb
  // received in 60 seconds are 122880 bytes, or 2048 a second.
  const double bytes = (sent + static_cast<double>(totals.received.kilobytes)) * 1024;
  report.Line(' ');
  report.Line("     Size of sent files : ", kilobytes(totals.sent.kilobytes));
  report.Line(" Size of received files : ", kilobytes(totals.received.kilobytes));
  // Only sent traffic counts here, spread over the days that had a session: 300 kb on 3 days is
  // 100 kb a day.
  report.Line("     Kb/Day sent to you : ", kilobytes(Quotient(sent, totals.days)));
  report.Line(' ');
  report.Line("       Total files Sent : ", StrFormatNumber(totals.sent.files, "#,###,###"));
  report.Line("   Total files received : ", StrFormatNumber(totals.received.files, "#,###,###"));
  report.Line(' ');
  report.Line("Average throughput (cps):", timed(Quotient(bytes, totals.seconds), "     #####"));
  // The divisor turns seconds into minutes and averages in one step: 600 seconds in 4 sessions is
  // 600 / 240, or 2.5 minutes. Writing 60.0 keeps the product out of integer arithmetic.
  report.Line("   Average call duration:",
              timed(Quotient(totals.seconds, totals.sessions * 60.0), "    ###.## mins"));
  report.Line("   Longest call duration:", timed(totals.longest_seconds / 60.0, "   ####.## mins"));
}

Status WriteNodeReport(const std::string& address, const std::vector<MailSession>& sessions,
                       const Totals& totals) {
  Result<TextWriter> report = TextWriter::Open(kNodeReport);
  if (!report) return report.error();
  report->Line("Summary of transfers to/from ", address);
  report->Line(' ');
  for (std::size_t index = 0; index < sessions.size(); ++index) {
    const MailSession& session = sessions[index];
    // The date and the duration come from lines that the mailer logged as the remote system sent
    // them.
    report->Write(BeginsDay(sessions, index) ? PrintableText(session.date) : "").PadTo(15);
    report->Line("Out: ", TrafficText(session.sent, 3, 6),
                 ", In: ", TrafficText(session.received, 3, 6),
                 ", mins = ", PadLeft(PrintableText(session.duration), 6));
  }
  WriteTotals(*report, totals);
  return report->Close();
}

Status AppendRunSummary(const std::string& address, const Totals& totals) {
  // This must be asked before the file is opened: opening for append can create it, and the
  // headings would then never be written.
  const bool is_new = !FileExists(kRunSummary);
  Result<TextWriter> summary = TextWriter::Open(kRunSummary, OpenMode::kAppend);
  if (!summary) return summary.error();
  if (is_new) {
    summary->Write("Address").PadTo(25).Write("-----Outbound-----").PadTo(50);
    summary->Line("-----Inbound-----");
    summary->Line(Repeat(glyph::kHorizontal, 75));
  }
  summary->Write(address).PadTo(20);
  summary->Line(TrafficText(totals.sent, 5, 8), ", ", TrafficText(totals.received, 5, 8));
  return summary->Close();
}

// The sysop appears only if one of the address's sessions held such a line; the number of lines
// scanned appears in either case.
void ShowWhatWasRead(const MailerLog& log) {
  if (!log.sysop.empty()) {
    ScreenPrintAt(StatusText(log.sysop), 2, 1, colour::kGrey);
    Locate({3, 1});
  }
  ScreenPrintAt(StrFormatNumber(log.lines_scanned, "######"), 22, 1, colour::kGrey);
}

Outcome AnalyseMailerLog(const JobRequest& request, const Mailer& mailer) {
  const Suite& suite = request.suite;
  const std::string& address = request.parameter;
  const auto report = [&](const std::string& text) {
    WriteLog(suite, StatusText(mailer.log_prefix, text), Echo::kYes);
  };
  report(suite.PaddedText(msg::kMailerAnalysisStarted));
  ScreenClear();
  // This refusal and the next come before either report is opened, so the results of earlier runs
  // stay as they are.
  if (address.empty()) {
    PrintLine(StatusText("No address specified"));
    return Outcome::kFailed;
  }
  const std::string path = suite.File(mailer.log_file);
  if (!FileExists(path)) {
    PrintLine(StatusText(mailer.name, " log file (", mailer.log_file, "), missing"));
    return Outcome::kFailed;
  }
  PrintLine(StatusText("Reading log file.."));
  const auto lines = LoadTextFile(path);
  if (!lines) return LogFailure(suite, lines.error());
  // The parameter is passed on as it came, and it is compared with lines turned to upper case, so
  // it must already be in upper case to match.
  const MailerLog log = ReadMailSessions(*lines, mailer.form, address);
  ShowWhatWasRead(log);

  const Totals totals = AddUp(log.sessions);
  Status written = WriteNodeReport(address, log.sessions, totals);
  // Runs only if the node report succeeded, so the summary gains no line for a run whose report
  // failed. Whichever step fails first supplies the logged error.
  if (written) written = AppendRunSummary(address, totals);
  if (!written) return LogFailure(suite, written.error());
  // The number is that of the sessions, each of which gave one line of the node report ahead of
  // its totals.
  report(Concat(totals.sessions, " lines written to file base list"));
  report(suite.PaddedText(msg::kListDone));
  return Outcome::kDone;
}

}  // namespace

Outcome AnalyseInterMailLog(const JobRequest& request) {
  return AnalyseMailerLog(request, kInterMail);
}

Outcome AnalyseFrontDoorLog(const JobRequest& request) {
  return AnalyseMailerLog(request, kFrontDoor);
}

}  // namespace kestov
