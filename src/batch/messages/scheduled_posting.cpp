/*
 * Posts the messages of the schedule that are due by running a host tool for each, then has the
 * new messages exported once. RunSchedule checks that the files it needs are there, and
 * PostDueEvents takes each event through objection, due date, posting and storing of the date. The
 * Tally carries the count and the outcome back for the closing line. An event that fails marks the
 * run but does not stop the events after it.
 */
#include "batch/messages/scheduled_posting.h"

#include "batch/host_tool.h"
#include "batch/messages/posting_calendar.h"
#include "records/host_messages.h"

namespace kestov {
namespace {

constexpr Statement kOnSchedule{Unit::kPosting, 16};
constexpr Statement kOnStoring{Unit::kPosting, 143};

// What the closing line shows in place of a count.
constexpr int kNoSchedule = -1;
// Below zero, like the one above, so that neither can be mistaken for a real count.
constexpr int kNoMessageAreas = -2;

struct Tally {
  Outcome outcome = Outcome::kDone;
  int posted = 0;
};

using Warning = std::optional<MessageId>;

/// The warning with which the event is passed over, if any. An area beyond the end of the file is
/// not in use; one that is there but cannot be read is a failure.
Result<Warning> Objection(const JobRequest& request, const PostControlRecord& event,
                          const RecordFile<HostMsgArea>& areas) {
  const std::string name = event.text_file.text();
  if (!FileNameValid(name) || !IsPlainFileName(name) || !FileExists(request.suite.File(name))) {
    return Warning{msg::kPostingNoText};
  }
  // Area numbers start at 1, so 0 has to be turned away before it reaches Read.
  if (event.area == 0 || event.area > request.host.max_message_areas) {
    return Warning{msg::kPostingInvalidArea};
  }
  if (event.area > areas.Count()) return Warning{msg::kPostingUnusedArea};
  const Result<HostMsgArea> area = areas.Read(event.area);
  if (!area) return area.error();
  if (!area->InUse()) return Warning{msg::kPostingUnusedArea};
  return Warning();
}

Command ImportCommand(const Suite& suite, const PostControlRecord& event) {
  // Spaces become underscores so that each field stays a single word: a recipient "All Users" is
  // passed as "-TAll_Users".
  const auto word = [](const auto& field) { return StrReplaceChar(field.text(), ' ', '_'); };
  return {
      suite.HostFile("HRBUTIL"),
      {"-IMPORT", "-F" + word(event.sender), "-T" + word(event.recipient), Concat("-A", event.area),
       "-L" + suite.File(event.text_file.text()), "-S" + word(event.subject)}};
}

Outcome Post(const Suite& suite, int number, const PostControlRecord& event) {
  const Command command = ImportCommand(suite, event);
  // This joined text is only for the log; the tool is run from the command with its separate
  // arguments.
  std::string command_line = command.program;
  for (const std::string& argument : command.arguments) command_line += ' ' + argument;
  WriteLog(suite,
           Concat(suite.Text(msg::kPostingEvent), ' ', number, " (", event.title.text(), ')'));
  WriteLog(suite, StatusText("POST: ", command_line));
  return RunHostToolForJob(suite, command);
}

Outcome ExportNewMessages(const Suite& suite) {
  const std::string in_host = suite.HostFile("HRBMAIL");
  // The copy in the host's directory is preferred; without one, the bare program name is passed
  // on.
  return RunHostToolForJob(suite, {ProgramExists(in_host) ? in_host : "HRBMAIL", {"-SCAN"}});
}

Tally PostDueEvents(const JobRequest& request, const RecordFile<HostMsgArea>& areas) {
  const Suite& suite = request.suite;
  auto schedule =
      Must(RecordFile<PostControlRecord>::Open(suite.File(kPostControlFile), OpenMode::kUpdate),
           kOnSchedule);
  // Taken once, so that a run that passes midnight tests and stores the same date for all its
  // events.
  const Date today = Today();
  Tally tally;
  for (int number = 1; number <= schedule.Count(); ++number) {
    PostControlRecord event = Must(schedule.Read(number), kOnSchedule);
    const Result<Warning> warning = Objection(request, event, areas);
    if (!warning) {
      tally.outcome = LogFailure(suite, warning.error());
      continue;
    }
    // Two layers are unpacked here: the Result above told whether the area could be read, and the
    // optional inside it tells whether there is a warning to log.
    if (*warning) {
      WriteLog(suite, suite.Text(**warning));
      continue;
    }
    // Comes after the objections, so an unusable event is logged on each run and not only on the
    // days it is due.
    if (!IsPostingDue(event, today)) continue;
    // A failed posting leaves the stored date alone, so an event that goes by elapsed days is
    // still due at the next run.
    if (Post(suite, number, event) == Outcome::kFailed) {
      tally.outcome = Outcome::kFailed;
      continue;
    }
    ++tally.posted;
    event.last_posted = PostingDateCode(today);
    // Stored straight after each posting rather than at the end: if the run stops at event 5, the
    // dates of those already posted are kept and a fortnightly one among them is not posted again
    // at the next run.
    Must(schedule.Write(number, event), kOnStoring);
  }
  Must(schedule.Close(), kOnStoring);
  return tally;
}

Tally RunSchedule(const JobRequest& request) {
  const Suite& suite = request.suite;
  if (!FileExists(suite.File(kPostControlFile))) {
    WriteLog(suite, suite.Text(msg::kPostingNoSchedule));
    // Having no schedule is a normal end, whereas a missing area file below is a failure.
    return {Outcome::kDone, kNoSchedule};
  }
  if (!FileExists(suite.HostFile(kMsgAreasFile))) {
    WriteLog(suite, suite.Text(msg::kNoMsgAreasFile));
    return {Outcome::kFailed, kNoMessageAreas};
  }
  // Only the areas that the events name are read, however large the message base.
  const auto areas = RecordFile<HostMsgArea>::Open(suite.HostFile(kMsgAreasFile));
  if (!areas) return {LogFailure(suite, areas.error())};

  Tally tally = PostDueEvents(request, *areas);
  // One export covers all the messages of the run and is skipped when there are none. Its outcome
  // is combined with that of the events instead of replacing it.
  if (tally.posted > 0) tally.outcome |= ExportNewMessages(suite);
  WriteLog(suite, suite.Text(msg::kPostingEnded));
  return tally;
}

}  // namespace

Outcome PostScheduledMessages(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kPostingStarted));
  const Tally tally = RunSchedule(request);
  WriteLog(suite, StatusText("POST: ", tally.posted, " messages posted"), Echo::kYes);
  return tally.outcome;
}

}  // namespace kestov
