#include "batch/files/web_site.h"

#include "batch/files/html_escape.h"

namespace kestov {
namespace {

/// Without a server's address the links are relative, and so work wherever the pages are put.
constexpr std::string_view kHomeAddress = "./";

std::string AsDirectoryAddress(std::string_view text) {
  const std::string address = StrReplaceChar(text, '\\', '/');
  return address.ends_with('/') ? address : address + '/';
}

std::string StoreDirectory(const Suite& suite) {
  const std::string directory = suite.config.web.store_directory.text();
  return DirectoryExists(directory) ? WithBackslash(directory) : suite.directory;
}

}  // namespace

Result<TextWriter> OpenPage(const std::string& path) {
  if (Status respelt = FileRespell(path); !respelt) return respelt.error();
  return TextWriter::Open(path);
}

WebSite::WebSite(const Suite& suite)
    : page_per_file(suite.config.Has(AreaAndWeb::kPagePerFile)),
      upper_case(suite.config.Has(AreaAndWeb::kUpperCasePages)),
      store(StoreDirectory(suite)) {
  const WebPageSettings& web = suite.config.web;
  server_address =
      web.server_address.empty() ? kHomeAddress : AsDirectoryAddress(web.server_address.text());
  ftp_address = AsDirectoryAddress(web.ftp_address.text());
  const std::string base = web.menu_base_name.text();
  menu_base = Cased(FileNameValid(base) && IsPlainFileName(base) ? base : "ftpmenu");
}

std::string WebSite::Cased(std::string_view name) const {
  return upper_case ? StrUpperCase(name) : StrLowerCase(name);
}

bool WebSite::IsReserved(std::string_view page) const {
  const int area = WholeValue(Columns(BaseName(page), 5, StrLength(page)));
  return page == MenuPage() || page == IndexPage() || page == AreaPage(area);
}

std::string WebSite::DownloadAddress(const FileArea& area, std::string_view area_ftp_path) const {
  const std::string own_address = AsDirectoryAddress(area_ftp_path);
  const std::string directory = StrReplaceChar(area.DownloadDirectory(), '\\', '/');
  const std::string below_root = Columns(directory, 4, StrLength(directory));
  return (own_address == "/" ? ftp_address : own_address) +
         UrlEscapedPath(StrLowerCase(below_root));
}

}  // namespace kestov
