// The 30 fields of a message area: the table behind the form, the edit mode and the bulk change.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "records/host_messages.h"
#include "shared/line_editor.h"
#include "shared/suite.h"

namespace kestov {

/// In the order in which the edit mode walks them: down the left column, then down the right.
enum class MsgFieldId {
  kName,
  kEchoTag,
  kShortName,
  kType,
  kKeepDays,
  kMaxMessages,
  kReadLevel,
  kReadFlags,
  kWriteLevel,
  kWriteFlags,
  kSysopLevel,
  kSysopFlags,
  kSenderNames,
  kPrivacy,
  kOriginLine,
  kGroup,
  kManagerGroup,
  kReceivedDays,
  kPreserved,
  kAllowDelete,
  kMandatory,
  kMailCheck,
  kHighAscii,
  kMinimumAge,
  kFileAttach,
  kAnsiAllowed,
  kVisible,
  kTinySeenBy,
  kTagLines,
  kCombined,
};
inline constexpr int kMsgFieldCount = static_cast<int>(MsgFieldId::kCombined) + 1;

struct MsgField {
  /// How a value is taken from an area and put into it.
  template <typename T>
  struct Binding {
    T (*get)(const HostMsgArea&);
    void (*set)(HostMsgArea&, const T&);
  };

  struct Text {
    Binding<std::string> value;
    int width;
    std::string_view when_empty = {};
    bool upper_case = false;
    Accept accept = Accept::kAnything;
  };

  struct Number {
    Binding<int> value;
    int width;
    int highest;
    Accept accept = Accept::kDigits;

    /// The value of a typed text, held within the field's range.
    int Parse(std::string_view text) const;
  };

  struct Choice {
    Binding<int> value;
    std::span<const int> offered;  ///< Ascending.
    /// Equally wide for every value, also for one that is not offered.
    std::string (*name)(const Suite&, int value);
    /// Otherwise Enter leaves the field only when it has a new value to take.
    bool enter_always_leaves = false;

    int After(int current) const;
  };

  struct FlagSets {
    Binding<AccessFlags> value;
  };

  struct Toggle {
    Binding<bool> value;
    /// Shown as "Yes" while the stored flag is clear.
    bool inverted = false;
  };

  MsgFieldId id;
  Position at;
  MessageId hint;
  std::variant<Text, Number, Choice, FlagSets, Toggle> kind;
  /// Whether the form shows the value for this area.
  bool (*is_shown)(const HostMsgArea&);
  /// Where Left and Right lead, from a field that is not typed into.
  std::optional<MsgFieldId> across = std::nullopt;

  /// The value as the form shows it, filling the field's width.
  std::string Shown(const Suite& suite, const HostMsgArea& area) const;
  /// Whether the edit mode stops at the field for this area.
  bool IsOffered(const HostMsgArea& area) const;
  /// Whether MESSAGES.IDX has a copy of the value.
  bool IsInIndex() const;
};

std::span<const MsgField> MsgFields();
const MsgField& MsgFieldOf(MsgFieldId id);

/// False for the two pass-through types, whose mail only goes on to other systems.
bool KeepsMessages(const HostMsgArea& area);

}  // namespace kestov
