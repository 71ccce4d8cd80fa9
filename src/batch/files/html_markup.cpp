/*
 * Cuts the language file's HTML texts into opening and closing pieces by fixed columns, and fills
 * in the configured values on the way. LoadHtmlMarkup passes one HtmlMarkup to four functions,
 * each of which sets fields of its own, so their order is free. The columns are a contract with
 * the language file: a text whose parts shift by one column yields broken tags.
 */
#include "batch/files/html_markup.h"

#include <cctype>

#include "batch/files/html_escape.h"

namespace kestov {
namespace {

// Puts the attribute before the tag's last character, so the closing bracket has to be the last
// one in the text.
std::string WithAttribute(std::string_view tag, std::string_view attribute) {
  return Concat(Left(tag, StrLength(tag) - 1), ' ', attribute, Right(tag, 1));
}

std::string ColourName(const Suite& suite, int colour) {
  // The two blanks count as places in the joined list, so without them the names from the second
  // text would shift.
  const std::string names =
      Concat(suite.Text(msg::kPageColours), "  ", suite.Text(msg::kPageColours + 1));
  return TrimRight(Slot(names, colour, 7));
}

std::string BodyTag(const Suite& suite) {
  const WebPageSettings& web = suite.config.web;
  const std::string body = suite.PaddedText(msg::kHtmlBody);
  // An attribute as long as "BGCOLOR=" leaves its columns no room to close the value before it.
  std::string last_attribute = Columns(body, 43, 50);
  // Columns 43 to 50 hold eight characters, just the length of "BGCOLOR=". A letter in the first
  // means that no quote has closed the link colour yet.
  if (std::isalpha(static_cast<unsigned char>(last_attribute[0])) != 0) {
    last_attribute.insert(0, "\" ");
  }
  return Concat(Columns(body, 1, 18), HtmlEscaped(web.background_image.text()),
                Columns(body, 21, 29), ColourName(suite, web.text_colour), Columns(body, 32, 40),
                ColourName(suite, web.link_colour), last_attribute, '"',
                ColourName(suite, web.background_colour), "\">");
}

void CutPageFrame(const Suite& suite, HtmlMarkup& markup) {
  const std::string frame = suite.Text(msg::kHtmlFrame);
  const std::string description = suite.Text(msg::kHtmlDescription);
  const std::string keywords = suite.Text(msg::kHtmlKeywords);
  markup.doctype = suite.Text(msg::kHtmlDoctype);
  // The tags nest in one text: openings stand on the left, closings on the right, and columns 20
  // and 21 between them are dropped to make way for the title.
  markup.html = {Columns(frame, 1, 6), Columns(frame, 37, 43)};
  markup.head = {Columns(frame, 7, 12), Columns(frame, 30, 36)};
  markup.title = {Columns(frame, 13, 19), Columns(frame, 22, 29)};
  markup.charset = suite.Text(msg::kHtmlCharset);
  markup.description = {Left(description, 40), Right(description, 2)};
  markup.keywords = {Left(keywords, 37), Right(keywords, 2)};
  markup.credit = suite.Text(msg::kHtmlCredit);
  markup.body = {BodyTag(suite), Right(suite.Text(msg::kHtmlBody), 7)};
}

void CutTable(const Suite& suite, HtmlMarkup& markup) {
  const std::string table = suite.Text(msg::kHtmlTable);
  const std::string row = suite.Text(msg::kHtmlRow);
  const std::string cells = suite.Text(msg::kHtmlCells);
  const std::string cell_end = Columns(row, 43, 47);
  markup.table = {Concat(Left(table, 28), suite.config.web.table_border, Columns(table, 31, 46)),
                  Right(table, 8)};
  markup.row = {Columns(row, 48, 51), Right(row, 5)};
  markup.name_cell = {Left(cells, 31), cell_end};
  // Built from name_cell, which must be cut first, as text_cell must be before double_text_cell.
  markup.narrow_cell = {WithAttribute(markup.name_cell.open, "Width=20"), cell_end};
  markup.spacer_cell = {Columns(cells, 32, 46), cell_end};
  markup.text_cell = {Left(row, 42), cell_end};
  markup.double_text_cell = {WithAttribute(markup.text_cell.open, "COLSPAN=2"), cell_end};
}

void CutTextStyles(const Suite& suite, HtmlMarkup& markup) {
  const std::string layout = suite.Text(msg::kHtmlLayout);
  const std::string font = suite.Text(msg::kHtmlFont);
  // The closing pieces come in the reverse order of the opening ones, so that the tags nest. The
  // alignment text brings its own bracket, so column 13 is left out.
  markup.centred = {Concat(Columns(layout, 9, 12), " ALIGN=CENTER>", Columns(layout, 1, 8)),
                    Columns(layout, 20, 28) + Columns(layout, 14, 19)};
  markup.font = {Left(font, StrLength(font) - 7), Right(font, 7)};
  markup.bold = {Columns(layout, 33, 35), Columns(layout, 36, 39)};
  markup.line_break = Columns(layout, 29, 32);
}

void CutLinks(const Suite& suite, HtmlMarkup& markup) {
  const std::string links = suite.Text(msg::kHtmlLinks);
  markup.link_to = {Columns(links, 15, 23), Columns(links, 26, 27)};
  markup.link_end = Right(links, 4);
  markup.link_to_top = Columns(links, 28, 42);
  markup.link_to_top_text = Right(suite.Text(msg::kHtmlLinkTexts), 17);
  markup.mail_link = suite.Text(msg::kHtmlMailLink);
}

}  // namespace

HtmlMarkup LoadHtmlMarkup(const Suite& suite) {
  HtmlMarkup markup;
  CutPageFrame(suite, markup);
  CutTable(suite, markup);
  CutTextStyles(suite, markup);
  CutLinks(suite, markup);
  return markup;
}

}  // namespace kestov
