#include "batch/switch_table.h"

#include "batch/dumps/record_dumps.h"
#include "batch/files/file_jobs.h"
#include "batch/logs/log_jobs.h"
#include "batch/messages/echo_tag_lists.h"
#include "batch/messages/empty_area_report.h"
#include "batch/messages/scheduled_posting.h"
#include "batch/news/news_purge.h"
#include "batch/news/news_screens.h"
#include "batch/screens/age_graph.h"
#include "batch/screens/door_graph.h"
#include "batch/screens/points_list.h"
#include "batch/screens/user_stats.h"
#include "batch/users/user_notification.h"
#include "batch/users/user_upgrade.h"
#include "primitives/screen.h"
#include "shared/msg_area_deletion.h"

namespace kestov {
namespace {

constexpr HostNeeds kConstants{.constants = true};
constexpr HostNeeds kFileBase{true, true, {&HostPaths::file_base}};
constexpr HostNeeds kFileBaseAndUsers{true, true, {&HostPaths::file_base, &HostPaths::users}};
constexpr HostNeeds kMessageBase{true, true, {&HostPaths::messages}};
constexpr HostNeeds kUsers{false, true, {&HostPaths::users}};

/// For a word that only begins like a function.
Outcome DoNothing(const JobRequest& /*request*/) { return Outcome::kDone; }

Outcome SayNoLongerSupported(const JobRequest& /*request*/) {
  PrintLine("This function no longer supported");
  return Outcome::kDone;
}

Outcome DeleteListedMsgAreas(const JobRequest& request) {
  return DeleteMsgAreas(request.suite, request.host.max_message_areas, request.paths.messages);
}

/// Of two rows that begin alike, the narrower one comes first.
constexpr BatchSwitch kSwitches[] = {
    {"TR", TrimLog, kConstants},
    {"FBC", DoNothing, kConstants},
    {"FB", WriteFilesBbs, kFileBase},
    {"HT", MakeHtmlPages, kFileBase},
    {"IN", SayNoLongerSupported},
    {"CL", CleanFileBase, kFileBase},
    {"SC", AnalyseFileBase, kFileBaseAndUsers},
    {"U=", ListUserUploads, kFileBase},
    {"AG", MakeAgeGraph, kUsers},
    {"STR", TrimMailerLogs},
    {"ST", MakeUserStats, kUsers},
    {"POI", MakePointsList, kUsers},
    {"PO", PostScheduledMessages, kConstants},
    {"DO", MakeDoorGraph},
    {"US??D", DumpUsers, kUsers},
    {"US", UpgradeUsers, kUsers},
    {"DI", WriteDirsList},
    {"NOS", DoNothing},
    {"NO", NotifyUsers},
    {"NE", MakeNewsScreens},
    {"PU", PurgeNews},
    {"UP", ExportUploads},
    {"IM", AnalyseInterMailLog},
    {"FD", AnalyseFrontDoorLog},
    {"VI", ViewUploads},
    {"EC", WriteEchoTags},
    {"MS", DumpMsgAreas},
    {"MB", ReportMsgBaseHistory, {}, "LIS"},
    {"MB", DeleteListedMsgAreas, kMessageBase},
    {"FI", DumpFileAreas},
};

}  // namespace

const BatchSwitch* FindBatchSwitch(std::string_view function, std::string_view line) {
  for (const BatchSwitch& row : kSwitches) {
    if (StrFindNoCase(1, function, row.letters) == 1 && Contains(line, row.line_word)) return &row;
  }
  return nullptr;
}

}  // namespace kestov
