// The form in which one event of the posting schedule is edited.
#pragma once

#include <functional>
#include <string>

#include "records/suite_records.h"
#include "shared/suite.h"

namespace kestov {

/// Four characters; blank for a code that is no frequency.
std::string PostFrequencyName(const Suite& suite, PostFrequency frequency);

/// A monthly event from the sysop to all, with nothing else filled in.
PostControlRecord NewPostEvent(const Suite& suite);

/// Is offered the event whenever there are changes to save, and says whether it saved them.
using SavePostEvent = std::function<bool(const PostControlRecord&)>;

/// Runs until Esc.
void EditPostEvent(const Suite& suite, int highest_board, const PostControlRecord& event,
                   const SavePostEvent& save);

void ShowPostEventsHelp(const Suite& suite);

}  // namespace kestov
