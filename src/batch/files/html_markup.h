// The pieces of markup that the web pages are made of, cut out of the language file.
#pragma once

#include <string>
#include <string_view>

#include "shared/suite.h"

namespace kestov {

/// What stands before and after some content.
struct HtmlPair {
  std::string open;
  std::string close;

  std::string Around(std::string_view content) const { return Concat(open, content, close); }
};

/// The sysop's colours, background and table border are already filled in.
struct HtmlMarkup {
  std::string doctype;
  HtmlPair html;
  HtmlPair head;
  HtmlPair title;
  std::string charset;
  HtmlPair description;
  HtmlPair keywords;
  std::string credit;
  HtmlPair body;

  HtmlPair table;
  HtmlPair row;
  HtmlPair name_cell;
  HtmlPair narrow_cell;
  HtmlPair spacer_cell;
  HtmlPair text_cell;
  HtmlPair double_text_cell;  ///< Two columns wide.

  HtmlPair centred;
  HtmlPair font;
  HtmlPair bold;
  std::string line_break;

  HtmlPair link_to;  ///< Around an address, it opens a link.
  std::string link_end;
  std::string link_to_top;
  std::string link_to_top_text;
  std::string mail_link;  ///< Up to the address.
};

HtmlMarkup LoadHtmlMarkup(const Suite& suite);

}  // namespace kestov
