#include "config/host_tools.h"

#include <algorithm>

#include "config/backdrop.h"
#include "platform/process.h"

namespace kestov {
namespace {

using C = KestovConfig;

template <auto kField>
std::string Configured(const KestovConfig& config) {
  return (config.*kField).text();
}

std::string ImportAndExport(const KestovConfig& /*config*/) { return "-IMPORT -EXPORT"; }

struct HostTool {
  CommandCode code;
  std::string_view name;
  /// A tool that takes arguments prints its results and ends; the others have screens of their own.
  std::string (*arguments)(const KestovConfig& config) = nullptr;

  bool PrintsResults() const { return arguments != nullptr; }
};

constexpr HostTool kHostTools[] = {
    {CommandCode::kHrbSetup, "HRBSETUP"},
    {CommandCode::kHrbEd, "HRBED"},
    {CommandCode::kHrbNet, "HRBNET", ImportAndExport},
    {CommandCode::kHrbMail, "HRBMAIL", Configured<&C::hrbmail_arguments>},
    {CommandCode::kHrbFile, "HRBFILE", Configured<&C::hrbfile_arguments>},
    {CommandCode::kHrbAreas, "HRBAREAS"},
    {CommandCode::kHrbPack1, "HRBPACK1", Configured<&C::hrbpack1_arguments>},
    {CommandCode::kHrbPack2, "HRBPACK2", Configured<&C::hrbpack2_arguments>},
};

const HostTool* FindHostTool(CommandCode code) {
  const HostTool* tool = std::ranges::find(kHostTools, code, &HostTool::code);
  return tool != std::end(kHostTools) ? tool : nullptr;
}

Command CommandOf(const Suite& suite, const HostTool& tool) {
  Command command{suite.HostFile(tool.name)};
  if (tool.arguments != nullptr) command.arguments = SplitAtBlanks(tool.arguments(suite.config));
  const auto is_discard = [](const std::string& word) { return EqualNoCase(word, ">NUL"); };
  command.discard_output = std::erase_if(command.arguments, is_discard) > 0;
  return command;
}

}  // namespace

void LaunchHostTool(const Suite& suite, CommandCode code) {
  const HostTool* tool = FindHostTool(code);
  if (tool == nullptr) return;
  const Command command = CommandOf(suite, *tool);
  if (!ProgramExists(command.program)) {
    ShowOverBackdrop(suite, suite.Text(msg::kHostToolMissing));
    return;
  }

  if (tool->PrintsResults()) ScreenClear();
  if (const Result<int> run = RunCommand(command); !run) {
    ShowOverBackdrop(suite, Concat("Cannot start ", tool->name, ": ", DosErrorText(run.code())));
  } else if (tool->PrintsResults()) {
    // The tool's last line may or may not have ended.
    StartPrintedLine();
    PrintLine(suite.Text(msg::kHostToolDone));
    WaitKey();
  }
}

}  // namespace kestov
