/*
 * Lists one day's calls from the host's logs, switches between today and yesterday, and looks up
 * the user record behind a call. ListRecentCallers chooses the first day and holds the two logs as
 * a pair, which it swaps whenever BrowseCalls returns a key other than Esc. Each BrowseCalls loads
 * its log once and uses that copy for the list and for ViewCaller, so call numbers keep their
 * meaning until the day is left.
 */
#include "menu/online/recent_callers.h"

#include "menu/online/user_viewer.h"
#include "primitives/numbers.h"
#include "records/host_system.h"
#include "shared/help.h"
#include "shared/line_editor.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr Statement kOnFile{Unit::kListcall, 5};
constexpr Rect kCallRows{4, 2, 22, 79};
// Must equal the width of the "### " that DrawPage prints, as the list indents its text by this
// much to leave room for the numbers.
constexpr int kNumberWidth = 4;

// The key is part of the log, so after a swap the status line and the arrow that is accepted still
// belong together: Left leaves today, Right leaves yesterday.
struct CallLog {
  std::string_view file;
  MessageId keys;
  Key to_other_day;
};

constexpr CallLog kToday{kTodaysCallersFile, msg::kCallersTodayKeys, key::kLeft};
constexpr CallLog kYesterday{kYesterdaysCallersFile, msg::kCallersYesterdayKeys, key::kRight};

// The order here is the order of the letters at the end of each line.
constexpr std::pair<Activity, char> kActivityLetters[] = {
    {Activity::kNewUser, 'N'},  {Activity::kUploaded, 'U'}, {Activity::kDownloaded, 'D'},
    {Activity::kReadMail, 'R'}, {Activity::kSentMail, 'S'}, {Activity::kOpenedDoor, 'O'},
    {Activity::kChatted, 'C'},  {Activity::kPaged, 'P'},
};

using Calls = Records<HostCallerRecord>;

Calls LoadCalls(const Suite& suite, const CallLog& log) {
  const std::string path = suite.HostFile(log.file);
  return FileExists(path) ? Must(LoadRecords<HostCallerRecord>(path), kOnFile) : Calls{};
}

// The columns add up to 66 and the activity letters to 8; with the 4 of the call number that fills
// the 78 columns of kCallRows. A speed of zero is shown as a local call.
std::string CallLine(const HostCallerRecord& call) {
  std::string line =
      Concat(Fit(call.name.text(), 20), Fit(call.location.text(), 20), ' ',
             call.speed > 0 ? StrFormatNumber(call.speed, "######") : " Local", Blanks(4),
             Fit(Concat(call.node), 2), Fit(ShortTime(FromHhmm(call.log_in)), 7),
             Fit(ShortTime(FromHhmm(call.log_off)), 6));
  // An activity that did not happen leaves a dash, so each letter keeps its column: a new user who
  // only uploaded shows as NU------.
  for (const auto& [activity, letter] : kActivityLetters) {
    line += call.activities.Has(activity) ? letter : '-';
  }
  return line;
}

void DrawPage(const Suite& suite, const PagedList& list) {
  // The list paints its area first, and the numbers then go into the indent it left free.
  list.Draw();
  for (int call = list.first(); call < list.first() + list.rows_shown(); ++call) {
    ScreenPrintAt(StrFormatNumber(call, "### "), list.ScreenRowOf(call), kCallRows.left,
                  suite.ScreenColour(1));
  }
}

/// Edits the number in the box that is already up. Nothing when the sysop backs out.
std::optional<int> AskCallNumber(const Suite& suite, int count) {
  ScreenPrintAt("Number:", 11, 35, suite.ScreenColour(3));
  for (;;) {
    std::string text = "1";
    const Key key = EditLine(text, {{11, 44}, 3, suite.ScreenColour(4), Accept::kDigits});
    const int number = WholeValue(text);
    // Zero with Enter backs out just as Esc does. A number above the count asks again: with 25
    // calls, 30 is refused and the field starts over at 1.
    if (key == key::kEsc || (key == key::kEnter && number == 0)) return std::nullopt;
    if (IsStoringKey(key) && number >= 1 && number <= count) return number;
  }
}

void ViewCaller(const Suite& suite, const HostPaths& paths, const Calls& calls) {
  const std::string users_path = Concat(paths.users, kUsersFile);
  const std::string details_path = Concat(paths.users, kUsersExtFile);
  // The lookup needs both user files, and without either of them the key does nothing.
  if (!FileExists(users_path) || !FileExists(details_path)) return;

  const Popup box("View User", BoxAt(16, 5, 33, 9), suite.ScreenColour(4));
  const std::optional<int> call = AskCallNumber(suite, calls.Count());
  if (!call) return;
  ShowStatusLine(suite.Text(msg::kCallersSearching));
  // Puts the searching message on the screen before the whole user file is loaded and scanned.
  ScreenRefresh();

  const auto users = Must(LoadRecords<HostUserRecord>(users_path), kOnFile);
  // The lookup goes by the caller's name, ignoring case, and takes the first match.
  const auto user = std::ranges::find_if(users, [&](const HostUserRecord& record) {
    return EqualNoCase(record.name.text(), calls[*call - 1].name.text());
  });
  if (user == users.end()) {
    ShowMessageBox(suite.Text(msg::kCallersNoSuchUser));
    return;
  }
  // Record numbers start at 1, so the user at index 4 is number 5. The same number picks the
  // record in the second file, which relies on both files being in the same order.
  const int number = static_cast<int>(user - users.begin()) + 1;
  const auto details = Must(LoadRecord<HostUserExtRecord>(details_path, number), kOnFile);
  ViewUserRecord(suite, *user, details, number, users.Count());
}

/// Pages through one day, and gives the key that leaves it: Esc, or the one for the other day.
Key BrowseCalls(const Suite& suite, const HostPaths& paths, const CallLog& log,
                const CallLog& other_log) {
  const Calls calls = LoadCalls(suite, log);
  const Colour text = suite.ScreenColour(2);
  PagedList list({.area = kCallRows, .background = text, .text = text, .indent = kNumberWidth},
                 {Arrows::kNothing}, calls.Count(),
                 [&calls](int call) { return CallLine(calls[call - 1]); });
  for (;;) {
    DrawPage(suite, list);
    ShowStatusLine(suite.Text(log.keys));
    const Key key = WaitKey();
    if (key == key::kEsc) return key;
    if (key == log.to_other_day) {
      // Looks at the other log before leaving, so a day without calls is refused with a tone and
      // the present list stays up. The log is read afresh, so calls added meanwhile count.
      if (!LoadCalls(suite, other_log).empty()) return key;
      TonePlay(Tune::kRefused);
    } else if (key == key::Alt('V')) {
      ViewCaller(suite, paths, calls);
    } else if (key == key::F(1)) {
      ShowHelp(suite, msg::kCallersHelp, msg::kCallersHelpEnd, "Recent Callers query help", text);
    } else {
      list.HandleKey(key);
    }
  }
}

}  // namespace

void ListRecentCallers(const Suite& suite, const HostPaths& paths) {
  // Two missing logs get their own message, before the screen is redrawn; logs that exist but hold
  // no calls are dealt with below.
  if (!FileExists(suite.HostFile(kToday.file)) && !FileExists(suite.HostFile(kYesterday.file))) {
    ShowMessageBox(suite.Text(msg::kCallersNoLogs));
    return;
  }
  DrawScreenFrame(suite, "Recent Callers to the BBS");
  ScreenPrintAt(suite.Text(msg::kCallersHeading), 3, 2, suite.ScreenColour(1));

  CallLog shown = kToday;
  CallLog other = kYesterday;
  // Starts with yesterday when today has no calls. After the swap the second test looks at
  // yesterday, so it succeeds only if both days are empty.
  if (LoadCalls(suite, shown).empty()) std::swap(shown, other);
  if (LoadCalls(suite, shown).empty()) {
    ShowMessageBox(suite.Text(msg::kCallersNoCalls));
    return;
  }
  while (BrowseCalls(suite, paths, shown, other) != key::kEsc) std::swap(shown, other);
}

}  // namespace kestov
