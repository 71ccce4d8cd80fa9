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
  const auto file =
      Must(RecordFile<KestovConfig>::Open(suite_.File(kConfigFile), OpenMode::kUpdate), on_failure);
  suite_.config = Must(file.Read(1), {on_failure.unit, on_failure.number_of_read});
}

void Draft::MarkChanged() {
  changed_ = true;
  ScreenPrintAt(Repeat(glyph::kHorizontal, StrLength(kSavedMark)), kSavedMarkAt,
                suite_.ScreenColour(1));
}

void Draft::Save() {
  SaveConfig(suite_, config(), on_failure_, {on_failure_.unit, on_failure_.number_of_read});
  changed_ = false;
  ScreenPrintAt(kSavedMark, kSavedMarkAt, suite_.ScreenColour(1));
}

void Draft::Warn(MessageId warning) {
  TonePlay(Tune::kRefused);
  warning_ = warning;
}

void Draft::ShowHint(const Field& field) {
  if (const std::optional<MessageId> warning = std::exchange(warning_, std::nullopt)) {
    ShowStatus(suite_.Text(*warning));
    return;
  }
  ShowStatus(suite_.Text(field.hint));
  ScreenPrintAt(field.note.text, kStatusRow, field.note.column, colour::kBlackOnGrey);
}

}  // namespace kestov::form
