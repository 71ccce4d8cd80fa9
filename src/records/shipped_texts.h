// The language files and the help files.
#pragma once

#include <string_view>

#include "records/fields.h"

namespace kestov {

inline constexpr std::string_view kLanguageFile = "KESTOV.LNG";
inline constexpr std::string_view kToolsLanguageFile = "HRBTOOLS.LNG";
inline constexpr std::string_view kHelpIndexFile = "KSTVHELP.IDX";
inline constexpr std::string_view kHelpTextFile = "KSTVHELP.DAT";
inline constexpr std::string_view kManualFile = "KESTOV.DOC";

/// The number of a message. The build makes a constant for each one that is named under data/.
struct MessageId {
  int number;
  constexpr MessageId operator+(int later) const { return {number + later}; }
};

struct HelpTopic {
  int number;
};

/// Message n is record n. Record 1 is never read.
struct LanguageText {
  PaddedText<79> text;
  std::array<char, 2> line_end;  ///< CR LF, so that the file can be edited as text.
};
static_assert(sizeof(LanguageText) == 81);

struct HelpIndexRecord {
  SignedWord topic;
  Long lines_before;
  std::uint8_t line_count;
  HostBytes<9> reserved_7;
};
static_assert(sizeof(HelpIndexRecord) == 16);

using HelpTextLine = PaddedText<76>;

}  // namespace kestov
