// How one description is tidied. Its length never changes.
#pragma once

#include <string>
#include <vector>

namespace kestov {

/// A word matches in any case, with its trailing blanks, and also inside a longer word.
struct TidyRules {
  std::vector<std::string> words_to_blot;
  std::vector<std::string> spellings;
  std::string colour_codes;  ///< Two characters each.
};

struct TidyCounts {
  int corrections = 0;  ///< Words re-spelt and first letters raised.
  int blots = 0;
};

TidyCounts TidyDescription(std::string& description, const TidyRules& rules);

}  // namespace kestov
