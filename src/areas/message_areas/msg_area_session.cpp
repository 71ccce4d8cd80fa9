/*
 * Ties the area file to the screen: commands that move to another area or change a selection act
 * on the file's working copy and then repaint the values, so that form and copy stay in step.
 * Edits go through file_.Edit() and reach the disk through Save(). OfferSave() stands before the
 * steps that would lose them, and its result tells a caller whether the area is settled. GoTo()
 * asks nothing, so a caller that wants to keep edits must offer the save first.
 */
#include "areas/message_areas/msg_area_session.h"

#include "areas/message_areas/msg_area_fields.h"
#include "primitives/numbers.h"
#include "shared/help.h"
#include "shared/pickers.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

/// Nothing after Esc.
std::optional<bool> AskToSave() {
  const Popup box({11, 29, 13, 54}, BoxStyle::kDouble, colour::kYellowOnRed, Shadow::kNo);
  ScreenPrintAt(" Save changes (Y/n):", 12, 30, colour::kYellowOnRed);
  // Enter alone saves, as the answer starts as Y.
  std::string answer = "Y";
  const LineField field{{12, 51}, 1, colour::kYellowOnRed, Accept::kLetters, true};
  if (EditUntilStored(answer, field) == key::kEsc) return std::nullopt;
  // Only N declines; an emptied field or another letter counts as yes.
  return answer != "N";
}

std::string PickListLine(const Suite& suite, int number, const HostMsgArea& area) {
  return Concat(StrFormatNumber(number, "##### "), MsgFieldOf(MsgFieldId::kName).Shown(suite, area),
                ' ', MsgFieldOf(MsgFieldId::kType).Shown(suite, area));
}

}  // namespace

// Both address lists are read once here and serve the whole session.
MsgAreaSession::MsgAreaSession(const Suite& suite, int host_maximum)
    : suite_(suite),
      file_(suite, host_maximum),
      addresses_{LoadEchoLinkAddresses(suite), LoadOwnAddresses(suite)} {}

void MsgAreaSession::DrawScreen() const {
  DrawMsgAreaLabels(suite_);
  DrawValues();
}

void MsgAreaSession::DrawValues() const {
  DrawMsgAreaValues(suite_, addresses_, file_.number(), file_.area());
}

void MsgAreaSession::GoTo(int number) {
  file_.GoTo(number);
  DrawValues();
}

bool MsgAreaSession::Save() {
  const Status saved = file_.Save();
  if (!saved) ReportMsgAreaWrite(suite_, saved.error());
  return static_cast<bool>(saved);
}

SaveOffer MsgAreaSession::OfferSave() {
  if (!file_.changed()) return SaveOffer::kSettled;
  // With the option set there is no question, so kEscaped cannot be the result.
  const std::optional<bool> wanted =
      suite_.config.Has(Further::kSaveWithoutAsking) ? true : AskToSave();
  if (!wanted) return SaveOffer::kEscaped;
  if (*wanted) return Save() ? SaveOffer::kSettled : SaveOffer::kFailed;
  file_.DeclineSave();
  return SaveOffer::kSettled;
}

void MsgAreaSession::PickArea() {
  // The qualifier is needed, since the member of the same name hides the free function.
  const auto picked = kestov::PickArea(
      suite_, AreaKind::kMessages, file_.highest(), file_.number(),
      [this](int number) { return PickListLine(suite_, number, file_.Read(number)); });
  if (picked) GoTo(*picked);
}

void MsgAreaSession::OfferSaveAndPickArea() {
  // Esc at the question still leads to the list, and picking an area there drops the edits.
  if (OfferSave() != SaveOffer::kFailed) PickArea();
}

void MsgAreaSession::Help() const {
  ShowHelp(suite_, topic::kMsgAreaEditor, suite_.ScreenColour(2));
}

void MsgAreaSession::ShowSeenBy(AddressPicking mode) {
  // The picker works on a copy. Edit() is called only after it reports a selection, so a cancelled
  // pick does not count as a change.
  auto selection = file_.area().seen_by;
  if (!PickSeenByAddresses(suite_, addresses_.own, selection, mode)) return;
  file_.Edit().seen_by = selection;
  DrawValues();
}

void MsgAreaSession::ShowExports(AddressPicking mode) {
  auto selection = file_.area().exports;
  if (!PickEchoLinks(suite_, addresses_.echo_links, selection, mode)) return;
  file_.Edit().exports = selection;
  DrawValues();
}

void ReportMsgAreaWrite(const Suite& suite, const FileError& error) {
  const std::string file = FileNameOf(error.path);
  ShowMessageBox(error.code == DosErrorCode::kSharingConflict
                     ? Concat(file, ' ', suite.Text(msg::kMsgAreaFileBusy))
                     : Concat("Unable to write ", file, ": ", DosErrorText(error.code)));
}

}  // namespace kestov
