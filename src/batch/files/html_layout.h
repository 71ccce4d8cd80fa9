// The text of the web pages, part by part. Every part is whole lines, and every value is escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/files/html_markup.h"
#include "batch/files/web_site.h"

namespace kestov {

/// What a page tells about one file.
struct HtmlEntry {
  const HostFileHeader& header;
  std::vector<std::string> description;
  std::string download_address;
};

class HtmlLayout {
 public:
  HtmlLayout(const Suite& suite, const WebSite& site);

  /// The lines in which a stored description is shown; at least one.
  std::vector<std::string> DescriptionLines(std::string_view stored) const;

  /// Of the menu, the index and the areas' pages.
  std::string PageStart(std::string_view title) const;
  std::string PageEnd() const;
  std::string TableStart() const;
  std::string TableEnd() const;

  std::string MenuRow(const FileArea& area, std::int64_t files) const;
  std::string MenuRowWithoutPage(const FileArea& area) const;
  std::string FileRow(const HtmlEntry& entry, std::string_view link_address) const;
  /// What follows an area's table on its own page, and on the index.
  std::string AreaFoot() const;
  std::string IndexAreaFoot() const;

  std::string FilePage(const FileArea& area, const HtmlEntry& entry) const;

 private:
  std::string Head(std::string_view title, std::string_view description,
                   std::string_view keywords) const;
  std::string MenuRowOf(int area, std::string_view name, std::string_view files) const;
  std::string Link(std::string_view address, std::string_view content) const;
  std::string LinkToTop() const;
  std::string DownloadNotes(const HostFileHeader& header) const;

  const KestovConfig& config_;
  const WebSite& site_;
  HtmlMarkup markup_;
  std::string colour_codes_;
};

}  // namespace kestov
