// Small pop-up prompts. Each puts back what was under it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/fields.h"
#include "shared/line_editor.h"
#include "shared/toolkit.h"

namespace kestov {

enum class PathKind { kDirectory, kFileName };

/// Asks until the answer is a directory that exists, which then ends in a backslash, or a valid
/// file name. Empty after Esc.
std::string InputPath(const Suite& suite, PathKind kind, std::string text, Colour status_colour);

/// The red box of PromptValue(), with room for a value of that width after the prompt.
class PromptBox {
 public:
  PromptBox(std::string_view prompt, int width);
  Position value_position() const { return {frame_.top + 1, frame_.left + prompt_length_ + 4}; }

 private:
  int prompt_length_;
  Rect frame_;
  Popup box_;
};

enum class Secret { kNo, kYes };

/// The value as edited, in capitals. Nothing after Esc.
std::optional<std::string> PromptValue(std::string_view prompt, std::string value, int width,
                                       Secret secret = Secret::kNo);

/// Lets the sysop toggle the 32 flags, in a box with this top left corner, until Esc.
void EditFlagSets(const Suite& suite, AccessFlags& flags, Position corner);

/// The area to go to, at most `highest`. Nothing when no number above 0 was typed.
std::optional<int> AskAreaNumber(int highest);

/// The box in which the area editors ask for a text to find.
class FindBox {
 public:
  FindBox();
  /// Edits the text in capitals until Enter or Esc, and gives that key.
  Key Edit(std::string& text) const;

 private:
  Popup box_;
};

}  // namespace kestov
