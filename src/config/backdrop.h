// KESTOV2 starts on a blank screen. Its small boxes stand on the menu's backdrop instead.
#pragma once

#include <string_view>

#include "shared/toolkit.h"

namespace kestov {

inline void DrawKestov2Backdrop(const Suite& suite) {
  DrawMenuBackdrop(kSuiteTitle, suite.config.bbs_name.text());
}

/// The message box, until a key is pressed.
inline void ShowOverBackdrop(const Suite& suite, std::string_view text) {
  DrawKestov2Backdrop(suite);
  ShowMessageBox(text);
}

}  // namespace kestov
