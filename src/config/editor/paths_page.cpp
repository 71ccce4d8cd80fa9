/*
 * Describes the page of directories and heading texts, together with the checks that only this
 * page needs. The directory checks build on the shared ones, which bring the path into stored
 * form, and then look for what the directory ought to contain. If that is not found, the sysop is
 * asked and may keep the directory all the same.
 */
#include "config/editor/draft.h"
#include "config/editor/name_fields.h"
#include "config/editor/pages.h"
#include "platform/process.h"
#include "records/host_system.h"

namespace kestov::form {
namespace {

using C = KestovConfig;

// Both the width of the heading field and the length of a line drawn from a single character.
constexpr int kHeadingWidth = 74;

// Enter counts as yes. Any other answer than Y refuses the entry and puts a message where the
// question stood.
bool Confirms(const Entry& entry, MessageId question) {
  TonePlay(Tune::kWarning);
  ShowStatus("");
  const Key answer = ScreenAskYesNo(entry.suite.Text(question) + ' ', 'Y', {kStatusRow, 1},
                                    colour::kRedOnGrey, colour::kBlackOnGrey);
  if (answer == 'Y' || answer == key::kEnter) return true;
  ShowStatus(entry.suite.Text(msg::kConfigSystemDirectoryNeeded));
  return false;
}

// The program name can simply be appended because the first check has ended the path in a
// backslash. A missing directory that the sysop insists on passes that check and then still meets
// the question.
bool CheckSuiteDirectory(Entry& entry) {
  return RequiredDirectory(msg::kConfigSystemDirectoryNeeded)(entry) &&
         (ProgramExists(entry.text + "KESTOV") || Confirms(entry, msg::kConfigNoSuiteThere));
}

bool CheckHostDirectory(Entry& entry) {
  return RequiredDirectory(msg::kConfigSystemDirectoryNeeded)(entry) &&
         (FileExists(Concat(entry.text, kConstantsFile)) ||
          Confirms(entry, msg::kConfigNoHostThere));
}

// The suite directory is filled in after the check, so it is stored without being looked for on
// the disk.
bool DirectoryOrSuite(Entry& entry) {
  if (!CheckDirectory(entry)) return false;
  if (entry.text.empty()) entry.text = entry.suite.config.suite_directory.text();
  return true;
}

// This path names a file, so it must not end like a directory. A lone backslash is kept, and
// whether the file exists is not asked.
bool DropBackslash(Entry& entry) {
  if (entry.text.size() > 1 && entry.text.ends_with('\\')) entry.text.pop_back();
  return true;
}

bool CheckHeadingStyle(Entry& entry) {
  constexpr std::string_view kStyles[] = {"LINE", "DLIN", "STAR", "DBOX", "SBOX"};
  std::string& text = entry.text;
  // One star introduces the name of a style; two or more are ordinary heading text, such as a row
  // of stars.
  const bool names_style = text.starts_with('*') && !text.starts_with("**");
  // Compares the four characters after the star, so *DBOX is looked up as DBOX. Capitals matter:
  // *dbox is refused.
  if (names_style && std::ranges::count(kStyles, Columns(text, 2, 5)) == 0) {
    ShowStatus(entry.suite.Text(msg::kConfigBadHeadingStyle));
    return false;
  }
  // A slash repeats the character after it over the whole width: /= is stored as 74 equals signs.
  if (text.starts_with('/')) text = Repeat(Fit(text, 2).back(), kHeadingWidth);
  return true;
}

}  // namespace

Page PathsPage(const Suite& suite) {
  const Check log_check = RequiredDirectory(msg::kConfigLogDirectoryNeeded);
  const Check spare_check = RequiredDirectory(msg::kConfigDirectoryNeeded);
  Page page{"[Paths]"};
  // Ten labels on the odd rows from 3 to 21, each directly above its field on the even row below.
  AddLabels(page.labels, suite, msg::kConfigPathsLabels, 3, 21, 2);
  page.fields = {
      {{4, 3}, msg::kConfigUndescribedText, Text{&C::undescribed_text, 50}},
      {{6, 3}, msg::kConfigSuiteDirectory, Path(&C::suite_directory, CheckSuiteDirectory)},
      {{8, 3}, msg::kConfigHostDirectory, Path(&C::host_directory, CheckHostDirectory)},
      {{10, 3}, msg::kConfigHeaderLines, Path(&C::header_lines_directory, DirectoryOrSuite)},
      {{12, 3}, msg::kConfigListHeaderFile, Path(&C::list_header_file, DropBackslash)},
      {{14, 3}, msg::kConfigLogDirectory, Path(&C::log_directory, log_check)},
      {{16, 3}, msg::kConfigScreenDirectory, Path(&C::screen_directory, DirectoryOrSuite)},
      {{18, 3},
       msg::kConfigHeadingStyle,
       Text{&C::heading_style, kHeadingWidth, CheckHeadingStyle}},
      {{20, 3}, msg::kConfigSpareDirectory, Path(&C::spare_directory, spare_check)},
      {{22, 3}, msg::kConfigMailerLogs, Path(&C::mailer_log_directory, CheckDirectory)},
  };
  return page;
}

}  // namespace kestov::form
