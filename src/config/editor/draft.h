// The configuration while it is being edited, and the form's status line and "[Saved]" mark.
#pragma once

#include <string>
#include <string_view>

#include "config/editor/form_table.h"

namespace kestov::form {

void ShowStatus(std::string_view text, Colour colour = colour::kBlackOnGrey);

class Draft {
 public:
  /// Reads the record anew. One that could not be saved is refused now, before any work is put in.
  Draft(Suite suite, Statement on_failure);

  /// With the edited configuration, so that a new screen colour takes effect at once.
  const Suite& suite() const { return suite_; }
  const KestovConfig& config() const { return suite_.config; }
  bool changed() const { return changed_; }
  bool save_refused() const { return save_refused_; }

  template <typename Value>
  void Store(const Setting<Value>& setting, const Value& value) {
    const KestovConfig before = config();
    setting.Set(suite_.config, value);
    if (BytesOf(before) != BytesOf(config())) MarkChanged();
  }
  void MarkChanged();
  /// While another program keeps hold of the file, it warns instead, and the edits stay pending.
  void Save();

  /// The warning takes the place of the next hint, which would otherwise wipe it out unread.
  void Warn(std::string warning);
  void ShowHint(const Field& field);

 private:
  Suite suite_;
  Statement on_failure_;
  bool changed_ = false;
  bool save_refused_ = false;
  std::string warning_;
};

}  // namespace kestov::form
