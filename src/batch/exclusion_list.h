// The lines of a control file that names the users or echo tags which a job must leave out.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kestov {

class ExclusionList {
 public:
  explicit ExclusionList(std::vector<std::string> lines);

  /// True when a line has the name anywhere in it, in any case. "?" in the name matches anything.
  bool Mentions(std::string_view name);

 private:
  using Pieces = std::unordered_set<std::string>;
  const Pieces& PiecesOfLength(std::size_t length);

  std::vector<std::string> lines_;
  /// Filled on demand, so that a long list is not read through again for every name.
  std::map<std::size_t, Pieces> pieces_by_length_;
};

}  // namespace kestov
