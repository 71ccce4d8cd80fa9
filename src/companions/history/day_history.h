// KESTOV.HST, with a record of users and calls for each day, and its index of months.
#pragma once

#include "shared/host.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

bool HistoryHasToday(const Suite& suite);

/// Appends today's record, or writes it over the last one when that is today's already.
Outcome RecordDay(const Suite& suite, const HostVersion& host);

Outcome RebuildMonthIndex(const Suite& suite);

}  // namespace kestov
