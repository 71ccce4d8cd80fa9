/*
 * Sets out which command stands behind each item of the pull-down menus, and joins it to its
 * label. The tables give an item its function, its hint and, where needed, a redraw flag; the menu
 * bar later calls the function with the MenuSession. Small templates turn a command code or a text
 * into such a function. Positions matter: LabelOf finds a label by the numbers of its menu and
 * item, so the tables must keep the order of the label messages.
 */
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

// The values are template arguments rather than captures, so that each use is a plain function,
// which a constexpr table can hold and the menu bar can compare with nullptr.
template <CommandCode kCode, int kOnOpen, int kOnWrite>
void InKestov2(MenuSession& session) {
  HandOver(session, kCode, {Unit::kKstvmenu, kOnOpen}, {Unit::kKstvmenu, kOnWrite});
}

// The host's tools share one pair of numbers, so the code is all that tells them apart.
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
  // Gives the sysop time to read the printed lines before the menu is drawn over them.
  WaitBeforeReturningToMenu();
}

// Has no function, so RunItem in the menu bar returns at once if it is given this.
constexpr MenuCommand kSeparator{};

// The last entry has a hint but no function: Enter on the exit item ends the menu bar's loop
// before RunItem is reached.
constexpr MenuCommand kEditMenu[] = {
    {InKestov2<kConfiguration, 470, 473>, msg::kMenuEditConfig},
    {[](MenuSession& s) { EditCleanupSettings(s.suite, s.host); }, msg::kMenuEditCleanup},
    {Edit<kNotifyList>, msg::kMenuEditNotify},
    {Edit<kNews>, msg::kMenuEditNews},
    {Edit<kLockoutList>, msg::kMenuEditLockouts},
    {InKestov2<kPostingSchedule, 498, 501>, msg::kMenuEditPostings},
    {[](MenuSession& s) { EditFileAreas(s.suite, s.host, s.paths); }, msg::kMenuEditFileAreas},
    {[](MenuSession& s) { EditMsgAreas(s.suite, s.host); }, msg::kMenuEditMsgAreas},
    kSeparator,
    {.hint = msg::kMenuExit},
};

constexpr MenuCommand kViewMenu[] = {
    {[](MenuSession& s) { ViewConfigReport(s.suite); }, msg::kMenuViewConfig},
    {[](MenuSession& s) { ViewCleanupReport(s.suite); }, msg::kMenuViewCleanup},
    {View<kNotifyList>, msg::kMenuViewNotify},
    {View<kNews>, msg::kMenuViewNews},
    {View<kLockoutList>, msg::kMenuViewLockouts},
    kSeparator,
    {InKestov2<kMsgBaseHistory, 539, 542>, msg::kMenuMsgHistory},
    {InKestov2<kCallHistory, 539, 542>, msg::kMenuCallHistory},
    {InKestov2<kUserHistory, 548, 551>, msg::kMenuUserHistory},
};

// The first item only leaves a notice for the status line. Without a redraw the rest of the screen
// stays as it is.
constexpr MenuCommand kToolsMenu[] = {
    {.run = [](MenuSession& s) { s.notice = s.suite.Text(msg::kMenuDoesNothing); },
     .hint = msg::kMenuReserved,
     .needs_redraw = false},
    {[](MenuSession& s) { ScanFileBase(s.suite, s.host, s.paths); }, msg::kMenuFileStatistics},
    {DeleteListedMsgAreas, msg::kMenuDeleteMsgAreas},
    {WatchNodes, msg::kMenuNodeMonitor},
    {InKestov2<kInternetOptions, 548, 551>, msg::kMenuInternet},
    {[](MenuSession& s) { RunFileBaseTools(s.suite, s.host, s.paths); }, msg::kMenuFileTools},
    kSeparator,
    {RunBatchJob, msg::kMenuBatchJob},
    {RunHistoryUpdate, msg::kMenuUpdateHistory},
};

constexpr MenuCommand kBoardMenu[] = {
    {EditBbsInfo, msg::kMenuBbsInfo},
    {View<kManual>, msg::kMenuManual},
    kSeparator,
    {[](MenuSession& s) { QueryUsers(s.suite, s.paths); }, msg::kMenuUserEnquiry},
    {[](MenuSession& s) { ListRecentCallers(s.suite, s.paths); }, msg::kMenuRecentCallers},
};

constexpr MenuCommand kHostMenu[] = {
    {HostTool<kHrbSetup>, msg::kMenuHrbSetup}, {HostTool<kHrbEd>, msg::kMenuHrbEd},
    {HostTool<kHrbNet>, msg::kMenuHrbNet},     {HostTool<kHrbMail>, msg::kMenuHrbMail},
    {HostTool<kHrbFile>, msg::kMenuHrbFile},   {HostTool<kHrbAreas>, msg::kMenuHrbAreas},
    {HostTool<kHrbPack1>, msg::kMenuHrbPack1}, {HostTool<kHrbPack2>, msg::kMenuHrbPack2},
};

// In the order of the titles on the bar. For the first four menus the index also picks the slot
// within each label message.
constexpr std::span<const MenuCommand> kMenus[] = {kEditMenu, kViewMenu, kToolsMenu, kBoardMenu,
                                                   kHostMenu};

/// The host's tools share one message; the other menus have one for each row across the screen.
std::string LabelOf(const Suite& suite, int menu, int item) {
  // The table's address tells the host's menu from the others. Item 3 of menu 1 is slot 1, 18
  // wide, of message kMenuLabels + 3; item 3 of the host's menu is slot 3, 8 wide, of
  // kMenuToolLabels.
  return TrimRight(kMenus[menu].data() == kHostMenu
                       ? suite.TextSlot(msg::kMenuToolLabels, item, kToolLabelWidth)
                       : suite.TextSlot(msg::kMenuLabels + item, menu, kLabelSlotWidth));
}

}  // namespace

std::vector<PullDown> LoadPullDowns(const Suite& suite) {
  std::vector<PullDown> pull_downs(std::size(kMenus));
  for (int menu = 0; menu < std::ssize(kMenus); ++menu) {
    // The counts come from the tables, so a new item needs no change here, but it does need its
    // label in the matching slot.
    for (int item = 0; item < std::ssize(kMenus[menu]); ++item) {
      pull_downs[menu].push_back({LabelOf(suite, menu, item), kMenus[menu][item]});
    }
  }
  return pull_downs;
}

}  // namespace kestov
