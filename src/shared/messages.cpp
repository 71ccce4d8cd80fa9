#include "shared/messages.h"

namespace kestov {

void Messages::Open(Statement on_failure) const {
  if (!texts_) texts_.emplace(Must(LoadRecords<LanguageText>(path_), on_failure));
}

std::optional<std::string> Messages::ReadLangMessage(MessageId id) const {
  Open(on_failure_);
  const LanguageText* record = id.number >= 2 && texts_ ? texts_->Find(id.number) : nullptr;
  if (record == nullptr) return std::nullopt;
  return record->text.text();
}

}  // namespace kestov
