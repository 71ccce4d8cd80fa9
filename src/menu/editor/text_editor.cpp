/*
 * Loads a file into an EditBuffer, lets the sysop edit it, and writes it back if it changed and
 * saving is wanted. The buffer outlives each round of the loop, so after a failed save the editor
 * opens again with the edits still in it.
 */
#include "menu/editor/text_editor.h"

#include "menu/editor/edit_window.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

std::string Instructions(const EditBuffer& text) {
  std::string line = "Edit details. Press ESC when finished     ";
  if (text.HasLinesOutOfReach()) line += Concat("(first ", EditBuffer::kLines, " lines shown)");
  return line;
}

bool AskToSave() {
  const Popup box({10, 29, 12, 53}, BoxStyle::kSingle, colour::kYellowOnRed, Shadow::kNo);
  const Key key = ScreenAskYesNo(" Save your changes? ", 'Y', {11, 30}, colour::kWhiteOnRed,
                                 colour::kYellowOnRed);
  return key == 'Y' || key == key::kEnter;
}

}  // namespace

Status EditTextFile(std::string_view path, bool save_without_asking) {
  Result<std::vector<std::string>> lines = LoadTextFile(path);
  // Only a missing file may begin as an empty text; after another error, saving could replace
  // content that was never shown.
  if (!lines && lines.code() != DosErrorCode::kFileNotFound) return lines.error();
  EditBuffer text(std::move(lines).ValueOr({}));
  for (;;) {
    ShowStatusLine(Instructions(text));
    EditTextLines(text);
    // Turning down the changes counts as success, just like having made none.
    if (!text.changed() || !(save_without_asking || AskToSave())) return {};
    ShowStatusLine("Saving changes..");
    Status saved = FileReplace(path, text.FileContent());
    if (saved) return saved;
    // Any other key leads back to the text, so that a full disk need not cost the work.
    const std::string why = Concat(FileNameOf(path), " not saved: ", DosErrorText(saved.code()));
    if (ShowMessageBox(why) == key::kEsc) return saved;
  }
}

}  // namespace kestov
