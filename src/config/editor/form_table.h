// What the pages of the configuration editor and the Internet options are tables of.
#pragma once

#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "config/editor/setting.h"
#include "shared/line_editor.h"
#include "shared/suite.h"

namespace kestov::form {

using Condition = std::function<bool(const KestovConfig&)>;

/// A text on which the sysop has pressed Enter. It lasts until the cursor leaves the field.
struct Entry {
  const Suite& suite;
  std::string text;
  bool directory_was_missing = false;
};

/// Puts the text into the form in which it is stored, or says what is wrong and gives false.
using Check = std::function<bool(Entry&)>;

enum class Letters { kAsTyped, kCapitals, kStoredSmall };

struct Text {
  Setting<std::string> setting;
  int width;
  Check check = {};
  Letters letters = Letters::kAsTyped;
  Accept accept = Accept::kAnything;
  std::string_view when_blank = {};
};

enum class Align { kLeft, kRight };

struct Warning {
  Condition applies;
  MessageId message;
};

struct Number {
  Setting<int> setting;
  int width;
  int highest = std::numeric_limits<int>::max();
  int lowest = 0;
  Align align = Align::kLeft;
  /// Looked at after Enter. The number is stored all the same.
  std::optional<Warning> warning = {};
};

/// When a value that was stepped to with Space is stored.
enum class Commit { kOnEnter, kOnEnterOrDown, kAtOnce };

struct Choice {
  Setting<int> setting;
  std::vector<std::string> names;  ///< Of the values from 0 on, all equally long.
  Commit commit = Commit::kOnEnter;
  bool space_counts_as_change = false;
  bool takes_y_and_n = false;
  /// Space goes round this many values.
  int steps = static_cast<int>(names.size());
};

inline Choice YesNo(Setting<int> setting) {
  return {.setting = std::move(setting), .names = {"No ", "Yes"}, .takes_y_and_n = true};
}

template <typename Option>
requires std::is_enum_v<Option> Choice YesNo(Option option) { return YesNo(OptionSetting(option)); }

/// The first `count` equally wide fields of a text, as the names of a choice.
inline std::vector<std::string> Slots(std::string_view text, int count, int width) {
  std::vector<std::string> slots(count);
  for (int index = 0; index < count; ++index) slots[index] = Slot(text, index, width);
  return slots;
}

/// These two open their picker as soon as the cursor comes to them.
struct Groups {
  Setting<FileGroupSet> setting;
};
struct Attribute {
  Setting<int> setting;
};

struct Label {
  Position at;
  std::string text;
  int screen_colour = 4;
};

/// A label in column 3 of every `spacing`th row, from consecutive messages.
inline void AddLabels(std::vector<Label>& labels, const Suite& suite, MessageId message,
                      int first_row, int last_row, int spacing = 1) {
  for (int row = first_row; row <= last_row; row += spacing) {
    labels.push_back({{row, 3}, suite.Text(message + (row - first_row) / spacing)});
  }
}

/// A text that is written over the hint, from this column on.
struct HintNote {
  int column = 1;
  std::string text = {};
};

struct Field {
  Position at;
  MessageId hint;
  std::variant<Text, Number, Choice, Groups, Attribute> kind;
  /// Without one, the language file's topic table is asked for the field's position.
  std::optional<HelpTopic> topic = {};
  /// The cursor passes over the field while this does not hold.
  Condition offered = {};
  /// The same, and `in_its_place` stands where the value would.
  Condition shown = {};
  std::string_view in_its_place = {};
  HintNote note = {};
};

/// Fields are edited in the order of the table.
struct Page {
  std::string_view name;
  std::vector<Label> labels = {};
  std::vector<Field> fields = {};
  /// The table holds the left column and then the right one. Left and Right lead across.
  bool two_columns = false;
};

inline bool MakesFileLists(const KestovConfig& config) { return config.Has(Output::kFileLists); }
inline constexpr std::string_view kNotUsed = "[Not Used]";
inline constexpr int kHighestByte = 255;

}  // namespace kestov::form
