/*
 * Shows a waiting message, reads both user files into memory, turns each selected user into one
 * finished line of text, and then pages through those lines until Esc. The search is complete
 * before the first page is drawn, and browsing works from the lines alone. The region saved at the
 * start spans both stages.
 */
#include "menu/online/user_query_results.h"

#include "shared/help.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr Statement kOnUserFile{Unit::kScanuser, 7};

std::vector<std::string> Search(const HostPaths& paths, const UserQuery& query) {
  const std::string details_path = Concat(paths.users, kUsersExtFile);
  const auto users =
      Must(LoadRecords<HostUserRecord>(Concat(paths.users, kUsersFile)), kOnUserFile);
  const auto details = Must(LoadRecords<HostUserExtRecord>(details_path), kOnUserFile);
  // Record n of one file belongs to record n of the other, and the loop below reads details[index]
  // for each user. Surplus records in the second file are ignored.
  if (details.Count() < users.Count()) {
    ReportFileError({DosErrorCode::kInputPastEnd, details_path}, kOnUserFile);
  }

  std::vector<std::string> lines;
  for (int index = 0; index < users.Count(); ++index) {
    if (QuerySelects(query, users[index], details[index])) {
      lines.push_back(QueryResultLine(query.criterion, users[index], details[index]));
    }
  }
  return lines;
}

void BrowseResults(const Suite& suite, UserCriterion criterion,
                   const std::vector<std::string>& lines) {
  DrawScreenFrame(suite, suite.Text(msg::kEnquiryTitle));
  // The heading messages must follow the order of UserCriterion: kCalls, with the value 2, takes
  // the third.
  ScreenPrintAt(suite.Text(msg::kEnquiryHeadings + static_cast<int>(criterion)), 3, 2,
                suite.ScreenColour(4));
  ShowStatusLine(suite.Text(msg::kEnquiryResultKeys));

  const Colour text = suite.ScreenColour(2);
  // The list asks for lines counted from 1, the vector counts from 0. The lines are captured by
  // reference, so they must outlive the list.
  PagedList list({{4, 2, 22, 79}, text, text}, {Arrows::kNothing}, static_cast<int>(lines.size()),
                 [&lines](int line) { return lines[line - 1]; });
  list.Draw();
  for (Key key = WaitKey(); key != key::kEsc; key = WaitKey()) {
    if (key == key::F(1)) {
      ShowHelp(suite, msg::kEnquiryResultHelp, msg::kEnquiryResultHelpEnd, kEnquiryHelpTitle, text);
    } else if (key != key::kPgDn || list.first() < list.count()) {
      list.HandleKey(key);
    }
  }
}

}  // namespace

void ShowQueryResults(const Suite& suite, const HostPaths& paths, const UserQuery& query) {
  const SavedRegion screen(kWholeScreen);
  DrawMessageBox(suite.Text(msg::kEnquirySearching));
  TonePlay(Tune::kRefused);
  ScreenRefresh();
  BrowseResults(suite, query.criterion, Search(paths, query));
}

}  // namespace kestov
