// Where the web pages are stored, what they are called, and which of the host's files they show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "primitives/text_writer.h"
#include "shared/file_base.h"

namespace kestov {

struct WebSite {
  explicit WebSite(const Suite& suite);

  /// A file's or a page's name in the case that the sysop chose.
  std::string Cased(std::string_view name) const;
  std::string PageName(std::string_view base) const { return Cased(Concat(base, ".htm")); }
  std::string MenuPage() const { return PageName(menu_base); }
  std::string IndexPage() const { return PageName("ftpindex"); }
  std::string AreaPage(int area) const { return PageName("area" + ZeroPadded(area, 4)); }
  /// True for the menu's name, the index's, and that of any area's page, made yet or not.
  bool IsReserved(std::string_view page) const;

  /// The address of the directory from which the area's files are fetched, ending in "/".
  /// `area_ftp_path` is the area's own, and may be empty.
  std::string DownloadAddress(const FileArea& area, std::string_view area_ftp_path) const;

  bool page_per_file;
  bool upper_case;
  std::string store;  ///< Ends in a backslash; the two addresses end in "/".
  std::string server_address;
  std::string ftp_address;
  std::string menu_base;
};

/// Replaced, so that a run that fails or is killed leaves the last good page. One whose name
/// differs in case first takes the name as the links spell it, as it is.
Result<TextWriter> OpenPage(const std::string& path);

struct WebFile {
  HostFileHeader header;
  /// When each file has a page: the page's name, and what tells this file from all others.
  std::string page = {};
  std::string identity = {};

  /// A name that DOS could not hold, or one with a drive or a directory, might climb out of the
  /// download directory, or name a page that the board's own side cannot keep: such a file is
  /// listed without a link or a page.
  bool HasValidName() const {
    return FileNameValid(header.name.text()) && IsPlainFileName(header.name.text());
  }
};

struct WebArea {
  FileArea area;
  bool in_range;            ///< Of this run.
  Status header_file = {};  ///< An area whose header file could not be opened has no files.
  std::vector<WebFile> files = {};
  std::vector<std::string> hidden_names = {};  ///< Of its private and deleted files.
};

}  // namespace kestov
