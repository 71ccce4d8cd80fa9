#include "companions/history/history_generator.h"

#include "companions/history/area_history.h"
#include "companions/history/day_history.h"
#include "primitives/screen.h"
#include "records/host_messages.h"
#include "shared/log.h"

namespace kestov {
namespace {

/// The path of the host's configuration. Nothing when the host lacks what the message step needs.
std::optional<std::string> BeginMessageStep(const Suite& suite, const LoadedMsgAreas& msg_areas) {
  WriteLog(suite, StatusText("Processing message base information..."), Echo::kYes);
  if (!msg_areas) return std::nullopt;
  std::optional<std::string> host_config = FindHostConfig(suite.host_directory);
  if (!host_config) WriteLog(suite, suite.Text(msg::kNoHostConfig), Echo::kYes);
  return host_config;
}

/// Without a start the message step did not run, and there are no areas to speak of.
void LogEnd(const Suite& suite, const HostVersion& host, const std::optional<DateTime>& start) {
  if (start) {
    const std::time_t seconds = FromLocalTime(Now()) - FromLocalTime(*start);
    WriteLog(suite,
             StatusText("Processed ", host.max_message_areas, " areas in ", seconds, " seconds"),
             Echo::kYes);
  }
  WriteLog(suite, StatusText("Message base history generation completed"), Echo::kYes);
}

/// False when the set-up keeps the message base or the user files out of reach, each drive named.
/// The day then waits for a run that sees the whole board, as after any failed night.
bool ReachesHostDirectories(const Suite& suite) {
  const std::optional<std::string> host_config = FindHostConfig(suite.host_directory);
  if (!host_config) return true;
  const Result<HostPaths> paths = ReadHostPaths(*host_config);
  if (!paths) return true;
  bool reached = true;
  for (const std::string& directory : {paths->messages, paths->users}) {
    reached = !OnUnsetDrive(suite, directory) && reached;
  }
  return reached;
}

}  // namespace

Outcome RunHistoryGenerator(const std::string& tail) {
  const Suite suite = RequireSuite({Unit::kMiscops, 0}, MissingConfig::kOnTwoLines);
  constexpr std::string_view kLogTitle = "KESTOV History generation v1.04";
  // The day is recorded only where the log tells of it.
  if (OnUnsetDrive(suite, suite.log_path)) return Outcome::kFailed;
  const HostVersion host = RequireSupportedHost(suite, "1.48", kLogTitle);
  WriteLogHeader(suite, kLogTitle);
  RequireLanguageFile(suite);
  if (!FileExists(suite.HostFile(kMsgAreasFile))) {
    WriteLog(suite, suite.Text(msg::kNoMsgAreasFile), Echo::kYes);
  }
  DayHistory days = DayHistory::Hold(suite);
  if (!Contains(tail, "/F") && days.HasToday()) {
    PrintLine(StatusText("Maintenance already run for today!"));
    return RebuildMonthIndex(suite, IndexRebuild::kWhenStale);
  }

  if (!ReachesHostDirectories(suite)) return Outcome::kFailed;

  // Read once for the day's count and for following every area, however many were renumbered.
  const LoadedMsgAreas msg_areas = LoadMsgAreas(suite);
  Outcome outcome = days.GatherDay(host, msg_areas);
  std::optional<DateTime> start;
  if (Contains(tail, "/NOM")) {
    days.StoreDay();
  } else {
    start = Now();
    const std::optional<std::string> host_config = BeginMessageStep(suite, msg_areas);
    if (!host_config || !*msg_areas) {
      days.StoreDay();
      LogEnd(suite, host, start);
      return Outcome::kFailed;
    }
    // The day is stored once the area history is in place. A run cut short or failing before
    // it has counted the day in neither file; one that stopped in between left the areas
    // stamped with today, and the next run counts them no more and stores the day.
    const Result<Outcome> areas =
        UpdateAreaHistory(suite, host.max_message_areas, *host_config, **msg_areas,
                          Contains(tail, "/F"), [&days] { days.StoreDay(); });
    if (!areas) {
      days.Undo();
      throw ProgramEnd{LogFailure(suite, areas.error())};
    }
    outcome |= *areas;
  }
  outcome |= RebuildMonthIndex(suite);
  LogEnd(suite, host, start);
  return outcome;
}

}  // namespace kestov
