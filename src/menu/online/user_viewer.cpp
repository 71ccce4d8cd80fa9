/*
 * Shows one user's two records as fixed labels with the values printed over them. ValuesOf turns
 * the records into a table of positions and finished strings, and ViewUserRecord only loops over
 * it, so a field is moved or added in the table. The rows and columns there must agree with the
 * layout of the label messages, which nothing here checks.
 */
#include "menu/online/user_viewer.h"

#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr int kFirstRow = 4;
constexpr int kLastRow = 21;
constexpr int kLeft = 20;
constexpr int kMiddle = 46;
constexpr int kRight = 72;

// One finished string and the place where it starts, row before column.
struct Value {
  Position at;
  std::string text;
};

// An empty comment is shown as [None] and an empty forward_to as [Self], so that the place after
// the label is not blank.
std::string TextOr(std::string_view text, std::string_view fallback) {
  return std::string(text.empty() ? fallback : text);
}

/// The right-hand column has eight places before the frame.
std::string Kilobytes(int kilobytes) { return TrimLeft(StrFormatNumber(kilobytes, "########")); }

std::vector<Value> ValuesOf(const HostUserRecord& user, const HostUserExtRecord& details) {
  // Stored packed, and unpacked once here because its date and its time go to different columns of
  // row 14.
  const DateTime last_call = UnpackDateTime(details.last_call);
  return {
      {{5, kLeft}, Concat(user.name.text())},
      {{6, kLeft}, Concat(user.alias.text())},
      {{7, kLeft}, Concat(details.location.text())},
      {{8, kLeft}, Concat(user.reference.text())},
      {{9, kLeft}, Concat(user.level)},
      {{10, kLeft}, Concat(user.data_phone.text())},
      {{11, kLeft}, Concat(user.voice_phone.text())},
      {{13, kLeft}, LongDate(details.first_call.date())},
      {{14, kLeft}, LongDate(last_call.date)},
      {{15, kLeft}, LongDate(details.BirthDate())},
      {{16, kLeft}, LongDate(details.expiry.date())},
      {{17, kLeft}, LongDate(details.last_file_scan.date())},
      {{19, kLeft}, Concat(details.language.text())},
      {{20, kLeft}, TextOr(details.comment.text(), "[None]")},
      {{21, kLeft}, TextOr(details.forward_to.text(), "[Self]")},

      {{13, kMiddle}, Concat(details.calls)},
      {{14, kMiddle}, ShortTime(last_call.time)},

      {{4, kRight}, YesNo(user.status.Has(UserStatus::kNeverUpgrade))},
      {{5, kRight}, YesNo(user.status.Has(UserStatus::kNoKill))},
      {{6, kRight}, YesNo(user.options.Has(UserOption::kNoRatio))},
      {{7, kRight}, YesNo(user.traits.Has(UserTrait::kHidden))},
      {{8, kRight}, Concat(details.group)},
      {{9, kRight}, Concat(details.file_area)},
      {{13, kRight}, Concat(details.uploads)},
      {{14, kRight}, Kilobytes(details.upload_kilobytes)},
      {{15, kRight}, Concat(details.downloads)},
      {{16, kRight}, Kilobytes(details.download_kilobytes)},
      {{17, kRight}, Concat(details.messages_posted)},
      {{18, kRight}, Concat(details.file_points)},
      {{19, kRight}, Concat(details.kilobytes_today)},
      {{20, kRight}, Concat(details.banked_minutes)},
      {{21, kRight}, Concat(details.banked_kilobytes)},
  };
}

}  // namespace

void ViewUserRecord(const Suite& suite, const HostUserRecord& user,
                    const HostUserExtRecord& details, int number, int user_count) {
  // Must come before the clearing below, so that it holds the screen as the caller left it. It is
  // put back when the function returns, after the key.
  const SavedRegion screen(kWholeScreen);
  const Colour values = suite.ScreenColour(2);
  ScreenClearRegion(kScreenFrame.Inside(), values);
  // One message for each row from 4 to 21, so 18 consecutive messages are needed: row 4 takes the
  // first and row 21 the last.
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    ScreenPrintAt(suite.Text(msg::kUserViewerLabels + (row - kFirstRow)), row, 2,
                  suite.ScreenColour(1));
  }
  // Printed apart from the table because the number and the count come from the caller, not from
  // the records. ValuesOf leaves this place free.
  ScreenPrintAt(Concat(number, " of ", user_count), kFirstRow, kLeft, values);
  for (const auto& [at, text] : ValuesOf(user, details)) ScreenPrintAt(text, at, values);
  ShowStatusLine(suite.Text(msg::kPressAnyKey));
  WaitKey();
}

}  // namespace kestov
