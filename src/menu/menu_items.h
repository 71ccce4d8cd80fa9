// The five pull-down menus: what each item is called, says on the status line, and runs.
#pragma once

#include <string>
#include <vector>

#include "menu/menu_session.h"

namespace kestov {

struct MenuCommand {
  /// None for a separator or the exit item, which a language file may yet label as a plain item.
  void (*run)(MenuSession&) = nullptr;
  MessageId hint = {};
  bool needs_redraw = true;
};

/// The label, which comes from the language file, decides what is a separator or the way out.
struct MenuItem {
  std::string label;
  MenuCommand command;

  bool IsSeparator() const { return label.starts_with('-'); }
  bool IsExit() const { return EqualNoCase(Left(label, 4), "EXIT"); }
};

using PullDown = std::vector<MenuItem>;

/// From left to right.
std::vector<PullDown> LoadPullDowns(const Suite& suite);

}  // namespace kestov
