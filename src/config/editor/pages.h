// The five pages of the configuration editor.
#pragma once

#include "config/editor/form_table.h"

namespace kestov::form {

Page GeneralPage(const Suite& suite);
Page PathsPage(const Suite& suite);
Page FileListsPage(const Suite& suite);
Page UpgradesPage(const Suite& suite);
Page MiscellaneousPage(const Suite& suite);

}  // namespace kestov::form
