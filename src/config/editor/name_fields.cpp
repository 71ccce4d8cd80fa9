/*
 * Builds text fields for file names and directories and holds the checks that run when Enter is
 * pressed. A check may rewrite the entry into the form to be stored, and one that gives false has
 * already told the sysop why.
 */
#include "config/editor/name_fields.h"

#include <algorithm>

#include "config/editor/draft.h"

namespace kestov::form {
namespace {

// Only two neighbouring backslashes count as equal, so a run of three shrinks to one while other
// doubled letters stay.
std::string WithSingleBackslashes(std::string path) {
  const auto doubled = [](char one, char next) { return one == '\\' && next == '\\'; };
  path.erase(std::unique(path.begin(), path.end(), doubled), path.end());
  return path;
}

}  // namespace

bool RefuseEntry(const Entry& entry, MessageId why) {
  TonePlay(Tune::kRefused);
  ShowStatus(entry.suite.Text(why));
  return false;
}

bool CheckFileName(Entry& entry) {
  return entry.text.empty() || FileNameValid(entry.text) ||
         RefuseEntry(entry, msg::kConfigBadFileName);
}

bool CheckDirectory(Entry& entry) {
  // Reads and clears the flag in one step, so a warning excuses only the next Enter: the first is
  // refused, the second passes, a third would warn again.
  const bool insists = std::exchange(entry.directory_was_missing, false);
  entry.text = WithBackslash(WithSingleBackslashes(entry.text));
  if (entry.text.empty() || insists) return true;
  const Status found = DirectoryExists(entry.text);
  if (found) return true;

  entry.directory_was_missing = true;
  TonePlay(Tune::kWarning);
  if (found.code() == DosErrorCode::kInvalidDrive) {
    // The first two characters name the drive, such as D: in a path on drive D.
    ShowStatus(Concat("Drive ", Left(entry.text, 2), entry.suite.Text(msg::kConfigBadDrive)),
               colour::kRedOnGrey);
  } else {
    ShowStatus(entry.suite.Text(msg::kConfigNoSuchDirectory));
  }
  return false;
}

Check RequiredDirectory(MessageId when_empty) {
  // CheckDirectory lets an empty text pass, so emptiness is tested after it.
  return [when_empty](Entry& entry) {
    return CheckDirectory(entry) && (!entry.text.empty() || RefuseEntry(entry, when_empty));
  };
}

Text FileName(Setting<std::string> setting, int width, Check check, std::string_view when_blank) {
  return {std::move(setting), width,         std::move(check),
          Letters::kCapitals, Accept::kName, when_blank};
}

Text Path(Setting<std::string> setting, Check check, std::string_view when_blank) {
  return {std::move(setting), DirectoryField::kWidth, std::move(check),
          Letters::kCapitals, Accept::kAnything,      when_blank};
}

}  // namespace kestov::form
