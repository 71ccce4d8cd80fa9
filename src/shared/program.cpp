#include "shared/program.h"

#include "platform/console.h"
#include "platform/drives.h"
#include "platform/process.h"
#include "platform/signals.h"
#include "primitives/screen.h"
#include "shared/fatal.h"

namespace kestov {

void Refuse(std::string_view line) {
  PrintLine(line);
  throw ProgramEnd{Outcome::kFailed};
}

void Refuse(std::string_view line, std::string_view path) {
  PrintLine(line);
  if (const auto advice = DriveAdvice(path)) PrintLine(*advice);
  throw ProgramEnd{Outcome::kFailed};
}

int RunMain(int argc, const char* const* argv,
            const std::function<Outcome(const std::string&)>& program) {
  ReserveStandardHandles();
  InstallSignalHandlers();
  MountDrives();
  Outcome outcome = Outcome::kFailed;
  try {
    outcome = program(CommandTail(argc, argv));
  } catch (const ProgramEnd& end) {
    outcome = end.outcome;
  } catch (const FatalFileError& fatal) {
    ShowFatalReport(fatal);
  } catch (const InputExhausted&) {
    CleanUpAfterCutShort();
    ReportOnStandardError("The input ended while the program was waiting for a key");
  }
  TheConsole().Release();
  return static_cast<int>(outcome);
}

}  // namespace kestov
