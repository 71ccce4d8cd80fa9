#include "areas/file_tools/tidy_rules.h"

#include "primitives/text.h"

namespace kestov {
namespace {

/// Writes the replacement over the start of every match, and gives the number of matches.
int OverwriteMatches(std::string& text, std::string_view word, std::string_view replacement) {
  const std::string upper_text = StrUpperCase(text);
  const std::string upper_word = StrUpperCase(word);
  int matches = 0;
  for (std::size_t at = upper_text.find(upper_word); at != std::string::npos;
       at = upper_text.find(upper_word, at + word.size())) {
    text.replace(at, replacement.size(), replacement);
    ++matches;
  }
  return matches;
}

bool RaiseFirstLetter(std::string& text, std::string_view colour_codes) {
  const int first = StrLeadingBlanks(text);
  if (first >= StrLength(text) || UpperCase(text[first]) == text[first]) return false;
  // The capital of a colour code's letter would be another colour.
  const std::string pair = text.substr(first, 2);
  if (pair.size() == 2 && Contains(colour_codes, pair)) return false;
  text[first] = UpperCase(text[first]);
  return true;
}

}  // namespace

TidyCounts TidyDescription(std::string& description, const TidyRules& rules) {
  TidyCounts counts;
  for (const std::string& word : rules.words_to_blot) {
    counts.blots += OverwriteMatches(description, word, Repeat('#', StrLength(TrimRight(word))));
  }
  for (const std::string& word : rules.spellings) {
    counts.corrections += OverwriteMatches(description, word, word);
  }
  if (RaiseFirstLetter(description, rules.colour_codes)) ++counts.corrections;
  return counts;
}

}  // namespace kestov
