// Stored text made safe for a web page. Both forms are plain ASCII.
#pragma once

#include <string>
#include <string_view>

namespace kestov {

/// For a page's text or a quoted attribute. A control character becomes a blank.
std::string HtmlEscaped(std::string_view text);

/// For one name in a link's path, spelled as the disk spells it: in UTF-8.
std::string UrlEscaped(std::string_view name);
/// The same for names with "/" between them.
std::string UrlEscapedPath(std::string_view path);

}  // namespace kestov
