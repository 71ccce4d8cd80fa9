/*
 * Describes the settings form as data, namely its title, the pages built from the suite and the
 * statement for failures, and hands it to RunSettingsForm.
 */
#include "config/editor/config_editor.h"

#include "config/editor/pages.h"
#include "config/editor/settings_form.h"

namespace kestov {

void EditConfiguration(const Suite& suite) {
  using namespace form;
  RunSettingsForm(suite, {.title = "[KESTOV Configuration Editor]",
                          .pages = {GeneralPage(suite), PathsPage(suite), FileListsPage(suite),
                                    UpgradesPage(suite), MiscellaneousPage(suite)},
                          .on_failure = {Unit::kHrbbcfg, 15, 17}});
}

}  // namespace kestov
