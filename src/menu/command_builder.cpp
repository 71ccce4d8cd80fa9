/*
 * Lets the sysop pick a job from a scrolling list and gives back its command tail. PickMiscCommand
 * runs the list and hands the chosen entry to CommandFor, which either cuts the switch out of the
 * entry's text or finds a question in kQuestions that builds the tail. An empty string stands for
 * a cancelled question throughout, so the list comes back until there is a tail or the sysop
 * presses Esc in the list itself.
 */
#include "menu/command_builder.h"

#include <algorithm>

#include "shared/line_editor.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr int kEntryCount = 23;
constexpr int kSwitchWidth = 10;
constexpr Rect kListFrame = BoxAt(69, 18, 6, 4);
constexpr PagingRules kListRules{
    .arrows = Arrows::kScroll, .last_page = LastPage::kAlwaysFull, .end_selects_last = true};

// Three rows from row 6 on leave one row inside the border, row 7, which is kQuestionRow; the two
// have to move together.
constexpr Rect kQuestionFrame = BoxAt(40, 3, 4, 6);
constexpr int kQuestionRow = 7;
constexpr int kSortKeyCount = 5;

void ShowQuestion(const Suite& suite, std::string_view question, int column) {
  ScreenClearRegion(kQuestionFrame.Inside(), colour::kWhiteOnBlue);
  ScreenPrintAt(question, kQuestionRow, column, suite.ScreenColour(1));
}

/// Shows the choice as it stands, and gives the next key in upper case.
Key OfferChoice(const Suite& suite, std::string_view choice) {
  ScreenPrintAt(Concat('[', choice, ']'), kQuestionRow, 38, suite.ScreenColour(4));
  return UpperCaseKey(WaitKey());
}

/// The switch followed by what is typed. Empty after Esc, or when nothing is typed.
std::string WithTypedText(const Suite& suite, const std::string& job_switch, int column,
                          int width) {
  std::string text;
  const Key key = EditUntilStored(text, {{kQuestionRow, column}, width, suite.ScreenColour(4)});
  return key == key::kEsc || text.empty() ? "" : job_switch + text;
}

// Each of these is given its entry's text, and gives the command tail, or nothing for Esc.

std::string AskMailerAndAddress(const Suite& suite, std::string_view /*entry*/) {
  ShowQuestion(suite, "(I)ntermail or (F)rontdoor  :", 8);
  // Until I or F is pressed no mailer is chosen, and the address goes out alone.
  std::string mailer_switch;
  for (Key key = key::kNone; key != key::kEnter;) {
    key = OfferChoice(suite, mailer_switch == "/FDA " ? "F" : "I");
    if (key == key::kEsc) return "";
    if (key == 'I') mailer_switch = "/IMA ";
    if (key == 'F') mailer_switch = "/FDA ";
  }
  ShowQuestion(suite, "Address  : ", 8);
  return WithTypedText(suite, mailer_switch, 20, 20);
}

std::string AskMsgBaseOptions(const Suite& suite, std::string_view /*entry*/) {
  ShowQuestion(suite, "/MBCLEAN Switches:", 6);
  return WithTypedText(suite, "/MBCLEAN ", 27, 13);
}

std::string AskDumpForm(const Suite& suite, std::string_view /*entry*/) {
  ShowQuestion(suite, "List tags only or area details:", 8);
  ShowStatusLine(suite.Text(msg::kListDone) + "  Y=Tags only  N=Area details");
  // One key settles it: Y asks for the tags, Esc cancels, and any other key counts as N.
  const Key key = UpperCaseKey(WaitKey());
  if (key == key::kEsc) return "";
  ScreenPrintAt(key == 'Y' ? "Y" : "N", kQuestionRow, 40, suite.ScreenColour(4));
  return key == 'Y' ? "/MSGDUMP /TAG" : "/MSGDUMP";
}

std::string AskSortKey(const Suite& suite, std::string_view entry) {
  ShowQuestion(suite, "Select sort format (1 - 5) :", 8);
  ShowStatusLine(suite.Text(msg::kBuilderSortKeys));
  for (int number = 1;;) {
    const Key key = OfferChoice(suite, Concat(number));
    if (key == key::kEsc) return "";
    // The switch is the first five columns of the entry's text, so a change to that text changes
    // the command too.
    if (key == key::kEnter) return Concat(Left(entry, 5), number);
    if (key == key::kLeft) number = number == 1 ? kSortKeyCount : number - 1;
    // Both arrows wrap: left from 1 gives 5, and right from 5 gives 5 % 5 + 1 = 1. A digit only
    // moves the choice, as the arrows do.
    if (key == key::kRight) number = number % kSortKeyCount + 1;
    if (key >= '1' && key <= '0' + kSortKeyCount) number = key - '0';
  }
}

std::string AskUploader(const Suite& suite, std::string_view entry) {
  ShowQuestion(suite, "User:", 6);
  return WithTypedText(suite, Left(entry, 3), 12, 30);
}

struct Question {
  int entry;
  std::string (*ask)(const Suite&, std::string_view entry);
};

// Entries are numbered from 1, as in the list. A job that changes its place there must change its
// number here, or CommandFor asks the wrong question.
constexpr Question kQuestions[] = {
    {7, AskMailerAndAddress}, {9, AskMsgBaseOptions}, {10, AskDumpForm},
    {17, AskSortKey},         {19, AskUploader},
};

std::string EntryText(const Suite& suite, int entry) {
  return suite.Text(msg::kBatchFunctions + (entry - 1));
}

/// The keys that the list shares with the file-area list, without those that only that list has.
std::string ListKeys(const Suite& suite) {
  const std::string keys = suite.Text(msg::kListKeys);
  // Without a '(' find gives npos, and substr then keeps the whole text.
  return TrimRight(keys.substr(0, keys.find('(')));
}

std::string CommandFor(const Suite& suite, int entry) {
  const std::string text = EntryText(suite, entry);
  const Question* question = std::ranges::find(kQuestions, entry, &Question::entry);
  // An entry without a question needs no parameter: its first ten columns hold the switch, and the
  // rest of the text is left out.
  if (question == std::end(kQuestions)) return TrimRight(Left(text, kSwitchWidth));
  const Popup box("", kQuestionFrame, colour::kWhiteOnBlue);
  return question->ask(suite, text);
}

}  // namespace

std::string PickMiscCommand(const Suite& suite) {
  const Popup box("KSTVMISC.EXE functions", kListFrame, colour::kWhiteOnBlue);
  const ListLook look{.area = kListFrame.Inside(),
                      .background = suite.ScreenColour(2),
                      .text = suite.ScreenColour(2),
                      .cursor = suite.ScreenColour(4),
                      .cursor_width = 65};
  PagedList list(look, kListRules, kEntryCount,
                 [&suite](int entry) { return ' ' + EntryText(suite, entry); });
  std::string command;
  while (command.empty()) {
    // Set again on each pass, because some of the questions put their own keys on the status line.
    ShowStatusLine(ListKeys(suite));
    const Key key = list.Browse();
    if (key == key::kEsc) break;
    if (key == key::kEnter) command = CommandFor(suite, list.current());
  }
  return command;
}

}  // namespace kestov
