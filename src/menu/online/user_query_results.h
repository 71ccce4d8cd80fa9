// The search of the user enquiry, and the pages of what it found.
#pragma once

#include "menu/online/user_query.h"
#include "shared/host.h"
#include "shared/suite.h"

namespace kestov {

inline constexpr std::string_view kEnquiryHelpTitle = "Selective user base enquiry help";

/// Lists the users that the query selects until Esc, and then puts the screen back.
void ShowQueryResults(const Suite& suite, const HostPaths& paths, const UserQuery& query);

}  // namespace kestov
