// Editing a text file: loading it, asking about the changes, and saving them.
#pragma once

#include <string_view>

#include "platform/result.h"

namespace kestov {

/// A missing file is an empty text. Blank lines are not saved. Fails when the file cannot be read,
/// or when it cannot be written and the sysop gives up; it is then as it was.
Status EditTextFile(std::string_view path, bool save_without_asking);

}  // namespace kestov
