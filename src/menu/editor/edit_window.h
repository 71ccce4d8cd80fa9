// The editor's window on a text, and its keys.
#pragma once

#include "menu/editor/edit_buffer.h"

namespace kestov {

/// Lets the sysop edit until Esc, and puts the screen back.
void EditTextLines(EditBuffer& text);

}  // namespace kestov
