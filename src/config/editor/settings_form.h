// The full-screen form over the configuration: its frame, its keys, saving and leaving.
#pragma once

#include <string_view>
#include <vector>

#include "config/editor/form_table.h"

namespace kestov::form {

enum class Saving {
  kAsks,     ///< Esc asks first, unless the configuration says not to. F10 always writes.
  kUnasked,  ///< Esc and F10 write, but only when something has changed.
};

struct Form {
  std::string_view title;
  std::vector<Page> pages;
  Statement on_failure;
  Saving saving = Saving::kAsks;
  /// Up on a page's first field leads to its last.
  bool wraps_upwards = true;
};

/// Edits KESTOV.CFG until the sysop leaves with Esc.
void RunSettingsForm(const Suite& suite, const Form& form);

}  // namespace kestov::form
