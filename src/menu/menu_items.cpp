#include "menu/menu_items.h"

#include <span>

#include "areas/file_areas/file_area_editor.h"
#include "areas/file_tools/file_tools.h"
#include "areas/file_tools/group_statistics.h"
#include "areas/message_areas/msg_area_editor.h"
#include "menu/bbs_info.h"
#include "menu/cleanup_settings.h"
#include "menu/node_watch.h"
#include "menu/online/recent_callers.h"
#include "menu/online/user_enquiry.h"
#include "menu/other_programs.h"
#include "menu/settings_report.h"
#include "menu/sysop_texts.h"
#include "primitives/screen.h"
#include "shared/msg_area_deletion.h"

namespace kestov {
namespace {

using enum CommandCode;
using enum SysopText;

constexpr int kLabelSlotWidth = 18;
constexpr int kToolLabelWidth = 8;

template <CommandCode kCode, int kOnOpen, int kOnWrite>
void InKestov2(MenuSession& session) {
  HandOver(session, kCode, {Unit::kKstvmenu, kOnOpen}, {Unit::kKstvmenu, kOnWrite});
}

template <CommandCode kCode>
void HostTool(MenuSession& session) {
  InKestov2<kCode, 453, 456>(session);
}

template <SysopText kText>
void Edit(MenuSession& session) {
  EditSysopText(session, kText);
}

template <SysopText kText>
void View(MenuSession& session) {
  ViewSysopText(session, kText);
}

void DeleteListedMsgAreas(MenuSession& session) {
  if (DeleteMsgAreas(session.suite, session.host.max_message_areas, session.paths.messages) ==
      Outcome::kFailed) {
    PrintLine("? The deletion did not do all its work; see ", session.suite.log_path);
  }
  WaitBeforeReturningToMenu();
}

constexpr MenuCommand kSeparator{};

constexpr MenuCommand kEditMenu[] = {
    {msg::kMenuEditConfig, InKestov2<kConfiguration, 470, 473>},
    {msg::kMenuEditCleanup, [](MenuSession& s) { EditCleanupSettings(s.suite, s.host); }},
    {msg::kMenuEditNotify, Edit<kNotifyList>},
    {msg::kMenuEditNews, Edit<kNews>},
    {msg::kMenuEditLockouts, Edit<kLockoutList>},
    {msg::kMenuEditPostings, InKestov2<kPostingSchedule, 498, 501>},
    {msg::kMenuEditFileAreas, [](MenuSession& s) { EditFileAreas(s.suite, s.host, s.paths); }},
    {msg::kMenuEditMsgAreas, [](MenuSession& s) { EditMsgAreas(s.suite, s.host); }},
    kSeparator,
    {msg::kMenuExit},
};

constexpr MenuCommand kViewMenu[] = {
    {msg::kMenuViewConfig, [](MenuSession& s) { ViewConfigReport(s.suite); }},
    {msg::kMenuViewCleanup, [](MenuSession& s) { ViewCleanupReport(s.suite); }},
    {msg::kMenuViewNotify, View<kNotifyList>},
    {msg::kMenuViewNews, View<kNews>},
    {msg::kMenuViewLockouts, View<kLockoutList>},
    kSeparator,
    {msg::kMenuMsgHistory, InKestov2<kMsgBaseHistory, 539, 542>},
    {msg::kMenuCallHistory, InKestov2<kCallHistory, 539, 542>},
    {msg::kMenuUserHistory, InKestov2<kUserHistory, 548, 551>},
};

constexpr MenuCommand kToolsMenu[] = {
    {.hint = msg::kMenuReserved,
     .run = [](MenuSession& s) { s.notice = s.suite.Text(msg::kMenuDoesNothing); },
     .needs_redraw = false},
    {msg::kMenuFileStatistics, [](MenuSession& s) { ScanFileBase(s.suite, s.host, s.paths); }},
    {msg::kMenuDeleteMsgAreas, DeleteListedMsgAreas},
    {msg::kMenuNodeMonitor, WatchNodes},
    {msg::kMenuInternet, InKestov2<kInternetOptions, 548, 551>},
    {msg::kMenuFileTools, [](MenuSession& s) { RunFileBaseTools(s.suite, s.host, s.paths); }},
    kSeparator,
    {msg::kMenuBatchJob, RunBatchJob},
    {msg::kMenuUpdateHistory, RunHistoryUpdate},
};

constexpr MenuCommand kBoardMenu[] = {
    {msg::kMenuBbsInfo, EditBbsInfo},
    {msg::kMenuManual, View<kManual>},
    kSeparator,
    {msg::kMenuUserEnquiry, [](MenuSession& s) { QueryUsers(s.suite, s.paths); }},
    {msg::kMenuRecentCallers, [](MenuSession& s) { ListRecentCallers(s.suite, s.paths); }},
};

constexpr MenuCommand kHostMenu[] = {
    {msg::kMenuHrbSetup, HostTool<kHrbSetup>}, {msg::kMenuHrbEd, HostTool<kHrbEd>},
    {msg::kMenuHrbNet, HostTool<kHrbNet>},     {msg::kMenuHrbMail, HostTool<kHrbMail>},
    {msg::kMenuHrbFile, HostTool<kHrbFile>},   {msg::kMenuHrbAreas, HostTool<kHrbAreas>},
    {msg::kMenuHrbPack1, HostTool<kHrbPack1>}, {msg::kMenuHrbPack2, HostTool<kHrbPack2>},
};

constexpr std::span<const MenuCommand> kMenus[] = {kEditMenu, kViewMenu, kToolsMenu, kBoardMenu,
                                                   kHostMenu};

/// The host's tools share one message; the other menus have one for each row across the screen.
std::string LabelOf(const Suite& suite, int menu, int item) {
  return TrimRight(kMenus[menu].data() == kHostMenu
                       ? suite.TextSlot(msg::kMenuToolLabels, item, kToolLabelWidth)
                       : suite.TextSlot(msg::kMenuLabels + item, menu, kLabelSlotWidth));
}

}  // namespace

std::vector<PullDown> LoadPullDowns(const Suite& suite) {
  std::vector<PullDown> pull_downs(std::size(kMenus));
  for (int menu = 0; menu < std::ssize(kMenus); ++menu) {
    for (int item = 0; item < std::ssize(kMenus[menu]); ++item) {
      pull_downs[menu].push_back({LabelOf(suite, menu, item), kMenus[menu][item]});
    }
  }
  return pull_downs;
}

}  // namespace kestov
