// The two ways into the global change of file areas: its menu, and a setting's own key.
#pragma once

#include <string>

#include "areas/file_areas/area_reader.h"
#include "platform/keys.h"

namespace kestov {

/// Offers one change after another, until Esc.
void RunFileAreaChangeMenu(FileAreaContext& context);

/// Asks for the change that this key stands for, if any, and makes it. Gives what the status line
/// should say about it; empty when no change was asked for.
std::string ChangeFileAreasByKey(FileAreaContext& context, Key key);

}  // namespace kestov
