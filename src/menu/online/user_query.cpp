/*
 * Tests a user against a UserQuery, formats the line shown for a selected user, and turns typed
 * digits into a date. QuerySelects and ColumnsFor each switch on the criterion, so a new one needs
 * a case in both. Nothing is kept between calls, and the caller must pass the user record and the
 * extension record of the same user. Choices arrive as plain indexes into small tables, whose
 * order has to agree with the labels in the language file.
 */
#include "menu/online/user_query.h"

namespace kestov {
namespace {

using User = HostUserRecord;
using Details = HostUserExtRecord;

// 0 is the first call, 1 the expiry, 2 the birth date. The index is not checked here; the enquiry
// keeps it in range by allowing the date at most three choices.
Date ChosenDate(int choice, const Details& details) {
  const std::array dates{details.first_call.date(), details.expiry.date(), details.BirthDate()};
  return dates[choice];
}

// 0 looks in the name, 1 in the alias, 2 in either. The text must already be in upper case,
// because only the record's fields are converted.
bool NamesContain(int choice, const User& user, std::string_view text) {
  const bool in_name = Contains(StrUpperCase(user.name.text()), text);
  const bool in_alias = Contains(StrUpperCase(user.alias.text()), text);
  return std::array{in_name, in_alias, in_name || in_alias}[choice];
}

// A match in either number is enough. The numbers are compared as stored, with any punctuation
// they contain.
bool PhonesContain(const User& user, std::string_view text) {
  return Contains(user.data_phone.text(), text) || Contains(user.voice_phone.text(), text);
}

// Puts the day first whatever order the suite is configured for.
std::string Slashed(const Date& date) { return ShortDate(date, DateOrder::kDayFirst, '/'); }

std::string FlagSets(const User& user) {
  std::string text;
  // Each set ends in a blank, the last one too, so the next column can follow directly.
  for (int set = 0; set < AccessFlags::kSets; ++set) text += user.flags.SetText(set) + ' ';
  return text;
}

std::string Transfers(const Details& details) {
  return Concat(StrFormatNumber(details.upload_kilobytes, "###### "),
                StrFormatNumber(details.uploads, "##### "),
                StrFormatNumber(details.download_kilobytes, "###### "),
                StrFormatNumber(details.downloads, "#####  "));
}

std::string DateColumns(const Details& details) {
  return Concat(Slashed(details.first_call.date()), ' ',
                ShortDate(UnpackDateTime(details.last_call).date), ' ',
                Slashed(details.BirthDate()), "  ", Slashed(details.last_file_scan.date()), "  ",
                Slashed(details.expiry.date()));
}

std::string CallColumns(const Details& details) {
  const DateTime last_call = UnpackDateTime(details.last_call);
  // The seconds are a fixed :00, added only to fill the column.
  return Concat(StrFormatNumber(details.calls, "##### "), ShortDate(last_call.date), ' ',
                ShortTime(last_call.time), ":00 ", Slashed(details.first_call.date()),
                StrFormatNumber(details.kilobytes_today, "#####"), "k,",
                StrFormatNumber(details.minutes_today, "#####m"));
}

std::string KilobyteColumns(const Details& details) {
  return Concat(Transfers(details), StrFormatNumber(details.file_points, "#####  "),
                StrFormatNumber(details.banked_kilobytes, "#####k "),
                StrFormatNumber(details.banked_minutes, "###m"));
}

std::string FilePointColumns(const User& user, const Details& details) {
  return Concat(StrFormatNumber(details.file_points, "##### "),
                StrFormatNumber(details.credit, "##### "), Transfers(details),
                StrFormatNumber(user.level, "#####"));
}

std::string LevelColumns(const User& user, const Details& details) {
  return Concat(StrFormatNumber(user.level, " ##### "), FlagSets(user),
                StrFormatNumber(details.screen_lines, "###"));
}

std::string MessageColumns(const User& user, const Details& details) {
  return Concat(StrFormatNumber(details.messages_posted, "##### "),
                user.status.Has(UserStatus::kMailCheck) ? "Yes " : "No  ",
                StrFormatNumber(details.message_area, "### "), Left(user.alias.text(), 32));
}

std::string FlagColumns(const User& user) {
  // The order here is the order of the letters in the line. With only ANSI and hot keys on, the
  // nine letters read YNNNYNNNN, after the F or M.
  const bool settings[] = {
      user.status.Has(UserStatus::kAnsi),         user.options.Has(UserOption::kFullScreenEditor),
      user.traits.Has(UserTrait::kHidden),        user.options.Has(UserOption::kClearScreen),
      user.options.Has(UserOption::kHotKeys),     user.options.Has(UserOption::kNoRatio),
      user.traits.Has(UserTrait::kNewFilesCheck), user.status.Has(UserStatus::kMorePrompts),
      user.status.Has(UserStatus::kNoKill),
  };
  std::string text = FlagSets(user) + (user.traits.Has(UserTrait::kFemale) ? 'F' : 'M');
  for (const bool on : settings) text += on ? 'Y' : 'N';
  return text;
}

std::string PhoneColumns(const User& user, const Details& details) {
  return Concat(Fit(user.voice_phone.text(), 15), Fit(user.data_phone.text(), 15),
                Fit(details.language.text(), 10), StrFormatNumber(user.level, "#####"));
}

std::string ColumnsFor(UserCriterion criterion, const User& user, const Details& details) {
  using enum UserCriterion;
  switch (criterion) {
    case kDate: return DateColumns(details);
    case kName: return Concat(Fit(user.alias.text(), 30), user.reference.text());
    case kCalls: return CallColumns(details);
    case kKilobytes: return KilobyteColumns(details);
    case kFilePoints: return FilePointColumns(user, details);
    case kLevel: return LevelColumns(user, details);
    case kMessages: return MessageColumns(user, details);
    case kFlags: return FlagColumns(user);
    case kPhone: return PhoneColumns(user, details);
  }
  // Reached only by a criterion that has no case above; the line then shows just the name.
  return {};
}

}  // namespace

std::optional<Date> ReadQueryDate(std::string_view digits, DateOrder order) {
  constexpr int kAnyLeapYear = 1980;
  // The digits are first read as day, month, year: 250385 is day 25, month 3. With the month
  // first, 032585 gives day 3 and month 25, which the swap puts right, so the range checks have to
  // come after it.
  Date date{.year = FullYear(WholeValue(Right(digits, 2))),
            .month = WholeValue(Columns(digits, 3, 4)),
            .day = WholeValue(Columns(digits, 1, 2))};
  if (order == DateOrder::kMonthFirst) std::swap(date.day, date.month);
  if (date.month > 12) return std::nullopt;
  // The length of the month is taken from a leap year, so 29 February is accepted with any year. A
  // month of zero passes without a check of the day, which also keeps zero away from MonthLength.
  if (date.month > 0 && date.day > MonthLength(kAnyLeapYear, date.month)) return std::nullopt;
  return date;
}

bool QuerySelects(const UserQuery& query, const User& user, const Details& details) {
  // Both directions are strict, so an equal value is never selected: with 10 as the value, a field
  // of 10 fails normally and reversed, 11 passes normally, and 9 passes reversed.
  const auto beyond = [&query]<typename T>(const T& field, const T& value) {
    return query.reversed ? field < value : field > value;
  };
  // Taking an int converts the various counter types to that of query.number, as beyond needs both
  // sides to be of one type.
  const auto counts = [&](int field) { return beyond(field, query.number); };
  using enum UserCriterion;
  switch (query.criterion) {
    case kDate: return beyond(ChosenDate(query.choice, details), query.date);
    // Comparing with reversed flips the answer: a name that contains the text is selected normally
    // and left out when reversed. The flags and phones below work the same way.
    case kName: return NamesContain(query.choice, user, query.text) != query.reversed;
    case kCalls: return counts(details.calls);
    case kKilobytes:
      return counts(query.choice == 0 ? details.upload_kilobytes : details.download_kilobytes);
    case kFilePoints: return counts(details.file_points);
    case kLevel: return counts(user.level);
    case kMessages: return counts(details.messages_posted);
    // One flag in the chosen set is enough. The choice must stay below AccessFlags::kSets, which
    // is the limit the enquiry puts on it.
    case kFlags: return (user.flags.sets[query.choice] != 0) != query.reversed;
    case kPhone: return PhonesContain(user, query.text) != query.reversed;
  }
  return false;
}

std::string QueryResultLine(UserCriterion criterion, const User& user, const Details& details) {
  // The name is fitted to 32 characters so that the columns after it line up from user to user.
  return Fit(user.name.text(), 32) + ColumnsFor(criterion, user, details);
}

}  // namespace kestov
