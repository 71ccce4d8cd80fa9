// The files' own pages in the store directory: which file gets which name, and which pages are due.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "batch/files/web_site.h"

namespace kestov {

/// Files of one base name would all want the same page, and pages outlive the run that wrote them.
/// So each page ends in a comment that says whose it is.
class FilePageStore {
 public:
  /// Lists the directory, once.
  explicit FilePageStore(const WebSite& site);

  /// Takes all of the board's areas, so that no name depends on the range of a run. A file keeps
  /// the page that it has; otherwise the first to want a plain name gets it.
  void NamePages(std::vector<WebArea>& areas);

  /// True when the file's page is missing, was another file's, is named in the other case, or was
  /// being replaced when a run was killed.
  bool IsDue(const WebFile& file) const;
  Status Write(const WebFile& file, const std::string& content) const;
  /// Deletes the pages that the area's private and deleted files had while they were public.
  Status WithdrawHidden(const WebArea& area) const;

 private:
  std::string PlainName(std::string_view file_name) const;
  std::string OwnName(std::string_view file_name, std::string_view identity) const;
  bool Exists(std::string_view page) const { return on_disk_.contains(StrUpperCase(page)); }
  std::string LastLineOf(const std::string& page) const;
  bool BelongsTo(const std::string& page, std::string_view identity) const;
  void LetOwnersKeepContestedPages(const std::vector<WebFile*>& files);
  std::string TakeFreeName(const WebFile& file);

  const WebSite& site_;
  std::unordered_set<std::string> on_disk_;    ///< The pages, in upper case.
  std::unordered_set<std::string> left_over_;  ///< Work files that a killed run left, likewise.
  std::unordered_set<std::string> taken_;
};

}  // namespace kestov
