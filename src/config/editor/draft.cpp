/*
 * Keeps the edited configuration inside a Suite of its own, writes it out on Save, and shows on
 * screen whether edits are pending. The file is not held between reading and saving, so Save must
 * reckon with another program having it.
 */
#include "config/editor/draft.h"

#include "shared/toolkit.h"

namespace kestov::form {
namespace {

constexpr std::string_view kSavedMark = "[Saved]";
constexpr Position kSavedMarkAt{23, 64};

}  // namespace

void ShowStatus(std::string_view text, Colour colour) {
  ShowStatusLine(text, colour, colour::kBlackOnGrey);
}

Draft::Draft(Suite suite, Statement on_failure)
    : suite_(std::move(suite)), on_failure_(on_failure) {
  const RecordFile<KestovConfig> file(
      Must(FileOpenPatiently(suite_.File(kConfigFile), OpenMode::kUpdate), on_failure));
  suite_.config = Must(file.Read(1), {on_failure.unit, on_failure.number_of_read});
}

void Draft::MarkChanged() {
  changed_ = true;
  // Puts a line back over the mark, at exactly the mark's length.
  ScreenPrintAt(Repeat(glyph::kHorizontal, StrLength(kSavedMark)), kSavedMarkAt,
                suite_.ScreenColour(1));
}

void Draft::Save() {
  try {
    SaveConfig(suite_, config(), on_failure_, {on_failure_.unit, on_failure_.number_of_read});
  } catch (const FatalFileError& fatal) {
    // A sharing conflict may pass, so it only warns and changed_ stays set; other failures go on
    // to the caller.
    if (fatal.error.code != DosErrorCode::kSharingConflict) throw;
    save_refused_ = true;
    Warn("Not saved: another program is holding KESTOV.CFG. F10 tries again");
    return;
  }
  save_refused_ = false;
  changed_ = false;
  ScreenPrintAt(kSavedMark, kSavedMarkAt, suite_.ScreenColour(1));
}

void Draft::Warn(std::string warning) {
  TonePlay(Tune::kRefused);
  warning_ = std::move(warning);
}

void Draft::ShowHint(const Field& field) {
  if (!warning_.empty()) {
    // Emptied as it is shown, so the next call gives the field's hint again.
    ShowStatus(std::exchange(warning_, {}));
    return;
  }
  ShowStatus(suite_.Text(field.hint));
  ScreenPrintAt(field.note.text, kStatusRow, field.note.column, colour::kBlackOnGrey);
}

}  // namespace kestov::form
