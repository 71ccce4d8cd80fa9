/*
 * Builds the pages' text as strings and writes nothing to disk itself. The constructor loads the
 * markup once, and the other methods join its pieces with values from the file headers and the
 * configuration. A whole page is put together either by a caller, from PageStart, TableStart,
 * rows, TableEnd, a foot and PageEnd in that order, or by FilePage in one call. Stored text is
 * escaped where it meets the markup, so it travels unescaped up to that point and must not be
 * escaped twice.
 */
#include "batch/files/html_layout.h"

#include "batch/files/html_escape.h"
#include "shared/host.h"

namespace kestov {
namespace {

constexpr int kDescriptionWidth = 60;
constexpr double kBytesPerHourAt28800 = 10'124'288;

template <typename... Pieces>
std::string Line(const Pieces&... pieces) {
  return Concat(pieces..., kCrLf);
}

template <typename... Pieces>
std::string Indented(const Pieces&... pieces) {
  return Line("  ", pieces...);
}

std::string SizeText(const HostFileHeader& header) {
  return TrimLeft(StrFormatNumber(header.size / 1024.0, "##,###,###K"));
}

}  // namespace

// Keeps references to the suite's configuration and to the site, so both must outlive the layout;
// the markup and the colour codes are its own copies.
HtmlLayout::HtmlLayout(const Suite& suite, const WebSite& site)
    : config_(suite.config),
      site_(site),
      markup_(LoadHtmlMarkup(suite)),
      colour_codes_(suite.Text(msg::kColourCodes)) {}

std::vector<std::string> HtmlLayout::DescriptionLines(std::string_view stored) const {
  // Codes go before the cut, so that they use up none of the limit and none is cut in half. A
  // limit of zero or less means no limit.
  std::string text = StripCodes(StrTrim(stored), colour_codes_);
  if (const int limit = config_.web.description_limit; limit > 0) text = Left(text, limit);
  std::vector<std::string> lines = WrapText(text, kDescriptionWidth);
  for (std::string& line : lines) line = StrTrim(PrintableText(line));
  // Blank lines go first, so that a description of blanks alone still gets the substitute text
  // below.
  std::erase(lines, "");
  if (lines.empty()) lines.emplace_back("No description available");
  return lines;
}

// Escapes its three arguments itself, so callers pass plain text: an "&" escaped beforehand would
// come out as "&amp;amp;".
std::string HtmlLayout::Head(std::string_view title, std::string_view description,
                             std::string_view keywords) const {
  std::string head = Line(markup_.doctype) + Line(markup_.html.open) + Line(markup_.head.open);
  head += Indented(markup_.title.Around(HtmlEscaped(title)));
  head += Indented(markup_.charset);
  head += Indented(markup_.description.Around(HtmlEscaped(description)));
  head += Indented(markup_.keywords.Around(HtmlEscaped(keywords)));
  head += Line(markup_.head.close) + Line(' ') + Line(markup_.credit) + Line(' ');
  head += Line(markup_.body.open) + Line(' ') + Line(markup_.link_to_top, markup_.link_end);
  if (const std::string logo = config_.web.logo_image.text(); !logo.empty()) {
    head += Line("<IMG SRC=\"", HtmlEscaped(logo), R"(" align="left"><BR CLEAR=ALL><BR>)");
    head += Line(' ');
  }
  return head;
}

std::string HtmlLayout::PageStart(std::string_view title) const {
  return Head(title, config_.web.menu_title.text(), "public ftp free shareware");
}

std::string HtmlLayout::PageEnd() const {
  return Line(markup_.body.close) + Line(markup_.html.close);
}

std::string HtmlLayout::TableStart() const { return Line(markup_.table.open); }

std::string HtmlLayout::TableEnd() const { return Line(markup_.table.close); }

// Only the address is escaped here. The content goes in as markup, which lets FileRow pass a name
// in bold, so callers must escape any text in it.
std::string HtmlLayout::Link(std::string_view address, std::string_view content) const {
  return Concat(markup_.link_to.Around(HtmlEscaped(address)), content, markup_.link_end);
}

std::string HtmlLayout::LinkToTop() const {
  return Indented(markup_.link_to_top, markup_.link_to_top_text, markup_.link_end);
}

std::string HtmlLayout::MenuRowOf(int area, std::string_view name, std::string_view files) const {
  return Concat(Line(markup_.row.open),
                Indented(markup_.narrow_cell.Around(SignedText(area) + ':')),
                Indented(markup_.text_cell.open), Indented("  ", name, markup_.text_cell.close),
                Indented("  ", markup_.narrow_cell.Around(files)), Indented(markup_.row.close));
}

std::string HtmlLayout::MenuRow(const FileArea& area, std::int64_t files) const {
  const std::string name = HtmlEscaped(area.record.name.text());
  return MenuRowOf(area.number, Link(site_.AreaPage(area.number), name),
                   SignedText(files) + " files");
}

std::string HtmlLayout::MenuRowWithoutPage(const FileArea& area) const {
  return MenuRowOf(area.number, HtmlEscaped(area.record.name.text()), "");
}

std::string HtmlLayout::FileRow(const HtmlEntry& entry, std::string_view link_address) const {
  const std::string name = HtmlEscaped(PrintableText(site_.Cased(entry.header.name.text())));
  std::string row = Line(markup_.row.open, markup_.name_cell.open, markup_.font.open);
  const std::string bold_name = markup_.bold.Around(name);
  row += Indented(link_address.empty() ? bold_name : Link(link_address, bold_name),
                  markup_.line_break);
  row += Indented(LongDate(entry.header.uploaded.date()), markup_.line_break);
  row += Indented(SizeText(entry.header), markup_.font.close, markup_.name_cell.close);
  row += Line(markup_.spacer_cell.Around(""), markup_.text_cell.open, markup_.font.open);
  for (const std::string& line : entry.description) {
    // Compares addresses and not texts, so that an earlier line with the same words as the last
    // still gets its line break. The loop must therefore go by reference.
    const bool is_last = &line == &entry.description.back();
    row += Concat("  ", HtmlEscaped(line), is_last ? kCrLf : markup_.line_break);
  }
  return row + Line(markup_.font.close, markup_.text_cell.close, markup_.row.close);
}

std::string HtmlLayout::AreaFoot() const {
  return Concat(Line(' '), Line(markup_.centred.open), LinkToTop(), Line(markup_.centred.close));
}

// The gaps set the area's table off from the next one, since the index holds the areas' tables on
// one page.
std::string HtmlLayout::IndexAreaFoot() const {
  const std::string gap = Line("<BR><BR>");
  return Concat(Line(' '), gap, Line(markup_.centred.open), LinkToTop(),
                Line(markup_.centred.close), gap);
}

std::string HtmlLayout::DownloadNotes(const HostFileHeader& header) const {
  const std::string& line_break = markup_.line_break;
  // With 60.0 the product is a double, not an integer that could overflow: 5,062,144 bytes give
  // 5,062,144 * 60 / 10,124,288 = 30 minutes.
  const double minutes = header.size * 60.0 / kBytesPerHourAt28800;
  const std::string contact = HtmlEscaped(config_.web.contact_address.text());
  std::string notes = Indented(
      "Time to download at 28800bps = ", StrFormatNumber(minutes, "###.##"), " mins", line_break);
  notes += Indented("If you have problems, please send email to:");
  // The link piece stops before the address, so the quote and bracket that end its tag are added
  // here.
  return notes + Indented(markup_.mail_link, contact, "\">", contact, "</A>", line_break);
}

// Where a row on an area's page links to this page, the row here links to the download itself. The
// name stays unescaped because Head escapes it, and FileRow reads it anew from the header.
std::string HtmlLayout::FilePage(const FileArea& area, const HtmlEntry& entry) const {
  const std::string name = PrintableText(site_.Cased(entry.header.name.text()));
  const std::string_view area_name = area.record.name.text();
  const std::string& line_break = markup_.line_break;
  std::string page = Head(Concat(name, " - ", config_.web.menu_title.text()),
                          Concat(name, " in ", area_name, " from ", config_.bbs_name.text()),
                          Concat(BaseName(name), " shareware ", area_name));
  page += Line(line_break, line_break, line_break, line_break);
  page += Line(markup_.centred.open) + TableStart();
  page += Line(markup_.row.open, markup_.name_cell.open);
  page += Indented(R"(<IMG SRC="btn2_dnl.gif" alt="Download this file" border=0>)");
  page += Line(markup_.name_cell.close, markup_.double_text_cell.open);
  page += Indented("Click on the file name to download this file<p>");
  page += Line(markup_.double_text_cell.close, markup_.row.close);
  page += FileRow(entry, entry.download_address) + TableEnd();
  page += Line(markup_.font.open, line_break) + DownloadNotes(entry.header) + LinkToTop();
  return page + Line(markup_.font.close) + Line(markup_.centred.close) + PageEnd();
}

}  // namespace kestov
