// The numbered texts of a language file. Their names, msg::k..., are made from data/messages/.
#pragma once

#include <optional>
#include <string>

#include "records/record_file.h"
#include "records/shipped_texts.h"
#include "shared/fatal.h"
#include "text_names.h"

namespace kestov {

/// The file is read whole when a text is first asked for; a failure then is fatal.
class Messages {
 public:
  explicit Messages(std::string path, Statement on_failure = {Unit::kMiscops, 6})
      : path_(std::move(path)), on_failure_(on_failure) {}

  /// Reads the file now, so that a failure is reported under this statement.
  void Open(Statement on_failure) const;

  /// Without trailing blanks. Nothing for a number below 2 or beyond the file.
  std::optional<std::string> ReadLangMessage(MessageId id) const;

 private:
  std::string path_;
  Statement on_failure_;
  mutable std::optional<Records<LanguageText>> texts_;
};

}  // namespace kestov
