/*
 * Builds the text of a file list as whole DOS lines, from an area's heading through its entries to
 * its footer and the closing totals. Footers and totals start from message texts of the suite,
 * into which figures are overlaid at set columns, so a change to those messages or to a figure's
 * width can shift what prints. No state is kept between calls: callers get a string back or have
 * an entry appended to their own.
 */
#include "processor/list_layout.h"

#include <array>

#include "primitives/colours.h"

namespace kestov {
namespace {

constexpr int kRuleLength = 75;

// The N lines come from consecutive message numbers, so the messages that begin at `first` must
// stay together and in order: N = 5 reads first to first + 4.
template <std::size_t N>
std::array<std::string, N> Template(const Suite& suite, MessageId first) {
  std::array<std::string, N> lines;
  for (std::size_t i = 0; i < N; ++i) lines[i] = suite.Text(first + static_cast<int>(i));
  return lines;
}

template <std::size_t N>
std::string Joined(const std::array<std::string, N>& lines) {
  std::string text;
  for (const std::string& line : lines) text += Concat(line, kCrLf);
  return text;
}

// With one-character edges a rule is 1 + 1 + 75 + 1 = 78 columns wide, and the boxed caption is
// measured to match it.
std::string Rule(std::string_view left, char fill, std::string_view right) {
  return Concat(' ', left, Repeat(fill, kRuleLength), right, kCrLf);
}

std::string HeadingEdge(const KestovConfig& config, std::string_view style) {
  if (style == "*LINE") return "-";
  if (style == "*DLINE") return "=";
  return style == "*STAR" ? "*" : config.heading_style.padded();
}

// Files and kilobytes arrive as text because one caller wants thousands separators and the other
// does not. Both use pictures of the same width, 5 and 9, so the figures fill the same columns
// either way.
std::string Footer(const Suite& suite, std::string_view files, std::string_view kilobytes,
                   std::int64_t downloads, const TopFile& top) {
  auto lines = Template<5>(suite, msg::kListFooter);
  Overlay(lines[1], 11, files);
  Overlay(lines[1], 37, kilobytes);
  Overlay(lines[1], 68, FormatFigure(downloads, "##,###"));
  Overlay(lines[3], 35, Fit(PrintableText(top.name), 12));
  Overlay(lines[3], 53, StrFormatNumber(top.downloads, "#####"));
  return Concat(Joined(lines), ' ', kCrLf);
}

}  // namespace

std::string ListHeading(const KestovConfig& config, const AreaFigures& figures) {
  const auto caption = [&](int name_width_before_level) {
    const std::string number = StrFormatNumber(figures.area.number, "Area: ####: ");
    // For the boxes a caption comes to 73 columns, as 12 + 61 or, with the level, as 12 + 45 + 16.
    // The five blanks and sides around it make 78.
    if (!config.Has(AreaAndWeb::kSecurityInHeadings)) return number + Fit(figures.name, 61);
    return number + Fit(figures.name, name_width_before_level) +
           StrFormatNumber(figures.area.path.download_access.level, " Security: #####");
  };
  const auto boxed = [&](char side) {
    return Concat(' ', side, ' ', caption(45), ' ', side, kCrLf);
  };

  // Upper case lets a style name match however it was typed into the configuration.
  const std::string style = StrUpperCase(config.heading_style.text());
  if (style == "*SBOX") {
    return Rule("┌"_dos, glyph::kHorizontal, "┐"_dos) + boxed(glyph::kVertical) +
           Rule("└"_dos, glyph::kHorizontal, "┘"_dos);
  }
  if (style == "*DBOX") {
    return Rule("╔"_dos, glyph::kDoubleHorizontal, "╗"_dos) + boxed(glyph::kDoubleVertical) +
           Rule("╚"_dos, glyph::kHorizontal, "╝"_dos);
  }
  const std::string edge = HeadingEdge(config, style);
  return Concat(Rule(edge, glyph::kDoubleHorizontal, edge), ' ', edge, caption(44), ' ', edge,
                kCrLf, Rule(edge, glyph::kHorizontal, edge));
}

void AppendListEntry(const KestovConfig& config, const ListedFile& file, bool multi_line,
                     std::string& out) {
  const HostFileHeader& header = file.header;
  // Columns count from 1, so column 38 needs 37 blanks. Column 0 would wrap to a huge size here,
  // which is why FillInDefaults brings the setting into range before the areas are walked.
  const std::size_t indent = config.description_column - 1;
  out += Fit(PrintableText(header.name.text()), 13);
  if (header.IsOffline()) {
    // The offline text keeps its full 16 columns. With 13 for the name and 8 for the bracketed
    // count that makes 37, so the description starts in column 38, which is kColumnAfterEntry.
    out += config.offline_text.padded();
  } else {
    out.append(FormatFigure(header.size / 1024, "##,###k ")).append(file.uploaded.text);
  }
  out += Concat(" [", PadLeft(Concat(header.downloads), 4), "] ");
  if (config.description_column != kColumnAfterEntry) out.append(kCrLf).append(indent, ' ');

  const std::vector<std::string>& lines = file.description;
  // The description must hold at least one line, since front() has no meaning on an empty vector.
  out += lines.front();
  for (std::size_t i = 1; multi_line && i < lines.size(); ++i) {
    out.append(kCrLf).append(indent, ' ').append(lines[i]);
  }
  out += kCrLf;
}

std::string ListFooter(const Suite& suite, const AreaFigures& figures) {
  const Totals& totals = figures.totals;
  return Footer(suite, StrFormatNumber(totals.files, "#####"),
                StrFormatNumber(totals.kilobytes, "#########"), totals.downloads, figures.top);
}

std::string NewFilesFooter(const Suite& suite, const Totals& new_files, const TopFile& top) {
  if (new_files.files == 0) return Concat(Blanks(22), "*** No new files for this area *** ", kCrLf);
  return Footer(suite, FormatFigure(new_files.files, "#,###"),
                FormatFigure(new_files.kilobytes, "#,###,###"), new_files.downloads, top);
}

std::string ListTotals(const Suite& suite, const Totals& totals, std::int64_t areas,
                       std::int64_t files_on_board) {
  auto lines = Template<7>(suite, msg::kListTotals);
  Overlay(lines[1], 38, ShortDate(Today(), suite.config.date_order(), '/'));
  Overlay(lines[3], 10, FormatFigure(totals.files, "##,###"));
  Overlay(lines[3], 31, FormatFigure(totals.kilobytes, "#,###,###"));
  Overlay(lines[3], 57, FormatFigure(totals.downloads, "##,###"));
  Overlay(lines[3], 73, StrFormatNumber(areas, "####"));
  Overlay(lines[5], 18, Fit(suite.config.bbs_name.text(), 50));
  Overlay(lines[5], 71, StrFormatNumber(2 * files_on_board, "#######"));
  return Joined(lines);
}

}  // namespace kestov
