#include "menu/other_programs.h"

#include "menu/command_builder.h"
#include "platform/process.h"
#include "platform/signals.h"
#include "primitives/keyboard.h"
#include "primitives/screen.h"
#include "shared/log.h"

namespace kestov {
namespace {

constexpr int kBytesForShell = 64000;

std::string NotStarted(const FileError& error) { return "Unable to start " + Describe(error); }

/// On a cleared screen, with this command tail. True when the program ran and succeeded.
bool RunSuiteProgram(const Suite& suite, std::string_view name, const std::string& tail) {
  ScreenClear();
  const Result<int> status = RunCommand({suite.Program(name), {tail}});
  if (!status) PrintLine(NotStarted(status.error()));
  return status && *status == 0;
}

}  // namespace

void HandOver(MenuSession& session, CommandCode code, Statement on_open, Statement on_write) {
  const Suite& suite = session.suite;
  // KESTOV2 removes the lock when it hands back, so the lock must not be another program's.
  if (!session.lock || !session.lock->IsStillHeld()) {
    session.lock = SessionLock::Take(suite.directory);
  }
  if (!session.lock) {
    session.notice = "KESTOV already in session";
    WriteLog(suite, session.notice);
    return;
  }
  // Only the request is written, into the record as it is now: since the menu started, another
  // program may have changed the configuration.
  const int max_message_areas = session.host.max_message_areas;
  UpdateConfig(
      suite,
      [code, max_message_areas](KestovConfig& config) {
        config.command_code = code;
        if (code == CommandCode::kMsgBaseHistory) config.max_message_areas = max_message_areas;
      },
      on_open, on_write);
  if (IsHostTool(code)) session.ReleaseLock();

  {
    // The lock that KESTOV2 takes over is noted there before a signal may end it; should the
    // replacement fail, the signals come through here, where the lock is still noted.
    std::optional<TerminationHold> hold;
    if (session.lock) hold.emplace();
    session.notice = NotStarted(ReplaceProgram(suite.Program("KESTOV2")));
  }
  UpdateConfig(
      suite, [](KestovConfig& config) { config.command_code = CommandCode::kNone; }, on_open,
      on_write);
}

void RunBatchJob(MenuSession& session) {
  const std::string switches = PickMiscCommand(session.suite);
  if (switches.empty()) return;
  session.ReleaseLock();
  RunSuiteProgram(session.suite, "KSTVMISC", switches);
  WaitBeforeReturningToMenu();
}

void RunHistoryUpdate(MenuSession& session) {
  if (!RunSuiteProgram(session.suite, "KSTVHIST", "/F")) WaitBeforeReturningToMenu();
}

void RunShell(MenuSession& session) {
  if (MeasureFreeMemory().far_bytes < kBytesForShell) {
    TonePlay(Tune::kWarning);
    return;
  }
  ScreenClear();
  PrintLine("Type EXIT & press Enter to return to KSTVMENU");
  if (const Result<int> status = RunInteractiveShell(); !status) {
    session.notice = NotStarted(status.error());
  }
}

void WaitBeforeReturningToMenu() {
  SetTextColour(colour::kGrey);
  PrintLine();
  PrintLine("Press a key to return to KSTVMENU");
  KeyWaitFresh();
}

}  // namespace kestov
