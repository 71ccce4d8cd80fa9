/*
 * Takes the text before the first separator as the start of the line, then goes through the tail
 * one separator at a time. Each pass adds one entry to both functions and parameters, so the two
 * stay equally long and share an index.
 */
#include "batch/command_line.h"

#include <algorithm>

#include "primitives/text.h"

namespace kestov {
namespace {

constexpr std::string_view kSeparators = "/-";

// The first column, counted from 1, at which the parameter starts within the text after the
// separator.
struct ParameterForm {
  std::string_view function;
  int first_column;
};

/// One character stands between IM or FD and the address: "/IM 2:250/14", "/IMA 2:250/14".
constexpr ParameterForm kParameterForms[] = {{"U=", 3}, {"IM", 4}, {"FD", 4}};

const ParameterForm* FindParameterForm(std::string_view text) {
  for (const ParameterForm& form : kParameterForms) {
    if (text.starts_with(form.function)) return &form;
  }
  return nullptr;
}

std::string_view UpToSeparator(std::string_view text) {
  return text.substr(0, text.find_first_of(kSeparators));
}

std::string_view UpToSeparatorAfterBlank(std::string_view text) {
  // npos is the largest value of its type, so min picks whichever separator was found. The blank
  // itself stays in the result.
  const std::size_t blank = std::min(text.find(" /"), text.find(" -"));
  return blank == std::string_view::npos ? text : text.substr(0, blank + 1);
}

}  // namespace

BatchCommandLine SplitBatchCommandLine(std::string_view tail) {
  BatchCommandLine command;
  command.line = UpToSeparator(tail);
  tail.remove_prefix(command.line.size());
  while (!tail.empty()) {
    tail.remove_prefix(1);
    const ParameterForm* form = FindParameterForm(tail);
    const std::string_view text = form ? UpToSeparatorAfterBlank(tail) : UpToSeparator(tail);
    command.functions.emplace_back(form ? form->function : text);
    // In "/IM 2:250/14 /FB" the text is "IM 2:250/14 ", from which column 4 onwards gives
    // "2:250/14" once trimmed; the loop then goes on at "/FB".
    command.parameters.push_back(form ? StrTrim(Columns(text, form->first_column, StrLength(text)))
                                      : "");
    // The line is rebuilt with "/" even where the user typed "-".
    command.line += '/' + command.functions.back();
    tail.remove_prefix(text.size());
  }
  return command;
}

}  // namespace kestov
