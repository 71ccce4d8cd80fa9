// The rules of the user enquiry: whom a query selects, and the line that shows each of them.
#pragma once

#include <string>
#include <string_view>

#include "records/host_users.h"

namespace kestov {

/// In the order of the enquiry's option list.
enum class UserCriterion {
  kDate,
  kName,
  kCalls,
  kKilobytes,
  kFilePoints,
  kLevel,
  kMessages,
  kFlags,
  kPhone,
};

struct UserQuery {
  UserCriterion criterion = UserCriterion::kDate;
  /// Which of the criterion's fields is tested, from 0, in the order of its list of choices.
  int choice = 0;
  /// Before, below or without, in place of after, above or with.
  bool reversed = false;
  /// What the field is compared with; the criterion decides which of the three counts.
  std::string text;
  int number = 0;
  Date date;
};

/// The date in six typed digits, the last two being the year. Nothing for a month above 12 or a day
/// that the month never has. A day or month of 0 passes, and comes before the first.
std::optional<Date> ReadQueryDate(std::string_view digits, DateOrder order);

bool QuerySelects(const UserQuery& query, const HostUserRecord& user,
                  const HostUserExtRecord& details);

/// The user's name and the fields that go with the criterion, in at most 78 characters.
std::string QueryResultLine(UserCriterion criterion, const HostUserRecord& user,
                            const HostUserExtRecord& details);

}  // namespace kestov
