// KESTOV.HST, with a record of users and calls for each day, and its index of months.
#pragma once

#include <optional>

#include "records/host_messages.h"
#include "shared/host.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// MESSAGES.HRB as the run read it, once; nothing when the host has none.
using LoadedMsgAreas = std::optional<Result<Records<HostMsgArea>>>;

LoadedMsgAreas LoadMsgAreas(const Suite& suite);

bool HistoryHasToday(const Suite& suite);

/// Appends today's record, or writes it over the last one when that is today's already.
Outcome RecordDay(const Suite& suite, const HostVersion& host, const LoadedMsgAreas& msg_areas);

Outcome RebuildMonthIndex(const Suite& suite);

}  // namespace kestov
