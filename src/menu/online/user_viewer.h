// One user's two records on one screen.
#pragma once

#include "records/host_users.h"
#include "shared/suite.h"

namespace kestov {

/// Shows user `number` of `user_count` inside the screen frame until a key is pressed, and then
/// puts the screen back.
void ViewUserRecord(const Suite& suite, const HostUserRecord& user,
                    const HostUserExtRecord& details, int number, int user_count);

}  // namespace kestov
