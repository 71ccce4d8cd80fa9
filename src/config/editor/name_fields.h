// The fields that hold a file name or a directory, and the checks that several pages share.
#pragma once

#include "config/editor/form_table.h"

namespace kestov::form {

inline constexpr int kFileNameWidth = 12;
inline constexpr int kBaseNameWidth = BaseNameField::kWidth;

/// Sounds the tune, shows the message, and gives false.
bool RefuseEntry(const Entry& entry, MessageId why);

/// Passes a valid file name, or none.
bool CheckFileName(Entry& entry);

/// Passes a directory that exists, or none, and ends it in a backslash. One that does not exist is
/// refused once only, since the sysop may mean to make it later.
bool CheckDirectory(Entry& entry);

/// Refuses an empty entry with this message.
Check RequiredDirectory(MessageId when_empty);

Text FileName(Setting<std::string> setting, int width, Check check = CheckFileName,
              std::string_view when_blank = {});
Text Path(Setting<std::string> setting, Check check, std::string_view when_blank = {});

}  // namespace kestov::form
