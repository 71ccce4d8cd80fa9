#include "config/kestov2.h"

#include <algorithm>
#include <cstddef>

#include "config/backdrop.h"
#include "config/editor/config_editor.h"
#include "config/editor/internet_options.h"
#include "config/history/call_history.h"
#include "config/history/msg_base_history.h"
#include "config/history/user_history.h"
#include "config/host_tools.h"
#include "config/schedule/post_events.h"
#include "platform/process.h"
#include "platform/signals.h"

namespace kestov {
namespace {

struct OwnScreen {
  CommandCode code;
  void (*run)(const Suite& suite);
};

constexpr OwnScreen kOwnScreens[] = {
    {CommandCode::kCallHistory, DisplayCallHistory},
    {CommandCode::kConfiguration, EditConfiguration},
    {CommandCode::kUserHistory, DisplayUserHistory},
    {CommandCode::kPostingSchedule, EditPostEvents},
    {CommandCode::kMsgBaseHistory, DisplayMsgBaseHistory},
    {CommandCode::kInternetOptions, EditInternetConfig},
};

constexpr std::string_view kMenuProgram = "KSTVMENU";

Suite LoadHandedOverSuite() {
  std::optional<Suite> suite = LoadSuite({Unit::kKestov2, 0});
  if (suite) ReloadFromSuiteDirectory(*suite, {Unit::kKestov2, 0});
  RequireHostDirectory(suite ? suite->host_directory : ReadEnvDirectory(kHostVariable).path);
  if (suite) suite->messages.Open({Unit::kKestov2, 82});
  if (!suite || suite->config.command_code == CommandCode::kNone) {
    Refuse("This program can only be run from KSTVMENU!");
  }
  return *std::move(suite);
}

void RunOwnScreen(const Suite& suite, CommandCode code) {
  const auto* screen = std::ranges::find(kOwnScreens, code, &OwnScreen::code);
  if (screen != std::end(kOwnScreens)) screen->run(suite);
}

/// Works on the record as it is on disk now, so that whatever an editor has saved stays.
Status ClearCommandCode(const Suite& suite) {
  return UpdateConfig(suite,
                      [](KestovConfig& config) { config.command_code = CommandCode::kNone; });
}

}  // namespace

Outcome RunKestov2(const std::string& /*tail*/) {
  const Suite suite = LoadHandedOverSuite();
  const CommandCode code = suite.config.command_code;
  // Cut short, the program still hands back as below, so that only the menu can start it again.
  WriteWhenCutShort(suite.File(kConfigFile), offsetof(KestovConfig, command_code),
                    std::string_view("\0", 1));

  // The menu gives up its lock before a host tool runs, so one found then is another program's.
  std::optional<SessionLock> lock;
  if (IsHostTool(code)) {
    LaunchHostTool(suite, code);
  } else {
    lock = SessionLock::Inherit(suite.directory);
    RunOwnScreen(suite, code);
  }

  if (const Status cleared = ClearCommandCode(suite); !cleared) {
    ShowOverBackdrop(suite, Concat("Cannot update KESTOV.CFG: ", DosErrorText(cleared.code())));
  } else {
    WriteWhenCutShort("", 0, "");
  }
  if (lock) lock->Release();
  ScreenClear();
  Refuse(Concat("Cannot start ", Describe(ReplaceProgram(suite.Program(kMenuProgram)))));
}

}  // namespace kestov
