// When an event of the posting schedule is due.
#pragma once

#include "platform/clock.h"
#include "records/suite_records.h"

namespace kestov {

/// YYYYDDD, the form in which an event keeps the date of its last posting.
int PostingDateCode(const Date& date);

/// An event whose stored code is no date counts as never posted.
bool IsPostingDue(const PostControlRecord& event, const Date& today);

}  // namespace kestov
