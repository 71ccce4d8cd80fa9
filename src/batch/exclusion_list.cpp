/*
 * Answers whether a name occurs in the lines. A plain name is looked up in a set of all pieces of
 * its length, built at the first name of that length; a name with "?" is searched for line by
 * line, since a set finds exact text only.
 */
#include "batch/exclusion_list.h"

#include <algorithm>

#include "primitives/text.h"

namespace kestov {

// The lines are put in upper case once, and Mentions does the same to the name, so the set look-up
// ignores case.
ExclusionList::ExclusionList(std::vector<std::string> lines) : lines_(std::move(lines)) {
  for (std::string& line : lines_) line = StrUpperCase(line);
}

bool ExclusionList::Mentions(std::string_view name) {
  if (!Contains(name, "?")) return PiecesOfLength(name.size()).contains(StrUpperCase(name));
  return std::ranges::any_of(
      lines_, [name](const std::string& line) { return StrFindNoCase(1, line, name) != 0; });
}

const ExclusionList::Pieces& ExclusionList::PiecesOfLength(std::size_t length) {
  const auto [entry, is_new] = pieces_by_length_.try_emplace(length);
  Pieces& pieces = entry->second;
  if (!is_new) return pieces;
  for (const std::string& line : lines_) {
    // For length 3 the line "ABCD" gives "ABC" and "BCD", and a shorter line gives nothing. Adding
    // on the left avoids an unsigned subtraction that would wrap for short lines.
    for (std::size_t start = 0; start + length <= line.size(); ++start) {
      pieces.insert(line.substr(start, length));
    }
  }
  return pieces;
}

}  // namespace kestov
