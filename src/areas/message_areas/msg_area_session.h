// One run of the message-area editor: its file, and the commands of both browsing and editing.
#pragma once

#include "areas/message_areas/address_pickers.h"
#include "areas/message_areas/msg_area_file.h"
#include "areas/message_areas/msg_area_form.h"

namespace kestov {

enum class SaveOffer {
  kSettled,  ///< Saved, declined, or there was nothing to save.
  kEscaped,
  kFailed,
};

/// No command puts the status line back; the caller shows its own before it waits for a key.
class MsgAreaSession {
 public:
  MsgAreaSession(const Suite& suite, int host_maximum);

  const Suite& suite() const { return suite_; }
  MsgAreaFile& file() { return file_; }

  void DrawScreen() const;
  void DrawValues() const;
  /// Reads the area and shows it. What was not saved is dropped.
  void GoTo(int number);

  /// False, after telling the sysop, when the area could not be written.
  bool Save();
  /// Saves a changed area, after asking unless the configuration says not to ask.
  SaveOffer OfferSave();
  void PickArea();
  /// Stays on an area whose save failed.
  void OfferSaveAndPickArea();

  void Help() const;
  void ShowSeenBy(AddressPicking mode);
  void ShowExports(AddressPicking mode);

 private:
  const Suite& suite_;
  MsgAreaFile file_;
  MsgAddressLists addresses_;
};

/// Tells the sysop which file of a save could not be written, or was busy, and waits for a key.
void ReportMsgAreaWrite(const Suite& suite, const FileError& error);

}  // namespace kestov
