// TodayDwn.Ans and TodayDwn.Asc: the files of the host's download transaction file.
#pragma once

#include "shared/suite.h"

namespace kestov {

/// Without a transaction file the old screens stay, which is no failure.
Status WriteTodayDownloads(const Suite& suite);

}  // namespace kestov
